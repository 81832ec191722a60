/*
 * Names the exception being handled by demangling its type name through the C++ ABI, and falls
 * back to the mangled name when that fails.
 */
#include "core/utility/ErrorTypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace brannoch {

std::string ErrorTypeName::Current()
{
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (!type)
        return "unknown";
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it is released with free.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type->name());
}

} // namespace brannoch

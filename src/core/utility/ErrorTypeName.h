#pragma once

#include <string>

namespace brannoch {

/// The readable type name of an error, as the reports and the failure panels quote it.
class ErrorTypeName {
public:
    /// The type of the error being handled, demangled ("std::runtime_error"); "unknown" outside a handler.
    static std::string Current();
};

} // namespace brannoch

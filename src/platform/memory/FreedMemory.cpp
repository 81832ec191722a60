#include "platform/memory/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace brannoch {

void FreedMemory::Release()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace brannoch

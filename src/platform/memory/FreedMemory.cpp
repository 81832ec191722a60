#include "platform/memory/FreedMemory.h"

#include <cstddef> // names the C library, so that the test below sees it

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

void FreedMemory::ShareThreadPools()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
#endif
}

} // namespace brannoch

#pragma once
// Starting the count of peak memory afresh, so that what one step needs is
// not hidden by what an earlier one (making a large test picture, say)
// once needed. Linux only: elsewhere, or where the kernel refuses, the
// peak stays as it was and false is returned.
#include "PeakMemory.h"

#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

// Gives memory freed earlier back to the system, then sets the process's
// peak resident memory (what peakMemoryKb() reports) to what it holds now.
// Memory freed but kept by the allocator would otherwise be reused unseen.
inline bool resetPeakMemory()
{
#ifdef __linux__
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    std::FILE *refs = std::fopen("/proc/self/clear_refs", "w");
    if (!refs)
        return false;
    const bool written = std::fputs("5", refs) >= 0; // 5: reset the peak to the current size
    return std::fclose(refs) == 0 && written;
#else
    return false;
#endif
}

#pragma once
// How much memory the process has needed, to catch a picture that blows it up.
#include <sys/resource.h>

// The highest the process's memory has ever been, in kilobytes.
inline long peakMemoryKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

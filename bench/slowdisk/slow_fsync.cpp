// A disk that takes its time, put in front of a program with LD_PRELOAD:
// fsync and fdatasync wait TANAPIKO_FSYNC_MS milliseconds (50 when unset)
// before they do what they do.
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>

namespace {

void waitAWhile()
{
    const char *chosen = std::getenv("TANAPIKO_FSYNC_MS");
    const long ms = chosen ? std::atol(chosen) : 50;
    timespec left{ms / 1000, (ms % 1000) * 1000000L};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

template <typename Call>
Call next(const char *name)
{
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    waitAWhile();
    return real(fd);
}

extern "C" int fdatasync(int fd)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    waitAWhile();
    return real(fd);
}

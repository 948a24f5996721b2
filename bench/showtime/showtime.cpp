// Starts a program under X and tells, on one line: the milliseconds from
// just before its start until its first window is mapped, and its resident
// memory in KiB one second after that. The X server must have no window
// manager and no other client mapping windows (a private Xvfb).
// Usage: tanapiko_showtime PROGRAM [ARGS...]
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

long resident_kb(pid_t pid)
{
    char path[64], line[256];
    long kb = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    std::FILE *status = std::fopen(path, "r");
    if (!status)
        return -1;
    while (std::fgets(line, sizeof line, status))
        if (sscanf(line, "VmRSS: %ld", &kb) == 1)
            break;
    std::fclose(status);
    return kb;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    // A server started just now may take a moment to accept clients.
    Display *display = XOpenDisplay(NULL);
    for (int attempt = 0; !display && attempt < 100; ++attempt) {
        usleep(50000);
        display = XOpenDisplay(NULL);
    }
    if (!display) {
        fprintf(stderr, "no X display\n");
        return 2;
    }
    // Every top-level window mapped anywhere is reported to the root.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = now_ms();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    if (pid < 0)
        return 2;

    const int fd = ConnectionNumber(display);
    double shown = -1;
    while (shown < 0) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) {
                shown = now_ms();
                break;
            }
        }
        if (shown >= 0)
            break;
        if (waitpid(pid, NULL, WNOHANG) == pid) {
            fprintf(stderr, "%s ended before it showed a window\n", argv[1]);
            return 1;
        }
        if (now_ms() - start > 30000) {
            fprintf(stderr, "%s showed no window in 30 s\n", argv[1]);
            kill(pid, SIGKILL);
            return 1;
        }
        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(fd, &ready);
        struct timeval wait = {0, 5000};
        select(fd + 1, &ready, NULL, NULL, &wait);
    }
    sleep(1);
    const long kb = resident_kb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    printf("%.1f %ld\n", shown - start, kb);
    return 0;
}

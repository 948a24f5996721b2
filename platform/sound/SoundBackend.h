/* The sound backend, a library the program loads at run time: only when a
 * sound is first needed, and never on the thread that draws the game. Every
 * call comes from one thread of the program's own; `play` and `pump` may
 * wait for at most the time they are given, never for the sound server. */
#ifndef TANAPIKO_SOUND_BACKEND_H
#define TANAPIKO_SOUND_BACKEND_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct tanapiko_sound_backend {
    /* A connection to the sound server; NULL when there is none within
     * `timeout_ms`. */
    void *(*open)(const char *application_name, int timeout_ms);
    /* Starts a mono 16-bit sound at 44100 Hz; 0 when it is on its way. The
     * samples are copied. While the server takes nothing, sounds are
     * dropped (-1). */
    int (*play)(void *connection, const int16_t *samples, size_t count, unsigned rate);
    /* Stops every sound. */
    void (*silence)(void *connection);
    /* Moves the sounds along for up to `timeout_ms`. */
    void (*pump)(void *connection, int timeout_ms);
    /* How many sounds are still on their way or playing. */
    int (*playing)(void *connection);
    /* 0 once the server has gone. */
    int (*connected)(void *connection);
    void (*close)(void *connection);
};

#define TANAPIKO_SOUND_BACKEND_ENTRY "tanapiko_sound_backend_1"
typedef const struct tanapiko_sound_backend *(*tanapiko_sound_backend_entry)(void);

#ifdef __cplusplus
}
#endif

#endif

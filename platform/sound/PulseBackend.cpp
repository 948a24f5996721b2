// Sounds through a PulseAudio (or PipeWire) server. A few streams, the
// voices, are opened with the connection and kept: a sound is written to a
// free voice (or replaces the oldest), so it starts without a round trip to
// the server, and the server mixes the voices. Nothing here waits for the
// server: the main loop is pumped with a time limit, and while the server
// does not take what was written, new sounds are dropped.
#include "SoundBackend.h"

#include <pulse/pulseaudio.h>

#include <array>
#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t Voices = 3;
// Low latency: the snap must be heard at once.
constexpr pa_usec_t TargetLatency = 20 * 1000;

struct Voice {
    pa_stream *stream = nullptr;
    Clock::time_point busyUntil{}; // when what was written has been played
    Clock::time_point started{};
};

// Data the server has not taken for this long: it is not listening.
constexpr auto StallLimit = std::chrono::milliseconds(250);

struct Connection {
    pa_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    pa_sample_spec sampleFormat{};
    std::array<Voice, Voices> voices;
    Clock::time_point pendingSince{};
    bool stalled = false;
};

void pump(Connection *c, int timeoutMs)
{
    if (pa_mainloop_prepare(c->loop, timeoutMs * 1000) >= 0 && pa_mainloop_poll(c->loop) >= 0)
        pa_mainloop_dispatch(c->loop);
    const auto now = Clock::now();
    if (!c->context || !pa_context_is_pending(c->context)) {
        c->pendingSince = {};
        c->stalled = false;
    } else if (c->pendingSince == Clock::time_point{}) {
        c->pendingSince = now;
    } else if (now - c->pendingSince > StallLimit) {
        c->stalled = true;
    }
}

bool voicesReady(const Connection *c)
{
    for (const Voice &voice : c->voices)
        if (!voice.stream || pa_stream_get_state(voice.stream) != PA_STREAM_READY)
            return false;
    return true;
}

void release(Connection *c)
{
    for (Voice &voice : c->voices)
        if (voice.stream) {
            pa_stream_disconnect(voice.stream);
            pa_stream_unref(voice.stream);
            voice.stream = nullptr;
        }
    if (c->context) {
        pa_context_disconnect(c->context);
        pa_context_unref(c->context);
    }
    if (c->loop)
        pa_mainloop_free(c->loop);
    delete c;
}

bool openVoices(Connection *c)
{
    c->sampleFormat = pa_sample_spec{PA_SAMPLE_S16LE, 44100, 1};
    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<uint32_t>(-1);
    buffer.tlength = static_cast<uint32_t>(pa_usec_to_bytes(TargetLatency, &c->sampleFormat));
    buffer.prebuf = static_cast<uint32_t>(-1);
    buffer.minreq = static_cast<uint32_t>(-1);
    buffer.fragsize = static_cast<uint32_t>(-1);
    for (Voice &voice : c->voices) {
        voice.stream = pa_stream_new(c->context, "sound", &c->sampleFormat, nullptr);
        if (!voice.stream
            || pa_stream_connect_playback(voice.stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
            return false;
    }
    return true;
}

void *open(const char *applicationName, int timeoutMs)
{
    auto *c = new Connection;
    c->loop = pa_mainloop_new();
    if (!c->loop) {
        release(c);
        return nullptr;
    }
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, applicationName);
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, applicationName);
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    c->context = pa_context_new_with_proplist(pa_mainloop_get_api(c->loop), applicationName, properties);
    pa_proplist_free(properties);
    // Never start a server of our own: no server means no sound.
    if (!c->context || pa_context_connect(c->context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        release(c);
        return nullptr;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    bool asked = false;
    while (Clock::now() < deadline) {
        const pa_context_state_t state = pa_context_get_state(c->context);
        if (!PA_CONTEXT_IS_GOOD(state))
            break;
        if (state == PA_CONTEXT_READY && !asked) {
            if (!openVoices(c))
                break;
            asked = true;
        }
        if (asked && voicesReady(c))
            return c;
        pump(c, 20);
    }
    release(c);
    return nullptr;
}

int play(void *connection, const int16_t *samples, size_t count, unsigned rate)
{
    auto *c = static_cast<Connection *>(connection);
    if (pa_context_get_state(c->context) != PA_CONTEXT_READY || rate != c->sampleFormat.rate || !voicesReady(c))
        return -1;
    // A server that does not take what was written gets no more.
    if (c->stalled)
        return -1;
    // A free voice, else the one that started longest ago.
    const auto now = Clock::now();
    Voice *chosen = &c->voices.front();
    for (Voice &voice : c->voices) {
        if (voice.busyUntil <= now) {
            chosen = &voice;
            break;
        }
        if (voice.started < chosen->started)
            chosen = &voice;
    }
    if (chosen->busyUntil > now)
        if (pa_operation *o = pa_stream_flush(chosen->stream, nullptr, nullptr))
            pa_operation_unref(o);
    if (pa_stream_write(chosen->stream, samples, count * sizeof(int16_t), nullptr, 0, PA_SEEK_RELATIVE) < 0)
        return -1;
    // Played out even when shorter than the buffer's start level.
    if (pa_operation *o = pa_stream_trigger(chosen->stream, nullptr, nullptr))
        pa_operation_unref(o);
    chosen->started = now;
    chosen->busyUntil = now + std::chrono::microseconds(pa_bytes_to_usec(count * sizeof(int16_t), &c->sampleFormat))
                        + std::chrono::milliseconds(50);
    return 0;
}

void silence(void *connection)
{
    auto *c = static_cast<Connection *>(connection);
    for (Voice &voice : c->voices)
        if (voice.stream && pa_stream_get_state(voice.stream) == PA_STREAM_READY) {
            if (pa_operation *o = pa_stream_flush(voice.stream, nullptr, nullptr))
                pa_operation_unref(o);
            voice.busyUntil = {};
        }
}

void pumpFor(void *connection, int timeoutMs)
{
    pump(static_cast<Connection *>(connection), timeoutMs);
}

int playing(void *connection)
{
    auto *c = static_cast<Connection *>(connection);
    const auto now = Clock::now();
    int busy = 0;
    for (const Voice &voice : c->voices)
        busy += voice.busyUntil > now ? 1 : 0;
    // Written data still on its way keeps the loop pumping too.
    return busy + (pa_context_is_pending(c->context) ? 1 : 0);
}

int connected(void *connection)
{
    auto *c = static_cast<Connection *>(connection);
    return PA_CONTEXT_IS_GOOD(pa_context_get_state(c->context)) && voicesReady(c) ? 1 : 0;
}

void close(void *connection)
{
    release(static_cast<Connection *>(connection));
}

const tanapiko_sound_backend Backend{open, play, silence, pumpFor, playing, connected, close};

} // namespace

extern "C" __attribute__((visibility("default"))) const tanapiko_sound_backend *tanapiko_sound_backend_1()
{
    return &Backend;
}

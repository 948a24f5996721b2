// Sounds through a PulseAudio (or PipeWire) server: one stream per sound,
// so the server mixes them. Nothing here blocks for the server: streams are
// created, written and drained by the main loop, pumped with a time limit.
#include "SoundBackend.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Sounds waiting at once; a new one beyond this makes the oldest give way.
constexpr std::size_t MaxSounds = 4;
// A sound that has not started after this is given up (a frozen server).
constexpr auto StartLimit = std::chrono::milliseconds(1500);
// Low latency: the snap must be heard at once.
constexpr pa_usec_t TargetLatency = 20 * 1000;

struct Sound {
    pa_stream *stream = nullptr;
    std::vector<int16_t> samples;
    Clock::time_point queued = Clock::now();
    bool written = false;
    bool done = false;
};

struct Connection {
    pa_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    std::vector<std::unique_ptr<Sound>> sounds;
};

void pump(Connection *c, int timeoutMs)
{
    if (pa_mainloop_prepare(c->loop, timeoutMs * 1000) < 0)
        return;
    if (pa_mainloop_poll(c->loop) < 0)
        return;
    pa_mainloop_dispatch(c->loop);
}

void finish(Sound *sound)
{
    if (sound->stream) {
        pa_stream_set_state_callback(sound->stream, nullptr, nullptr);
        pa_stream_disconnect(sound->stream);
        pa_stream_unref(sound->stream);
        sound->stream = nullptr;
    }
    sound->done = true;
}

void drained(pa_stream *, int, void *userdata)
{
    finish(static_cast<Sound *>(userdata));
}

void streamState(pa_stream *stream, void *userdata)
{
    auto *sound = static_cast<Sound *>(userdata);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        if (!sound->written) {
            sound->written = true;
            pa_stream_write(stream, sound->samples.data(), sound->samples.size() * sizeof(int16_t), nullptr, 0,
                            PA_SEEK_RELATIVE);
            if (pa_operation *o = pa_stream_drain(stream, drained, sound))
                pa_operation_unref(o);
        }
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        finish(sound);
        break;
    default:
        break;
    }
}

void tidy(Connection *c)
{
    const auto now = Clock::now();
    for (auto &sound : c->sounds)
        if (!sound->done && !sound->written && now - sound->queued > StartLimit)
            finish(sound.get());
    c->sounds.erase(std::remove_if(c->sounds.begin(), c->sounds.end(), [](const auto &s) { return s->done; }),
                    c->sounds.end());
}

void *open(const char *applicationName, int timeoutMs)
{
    auto c = std::make_unique<Connection>();
    c->loop = pa_mainloop_new();
    if (!c->loop)
        return nullptr;
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, applicationName);
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, applicationName);
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    c->context = pa_context_new_with_proplist(pa_mainloop_get_api(c->loop), applicationName, properties);
    pa_proplist_free(properties);
    // Never start a server of our own: no server means no sound.
    if (!c->context || pa_context_connect(c->context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        if (c->context)
            pa_context_unref(c->context);
        pa_mainloop_free(c->loop);
        return nullptr;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < deadline) {
        const pa_context_state_t state = pa_context_get_state(c->context);
        if (state == PA_CONTEXT_READY)
            return c.release();
        if (!PA_CONTEXT_IS_GOOD(state))
            break;
        pump(c.get(), 20);
    }
    pa_context_disconnect(c->context);
    pa_context_unref(c->context);
    pa_mainloop_free(c->loop);
    return nullptr;
}

int play(void *connection, const int16_t *samples, size_t count, unsigned rate)
{
    auto *c = static_cast<Connection *>(connection);
    tidy(c);
    if (pa_context_get_state(c->context) != PA_CONTEXT_READY)
        return -1;
    while (c->sounds.size() >= MaxSounds) {
        finish(c->sounds.front().get());
        c->sounds.erase(c->sounds.begin());
    }
    const pa_sample_spec spec{PA_SAMPLE_S16LE, rate, 1};
    auto sound = std::make_unique<Sound>();
    sound->samples.assign(samples, samples + count);
    sound->stream = pa_stream_new(c->context, "sound", &spec, nullptr);
    if (!sound->stream)
        return -1;
    pa_stream_set_state_callback(sound->stream, streamState, sound.get());
    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<uint32_t>(-1);
    buffer.tlength = static_cast<uint32_t>(pa_usec_to_bytes(TargetLatency, &spec));
    buffer.prebuf = static_cast<uint32_t>(-1);
    buffer.minreq = static_cast<uint32_t>(-1);
    buffer.fragsize = static_cast<uint32_t>(-1);
    if (pa_stream_connect_playback(sound->stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
        finish(sound.get());
        return -1;
    }
    c->sounds.push_back(std::move(sound));
    return 0;
}

void silence(void *connection)
{
    auto *c = static_cast<Connection *>(connection);
    for (auto &sound : c->sounds)
        finish(sound.get());
    c->sounds.clear();
}

void pumpFor(void *connection, int timeoutMs)
{
    auto *c = static_cast<Connection *>(connection);
    pump(c, timeoutMs);
    tidy(c);
}

int playing(void *connection)
{
    auto *c = static_cast<Connection *>(connection);
    tidy(c);
    return static_cast<int>(c->sounds.size());
}

int connected(void *connection)
{
    auto *c = static_cast<Connection *>(connection);
    return PA_CONTEXT_IS_GOOD(pa_context_get_state(c->context)) ? 1 : 0;
}

void close(void *connection)
{
    auto *c = static_cast<Connection *>(connection);
    silence(c);
    pa_context_disconnect(c->context);
    pa_context_unref(c->context);
    pa_mainloop_free(c->loop);
    delete c;
}

const tanapiko_sound_backend Backend{open, play, silence, pumpFor, playing, connected, close};

} // namespace

extern "C" __attribute__((visibility("default"))) const tanapiko_sound_backend *tanapiko_sound_backend_1()
{
    return &Backend;
}

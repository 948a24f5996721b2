#pragma once
// The one gate on a person's input. While a message box, a dialog or slow
// work holds it, the game's own events wait: its keys, clicks, drops, ticks
// and close box do nothing. A box or dialog takes its own keys and clicks
// meanwhile; slow work has nothing to take them, so while it holds the gate
// last every key, click and touch is dropped, not kept for after it (a
// second press on "add" while the first is read must not open the dialog
// again).
class QObject;

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class InputGate {
public:
    enum class Holder {
        Box,  // a message box or dialog, which takes the input itself
        Wait, // work that nobody can answer: input is dropped
    };

    // Holds the gate for as long as it lives.
    class Hold {
    public:
        Hold(InputGate &gate, Holder holder);
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        InputGate &m_gate;
        int m_id;
    };

    InputGate();
    ~InputGate();
    InputGate(const InputGate &) = delete;
    InputGate &operator=(const InputGate &) = delete;

    bool isOpen() const { return m_holds.empty(); }
    bool isClosed() const { return !isOpen(); }

    // `act` runs each time the gate opens again, from the event loop once
    // whatever held it has finished, and only if it is still open then,
    // for as long as what this returns is kept.
    using Listening = std::shared_ptr<const void>;
    [[nodiscard]] Listening whenOpened(std::function<void()> act);

private:
    friend class Hold;
    class InputDropper;
    int hold(Holder holder);
    void release(int id);
    void dropInputWhileWaiting();

    struct Entry {
        int id;
        Holder holder;
    };
    struct Listener;
    std::vector<Entry> m_holds; // in the order taken
    std::vector<std::weak_ptr<Listener>> m_listeners;
    std::unique_ptr<QObject> m_receiver; // where the opening is reported
    std::unique_ptr<InputDropper> m_dropper;
    int m_nextId = 1;
};

// The program's gate, which every window, control and timer asks.
InputGate &inputGate();

} // namespace platform

#pragma once
// One copy of the program at a time for a user. The first to start holds a
// lock in the user's runtime folder ($XDG_RUNTIME_DIR) and listens there; a
// later start asks it to come to the front instead. The lock goes with the
// process that held it, so a copy that was killed stops no one.
#include <QString>
#include <functional>
#include <memory>

namespace platform {

class SingleInstance {
public:
    explicit SingleInstance(const QString &name);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when another copy runs; it has been asked to come to the front.
    // Needs no display.
    bool anotherIsRunning();

    // Once the program's events run: what to do when a later start asks.
    void listen(std::function<void()> onAsked);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace platform

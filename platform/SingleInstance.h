#pragma once
// One copy of the program at a time for a user. The first to start holds a
// lock in a folder that is the user's own and closed to everyone else (the
// session's runtime folder $XDG_RUNTIME_DIR, else "tanapiko-UID" in $TMPDIR
// or /tmp) and listens on a socket there; a later start sends it a request
// (come to the front, with the launcher's activation token and perhaps
// files) and ends once it is answered. The lock goes with the process that
// held it, so a copy that was killed stops no one; where no safe folder is
// found every start plays.
#include <QByteArray>
#include <QStringList>
#include <functional>
#include <memory>

namespace platform {

class SingleInstance {
public:
    // What a later start asks of the running copy.
    struct Request {
        QByteArray activationToken; // from the launcher, for the window system
        QStringList files;          // absolute paths
    };

    explicit SingleInstance(const QString &name);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when another copy runs; it has been sent the request, and
    // answered() says whether it answered within two seconds. Needs no
    // display.
    bool anotherIsRunning(const Request &request);
    bool answered() const;

    // Once the program's events run: what to do with a later start's request.
    void listen(std::function<void(const Request &)> onRequest);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace platform

#pragma once
// A run-time error of the forms layer: a number and the text shown to the
// player when no handler takes it.
#include <QCoreApplication>
#include <QString>
#include <stdexcept>

namespace platform {

class RuntimeError : public std::runtime_error {
    Q_DECLARE_TR_FUNCTIONS(RuntimeError)

public:
    enum Number {
        Overflow = 6,
        SubscriptOutOfRange = 9,
        FileNotFound = 53,
        PathFileAccessError = 75,
        ControlArrayElementMissing = 340,
        ObjectAlreadyLoaded = 360,
        CannotUnload = 362,
        InvalidPicture = 481,
    };

    explicit RuntimeError(int number, const QString &detail = {});

    int number() const { return m_number; }
    // What the player reads in the message box.
    QString description() const;
    QString detail() const { return m_detail; }

private:
    int m_number;
    QString m_detail;
};

} // namespace platform

#pragma once
// A progress read's outcome by name, so that a failed comparison says which it was.
#include "progress/ProgressFile.h"

#include <QString>

inline QString nameOf(progress::LevelRead::Outcome outcome)
{
    using Outcome = progress::LevelRead::Outcome;
    switch (outcome) {
    case Outcome::Read:
        return QStringLiteral("read");
    case Outcome::NoFile:
        return QStringLiteral("no file");
    case Outcome::Unreadable:
        return QStringLiteral("unreadable");
    }
    return QStringLiteral("?");
}

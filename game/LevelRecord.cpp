/*
 * Keeps the level through a LevelStore, which a test can replace. load takes the stored level
 * unless it is missing, unreadable or outside the rules' range, and never drops below what raise
 * has earned this run. raise keeps the level at once; a failed save sets m_unsaved, and
 * saveIfUnsaved retries only then. The player hears of failures only through the optional
 * callbacks.
 */
#include "LevelRecord.h"

#include <algorithm>

using namespace platform;

namespace {
constexpr progress::LevelRange levelRange{rules::lowestLevel, rules::highestLevel};
}

progress::LevelRead ProgressFileStore::read()
{
    return progress::readLevel(m_files, levelRange);
}

progress::LevelWrite ProgressFileStore::write(Integer level)
{
    return progress::writeLevel(m_files, level, levelRange);
}

void LevelRecord::load()
{
    progress::LevelRead read = m_store.read();
    // A level no game writes would offer no picture at all.
    if (read.outcome == progress::LevelRead::Outcome::Read
        && (read.level < rules::lowestLevel || read.level > rules::highestLevel)) {
        // Treated as unreadable, so the level already held stays and the bad value is never taken.
        read.outcome = progress::LevelRead::Outcome::Unreadable;
        read.reason = progress::outOfRangeReason(read.level, levelRange);
    }
    switch (read.outcome) {
    case progress::LevelRead::Outcome::NoFile:
        m_level = 0;
        break;
    case progress::LevelRead::Outcome::Read:
        m_level = read.level;
        break;
    case progress::LevelRead::Outcome::Unreadable:
        if (onUnreadable)
            onUnreadable(read);
        break;
    }
    // What this run has earned stays, even where the file could not keep it.
    m_level = std::max(m_level, m_earned);
}

void LevelRecord::raise()
{
    // At the highest level a raise writes the same level again.
    m_level = Integer(std::min(m_level + 1, rules::highestLevel));
    m_earned = m_level;
    save(true);
}

void LevelRecord::saveIfUnsaved(bool tellFailure)
{
    if (m_unsaved)
        save(tellFailure);
}

void LevelRecord::save(bool tellFailure)
{
    const progress::LevelWrite write = m_store.write(m_level);
    m_unsaved = !write.written;
    if (m_unsaved && tellFailure && onNotSaved)
        onNotSaved(write);
}

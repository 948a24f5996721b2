#pragma once
// The level, and the rules of keeping it: a save never lowers the level the
// file holds, a level earned in this run is never lost to a file that could
// not keep it, and a save that failed is tried again.
#include "Rules.h"
#include "progress/ProgressFile.h"

#include <functional>

// Where the level is kept: the progress file, or whatever a test puts there.
class LevelStore {
public:
    virtual ~LevelStore() = default;
    virtual progress::LevelRead read() = 0;
    virtual progress::LevelWrite write(platform::Integer level) = 0;
};

// The progress file, holding levels of the rules' range.
class ProgressFileStore : public LevelStore {
public:
    explicit ProgressFileStore(const progress::GameFiles &files) : m_files(files) {}
    progress::LevelRead read() override;
    progress::LevelWrite write(platform::Integer level) override;

private:
    progress::GameFiles m_files;
};

class LevelRecord {
public:
    explicit LevelRecord(LevelStore &store) : m_store(store) {}

    // What the file could not give or keep, for the player to be told.
    std::function<void(const progress::LevelRead &)> onUnreadable;
    std::function<void(const progress::LevelWrite &)> onNotSaved;

    platform::Integer level() const { return m_level; }

    // The level from the file; where it cannot be read the level stays as
    // it was, and never falls below what this run has earned.
    void load();
    // One picture more cleared, kept at once.
    void raise();
    // A save that failed is tried again; `tellFailure` says whether the
    // player hears of it failing once more.
    void saveIfUnsaved(bool tellFailure);

private:
    void save(bool tellFailure);

    LevelStore &m_store;
    platform::Integer m_level = 0;
    platform::Integer m_earned = 0; // the highest level this run has reached
    bool m_unsaved = false;         // the file could not keep the level last earned
};

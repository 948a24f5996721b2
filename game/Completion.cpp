// The end of a game: the last piece home, with the result and a level-up
// for the newest picture, or the clock running out.
#include "Puzzle.h"

// The last piece home: the result, and a level-up for the newest picture.
void Puzzle::checkCompletion()
{
    if (m_pieceCount == 0 || m_piecesHome != m_pieceCount)
        return;

    const bool wasPlaying = m_phase == Phase::Playing;
    bool levelUp = false;
    if (m_mode == Mode::Adult) {
        // Finishing the newest of the seven offered unlocks the next one;
        // the family's own pictures never change the level.
        if (!m_chosenPicture.isFamily() && m_chosenPicture.builtIn == level() + 1) {
            m_level.raise();
            m_clockDisplay = {ClockDisplay::Kind::LevelUp, 0};
            levelUp = true;
        }
        m_result = {Result::Kind::Cleared, {ClockDisplay::Kind::Seconds, m_clock.nextValue()}};
    } else {
        m_result = {Result::Kind::Done, m_clockDisplay};
        // Done: a growing puzzle counts it.
        if (m_childPuzzles && wasPlaying) {
            if (m_childChoice.grows) {
                m_growth.finished(m_grid);
                keepChoice();
            }
        }
    }
    endGame(true);
    // Once, as the last piece goes home; a later click on a piece only
    // repeats the result.
    if (wasPlaying)
        tell([levelUp](PuzzleEvents &events) { events.finished(levelUp); });
}

// No piece moves any more, the clock stops and only a restart leads on.
void Puzzle::endGame(bool done)
{
    for (int i = 1; i <= m_pieceCount; ++i)
        m_pieces[i].fixed = true;
    m_carried = 0;
    // A child's puzzle that is done waits no more.
    if (done && m_mode == Mode::Child && m_childPuzzles)
        m_childPuzzles->forgetHalfDone(m_chosenPicture);
    setPhase(Phase::Ended);
    m_level.saveIfUnsaved(false); // the player was told when it failed
}

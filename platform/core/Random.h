#pragma once
// Chance, from a seed: the same seed gives the same draws, so a game can be
// replayed exactly.
#include <cstdint>

namespace platform {

class RandomSequence {
public:
    explicit RandomSequence(float seed);
    // The next draw r, 0 <= r < 1.
    float next();

private:
    std::uint32_t m_state;
};

// Seconds since midnight: the seed a player's Start takes from the clock.
float secondsSinceMidnight();

} // namespace platform

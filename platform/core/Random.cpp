#include "Random.h"

#include <QTime>
#include <cstring>

namespace platform {

// A 24-bit linear congruential generator: small, fast, and plenty for
// throwing puzzle pieces about.
RandomSequence::RandomSequence(float seed)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    // Fold all 32 bits of the float into the 24-bit state so that seeds a
    // fraction of a second apart still give different sequences.
    m_state = (bits ^ (bits >> 8) ^ (bits >> 24)) & 0xFFFFFFu;
}

float RandomSequence::next()
{
    m_state = (m_state * 1140671485u + 12820163u) & 0xFFFFFFu;
    return static_cast<float>(m_state) / 16777216.0f;
}

float secondsSinceMidnight()
{
    const QTime now = QTime::currentTime();
    return static_cast<float>(now.msecsSinceStartOfDay()) / 1000.0f;
}

} // namespace platform

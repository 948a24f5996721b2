#include "Numbers.h"
#include "RuntimeError.h"

#include <QTime>
#include <cfenv>
#include <cmath>
#include <cstring>

namespace platform {

Integer toInteger(double value)
{
    if (std::isnan(value))
        throw RuntimeError(RuntimeError::Overflow);
    // nearbyint follows the current rounding mode; make sure it is the
    // default (to nearest, ties to even) whatever a library left behind.
    const int mode = std::fegetround();
    if (mode != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    if (mode != FE_TONEAREST)
        std::fesetround(mode);
    if (rounded < -32768.0 || rounded > 32767.0)
        throw RuntimeError(RuntimeError::Overflow);
    return static_cast<Integer>(rounded);
}

namespace {
// A 24-bit linear congruential generator: small, fast, and plenty for
// throwing puzzle pieces about.
std::uint32_t randomState = 0x50000;
}

void seedRandom(float seed)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    // Fold all 32 bits of the float into the 24-bit state so that seeds a
    // fraction of a second apart still give different sequences.
    randomState = (bits ^ (bits >> 8) ^ (bits >> 24)) & 0xFFFFFFu;
}

float nextRandom()
{
    randomState = (randomState * 1140671485u + 12820163u) & 0xFFFFFFu;
    return static_cast<float>(randomState) / 16777216.0f;
}

float secondsSinceMidnight()
{
    const QTime now = QTime::currentTime();
    return static_cast<float>(now.msecsSinceStartOfDay()) / 1000.0f;
}

} // namespace platform

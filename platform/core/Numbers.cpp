#include "Numbers.h"
#include "RuntimeError.h"

#include <cfenv>
#include <cmath>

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

} // namespace platform

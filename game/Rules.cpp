/*
 * Cell boundary offsets shared by cutting and grid drawing.
 */
#include "Rules.h"

namespace rules {

std::vector<platform::Integer> cellEdges(platform::Twips size, int piecesPerSide)
{
    std::vector<platform::Integer> edges{0};
    const platform::Twips cell = size / piecesPerSide;
    for (int k = 1; k <= piecesPerSide; ++k)
        edges.push_back(platform::toInteger(cell + edges.back()));
    return edges;
}

} // namespace rules

/*
 * Home-position storage, indexed from 1: 25 adult pieces, 9 child.
 */
#include "HomeTables.h"

namespace Module1 {

platform::Table<HomePos, 1, 25> homeAdult;
platform::Table<HomePos, 1, 9> homeChild;

} // namespace Module1

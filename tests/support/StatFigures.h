#pragma once
// THORNWICK_STAT_FIGURES=1 asks the tests that hold the game's numbers (the table tests and the
// fights played beside them) to print the figures they measure as well.
#include <cstdlib>

namespace testing_support {

inline bool statFigures() { return std::getenv("THORNWICK_STAT_FIGURES") != nullptr; }

}  // namespace testing_support

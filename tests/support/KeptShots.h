#pragma once
// Screenshots an end-to-end run took, copied to THORNWICK_SHOTS_DIR when that is set, so a person
// can look at them (and the README's pictures can be refreshed from them). Nothing when unset.
#include <initializer_list>

#include "tests/support/EngineFixture.h"

namespace testing_support {

// Copies each named file of `dir` that exists into THORNWICK_SHOTS_DIR, over an older copy.
void keepShots(const TempDir& dir, std::initializer_list<const char*> shots);

}  // namespace testing_support

#pragma once
// Where the checkout and the build folder are. Defined in one source so that only that object
// carries the absolute paths: every other test object stays the same across clones and hits the
// compile cache.
#include <string>

namespace testing_support {

const std::string& sourceDir();  // the checkout (data/, scripts/)
const std::string& binaryDir();  // the build folder (thornwick, server/thornwick-server)

// The game the road tests (the random roads, the fight exits) play: this build, or the build
// folder THORNWICK_TEST_GAME_BUILD names, such as an older commit's, to see what the roads find
// in it. Its game and server are started through the start script and on the data of the
// checkout that folder was configured from (read from its CMakeCache.txt), so an older game
// reads the data set it was made for.
const std::string& gameBuildDir();
const std::string& gameSourceDir();

}  // namespace testing_support

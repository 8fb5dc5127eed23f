/*
 * Works out the checkout and build folders once each and hands out references to those strings for
 * the rest of the run. The game's folders fall back to this build's own when no other build is
 * named or its cache gives no source folder.
 */
#include "tests/support/BuildPaths.h"

#include <cstdlib>
#include <fstream>

namespace testing_support {

namespace {

// The checkout a build folder was configured from, from its CMake cache; empty when unread.
std::string configuredFrom(const std::string& build) {
    std::ifstream cache(build + "/CMakeCache.txt");
    const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    // rfind with position 0 matches only at the start of the line. A missing cache file yields no
    // lines and so an empty result.
    for (std::string line; std::getline(cache, line);)
        if (line.rfind(key, 0) == 0) return line.substr(key.size());
    return {};
}

}  // namespace

const std::string& sourceDir() {
    static const std::string dir = THORNWICK_SOURCE_DIR;
    return dir;
}

const std::string& binaryDir() {
    static const std::string dir = THORNWICK_BINARY_DIR;
    return dir;
}

const std::string& gameBuildDir() {
    static const std::string dir = [] {
        const char* other = std::getenv("THORNWICK_TEST_GAME_BUILD");
        // A variable set to an empty string counts as unset.
        return other && *other ? std::string(other) : binaryDir();
    }();
    return dir;
}

const std::string& gameSourceDir() {
    static const std::string dir = [] {
        if (gameBuildDir() == binaryDir()) return sourceDir();
        const std::string from = configuredFrom(gameBuildDir());
        return from.empty() ? sourceDir() : from;
    }();
    return dir;
}

}  // namespace testing_support

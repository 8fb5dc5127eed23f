#include "tests/support/BuildPaths.h"

namespace testing_support {

const std::string& sourceDir() {
    static const std::string dir = THORNWICK_SOURCE_DIR;
    return dir;
}

const std::string& binaryDir() {
    static const std::string dir = THORNWICK_BINARY_DIR;
    return dir;
}

}  // namespace testing_support

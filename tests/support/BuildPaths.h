#pragma once
// Where the checkout and the build folder are. Defined in one source so that only that object
// carries the absolute paths: every other test object stays the same across clones and hits the
// compile cache.
#include <string>

namespace testing_support {

const std::string& sourceDir();  // the checkout (data/, scripts/)
const std::string& binaryDir();  // the build folder (thornwick, server/thornwick-server)

}  // namespace testing_support

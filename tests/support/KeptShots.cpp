/*
 * Copies the named screenshots to the folder given by an environment variable, and does nothing
 * when it is unset or empty.
 */
#include "tests/support/KeptShots.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

void keepShots(const TempDir& dir, std::initializer_list<const char*> shots) {
    const char* to = std::getenv("THORNWICK_SHOTS_DIR");
    if (!to || !*to) return;
    for (const char* shot : shots) {
        // Taking the error code keeps a shot that was not made from throwing; the loop goes on to
        // the next.
        std::error_code missing;
        std::filesystem::copy_file(dir.file(shot), std::string(to) + "/" + shot,
                                   std::filesystem::copy_options::overwrite_existing, missing);
    }
}

}  // namespace testing_support

/*
 * Builds the list of request families once, on the first call, and gives each caller a reference
 * to that same list.
 */
#include "server/handlers/ScriptFamilies.h"

namespace srv {

const std::vector<ScriptFamily>& scriptFamilies() {
    static const std::vector<ScriptFamily> families = {
        clockFamily(), accountFamily(), backupFamily(), syncFamily(), attendanceFamily(), actionFamily(), mailFamily(), couponFamily(), rankingFamily(), raidFamily(), guildFamily(), arenaFamily(),
    };
    return families;
}

}  // namespace srv

#pragma once
// The request families the server answers. A family brings its tables and its scripts; adding a
// family is one handler file and one line in ScriptFamilies.cpp.
#include <vector>

#include "server/core/Database.h"
#include "server/core/Settings.h"
#include "server/http/ScriptTable.h"

namespace srv {

struct ScriptFamily {
    const char* name;
    const char* schema;                                       // CREATE ... IF NOT EXISTS statements
    void (*addScripts)(ScriptTable& game, ScriptTable& guild, const Settings& settings);
    // Brings an older layout of the family's tables up to date; runs before the schema.
    void (*migrate)(Database& db) = nullptr;
};

const std::vector<ScriptFamily>& scriptFamilies();
// Test-mode only: /__test/ scripts (reset, clock, moderation).
void addTestScripts(ScriptTable& test);

// One per handler file.
ScriptFamily clockFamily();
ScriptFamily accountFamily();
ScriptFamily backupFamily();
ScriptFamily syncFamily();
ScriptFamily attendanceFamily();
ScriptFamily actionFamily();
ScriptFamily mailFamily();
ScriptFamily couponFamily();
ScriptFamily rankingFamily();
ScriptFamily raidFamily();
ScriptFamily guildFamily();
ScriptFamily arenaFamily();

}  // namespace srv

#pragma once
// The scene dump's "battle" section: every battle registry's entries in list order, with the
// time scale and the battle's normal speed (format in README.md).
#include <json/json.h>

// Registers the section with the scene dump and as the command `battle` (the executable does it
// at start).
void installBattleDump();
// The section's content now; registries that do not exist yet read as empty lists.
Json::Value battleDumpJson();

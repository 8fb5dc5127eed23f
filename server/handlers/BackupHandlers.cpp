#include "server/handlers/ScriptFamilies.h"

namespace srv {
namespace {
void addScripts(ScriptTable&, ScriptTable&) {}
}  // namespace

ScriptFamily backupFamily() { return {"backup", nullptr, addScripts}; }

}  // namespace srv

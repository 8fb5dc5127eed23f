#include "server/handlers/ScriptFamilies.h"

namespace srv {
namespace {
void addScripts(ScriptTable&, ScriptTable&) {}
}  // namespace

ScriptFamily actionFamily() { return {"action", nullptr, addScripts}; }

}  // namespace srv

#include "server/handlers/ScriptFamilies.h"

namespace srv {
namespace {
void addScripts(ScriptTable&, ScriptTable&) {}
}  // namespace

ScriptFamily syncFamily() { return {"sync", nullptr, addScripts}; }

}  // namespace srv

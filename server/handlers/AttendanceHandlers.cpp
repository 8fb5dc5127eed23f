#include "server/handlers/ScriptFamilies.h"

namespace srv {
namespace {
void addScripts(ScriptTable&, ScriptTable&) {}
}  // namespace

ScriptFamily attendanceFamily() { return {"attendance", nullptr, addScripts}; }

}  // namespace srv

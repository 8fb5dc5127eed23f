#include "engine/harness/ModuleHooks.h"

#include "engine/harness/Harness.h"

namespace eng {

void installModuleHooks(Harness& h) {
    // Modules add their installers here (input commands, renderer, audio state ...).
    (void)h;
}

}  // namespace eng

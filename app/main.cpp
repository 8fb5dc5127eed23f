// thornwick: the game's executable. Everything lives in the game library.
#include "core/DataCommands.h"
#include "engine/harness/Harness.h"
#include "platform/PlatformCommands.h"
#include "state/StoreCommands.h"

int main(int argc, char** argv) {
    platform::installPlatformCommands();
    installStoreCommands();
    installDataCommands();
    return eng::harnessMain(argc, argv, nullptr);
}

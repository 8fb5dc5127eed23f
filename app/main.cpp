// thornwick: the game's executable. Everything lives in the game library.
#include <memory>

#include "app/AppHarness.h"
#include "app/DesktopControls.h"
#include "app/LaunchHandler.h"
#include "battle/units/BattleDump.h"
#include "core/DataCommands.h"
#include "engine/harness/Harness.h"
#include "items/ItemCommands.h"
#include "net/GuildCommands.h"
#include "net/ServerCommands.h"
#include "platform/PlatformCommands.h"
#include "scenes/battle/FightCommands.h"
#include "scenes/battle/StageCommands.h"
#include "scenes/SceneCommands.h"
#include "scenes/arena/ArenaCommands.h"
#include "scenes/town/TownCommands.h"
#include "screens/boss/BossCommands.h"
#include "screens/chat/ChatCommands.h"
#include "state/StoreCommands.h"
#include "ui/PopupCommands.h"

// Registers the command sets and the keys first, then hands the process to the harness. A new
// installer belongs above the harnessMain call, because that call is the return statement and its
// result becomes the exit status.
int main(int argc, char** argv) {
    platform::installPlatformCommands();
    installStoreCommands();
    installDataCommands();
    installPopupCommands();
    installAppHarness();
    installServerCommands();
    installItemCommands();
    installGuildCommands();
    installBattleDump();
    installChatCommands();
    installStageCommands();
    installFightCommands();
    installSceneCommands();
    installArenaCommands();
    installTownCommands();
    installBossCommands();
    DesktopControls::install();
    // The harness receives a factory instead of a finished object, so no LaunchHandler exists yet
    // while the installers above run.
    return eng::harnessMain(argc, argv, [] { return std::make_unique<LaunchHandler>(); });
}

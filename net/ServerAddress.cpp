/*
 * Picks a client's base address from the game mode, with an empty string for a mode that has none.
 */
#include "net/ServerAddress.h"

#include "core/C_SETTINGS.h"
#include "state/C_DATA_MANAGER.h"

std::string ServerAddress::resolve(const char* liveSetting, const char* testSetting, const char* defaultTestUrl,
                                   int lastTestMode) {
    C_SETTINGS* settings = C_SETTINGS::init();
    settings->setDefault(testSetting, defaultTestUrl);
    // The game_mode setting decides only while the game-state store does not exist.
    int mode =
        C_DATA_MANAGER::getInstance() ? C_DATA_MANAGER::getInstance()->getGameMode() : settings->getInt("game_mode");
    if (mode == 1) return settings->getString(liveSetting);
    if (mode >= 2 && mode <= lastTestMode) return settings->getString(testSetting);
    return "";
}

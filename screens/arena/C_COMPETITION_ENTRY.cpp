/*
 * Checks the current character's level before opening the ranking window or the arena, and shows a
 * short text box when it is too low. The ranking opens directly as a popup, while the arena path
 * just posts requests to the server.
 */
#include "screens/arena/C_COMPETITION_ENTRY.h"

#include <string>

#include "engine/core/Node.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"
#include "ui/PopupOpen.h"

namespace {
void message(eng::Node* layer, const char* key, float hold) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (!layer) return;
    const eng::Size s = layer->getContentSize();
    dm->setSimplePopup(layer, {s.width / 2, s.height / 2}, 200, 40, dm->getTextData(key), hold, 8, 0);
}

int heroLevel() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    return dm->getLevel(dm->getCharacterType());
}
}  // namespace

Custom_Pop* C_COMPETITION_ENTRY::openRanking(eng::Node* layer, int tab) {
    // The comparison is strict, so level 10 itself gets in and level 9 gets the text.
    if (heroLevel() < kRankingLevel) {
        message(layer, "TEXT_MAIN_217", 1.5f);
        return nullptr;
    }
    return openPopupOn(C_POPUP_MGR::POPUP_RANKING, layer, tab);
}

void C_COMPETITION_ENTRY::openArena(eng::Node* layer) {
    if (heroLevel() < kArenaLevel) return message(layer, "TEXT_MAIN_171", 1.0f);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::init();
    server->onPostMyPvpInfo(layer);
    if (dm->getIsPvpBattle()) {
        server->onPostPvpUserInfo(layer);
        // Clearing the flag makes a ranked battle force a new opponent once; the next opening goes
        // by the stored name again.
        dm->setIsPvpBattle(false);
        return;
    }
    const std::string last = dm->getLatestPvpUserName();
    if (last == "Default" || last.empty())
        server->onPostPvpUserInfo(layer);
    else
        server->onPostPvpUserInfoInit(layer);
}

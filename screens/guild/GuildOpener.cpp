/*
 * Checks whether the guild screen may open, then creates it, registers it and asks for its data,
 * in that order. The managers are fetched through init first, as the screen's own code works with
 * them.
 */
#include "screens/guild/GuildOpener.h"

#include "net/C_SERVER_DATA_MANAGER.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "screens/guild/C_GUILD_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/Custom_Pop.h"

namespace GuildOpener {

Custom_Pop* openGuildScreen() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_GUILD_MGR::init();
    eng::Node* layer = dm->getMainSceneLayer();
    const eng::Size w = C_SCREEN_PARTS::winSize();
    // Without a main scene layer the refusal is silent, as there is nothing to show it on.
    auto toast = [&](const char* key) {
        if (layer) dm->setSimplePopup(layer, {w.width / 2, w.height / 2}, 200, 40, dm->getTextData(key), 1.5f, 8, 0);
    };
    if (dm->getLevel(dm->getCharacterType()) < kGuildLevel) return toast("TEXT_MAIN_349"), nullptr;
    if (!dm->getIsGuildOpen()) return toast("TEXT_MAIN_350"), nullptr;
    C_SERVER_DATA_MANAGER::init()->onPostPvpResetDate(layer);
    C_SERVER_GUILD_MANAGER* g = C_SERVER_GUILD_MANAGER::init();
    g->onPost_Guild_Member_Data_Update_WhenKnown();
    C_POPUP_MGR* pm = C_POPUP_MGR::init();
    Custom_Pop* screen = pm->createPopup(C_POPUP_MGR::POPUP_GUILD);
    if (!screen) return nullptr;
    screen->showPopup(layer);
    // Registered before the guild information is requested, so the popup waiting for the reply is
    // already known when it comes.
    pm->setCheckPopup(screen);
    g->onPost_Guild_Info();
    return screen;
}

}  // namespace GuildOpener

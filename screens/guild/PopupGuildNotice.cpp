/*
 * Supplies the shared guild text box with the labels, limits and placeholder for editing the
 * notice, and passes the text that box accepts to the guild server manager.
 */
#include "screens/guild/PopupGuildNotice.h"

#include "net/C_SERVER_GUILD_MANAGER.h"
#include "screens/guild/C_GUILD_MGR.h"

PopupGuildNotice* PopupGuildNotice::create() { return eng::createWithInit<PopupGuildNotice>(); }

C_GUILD_TEXT_BOX::Look PopupGuildNotice::look() const {
    C_SERVER_GUILD_MANAGER* g = C_SERVER_GUILD_MANAGER::getInstance();
    // With no guild manager the placeholder is left empty, so the box can still be described.
    const std::string notice = g ? C_GUILD_MGR::readText(g->getJsonGuildInfoRoot(), "guild_notice", "") : "";
    return {"TEXT_POP_GUILD_38",
            {140, 50},
            eng::Color3B::WHITE,
            true,
            100,
            notice,
            0,
            {{"TEXT_POP_GUILD_131", 3, 37}, {"TEXT_POP_GUILD_132", 2, -30}},
            "TEXT_POP_GUILD_20"};
}

void PopupGuildNotice::send(const std::string& accepted) {
    C_SERVER_GUILD_MANAGER::init()->onPost_Guild_Notice_Update(accepted);
}

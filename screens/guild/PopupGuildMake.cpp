/*
 * Supplies the shared text box with what naming a guild needs: look() gives its texts and node
 * names, send() posts the accepted name, and checkServer() watches the data manager's flag for the
 * result.
 */
#include "screens/guild/PopupGuildMake.h"

#include "net/C_SERVER_GUILD_MANAGER.h"
#include "state/C_DATA_MANAGER.h"

PopupGuildMake* PopupGuildMake::create() { return eng::createWithInit<PopupGuildMake>(); }

C_GUILD_TEXT_BOX::Look PopupGuildMake::look() const {
    Look l{"TEXT_POP_GUILD_7",
           {100, 20},
           {242, 164, 0},
           false,
           10,
           "",
           1,
           {{"TEXT_POP_GUILD_135", 2, 34}, {"TEXT_MAIN_50", 2, -34}, {"TEXT_MAIN_139", 2, -25}},
           "TEXT_MAIN_51"};
    l.actionSlot = 3;
    l.frameName = "guild_make_frame";
    l.actionName = "make_button";
    return l;
}

void PopupGuildMake::send(const std::string& accepted) { C_SERVER_GUILD_MANAGER::init()->onPost_Guild_Make(accepted); }

void PopupGuildMake::checkServer(float) {
    if (!C_DATA_MANAGER::init()->getIsGuildMake()) return;
    // Polling ends before the close, so no later tick repeats it.
    stopPolling();
    closeSelf();
}

/*
 * Fills in the look of the shared guild text box for entering a name, and forwards the text that
 * box accepts to the guild server manager, fetched at the moment of sending.
 */
#include "screens/guild/PopupGuildSearchJoin.h"

#include "net/C_SERVER_GUILD_MANAGER.h"

PopupGuildSearchJoin* PopupGuildSearchJoin::create() { return eng::createWithInit<PopupGuildSearchJoin>(); }

C_GUILD_TEXT_BOX::Look PopupGuildSearchJoin::look() const {
    return {"TEXT_POP_GUILD_133",
            {100, 20},
            {242, 164, 0},
            false,
            10,
            "",
            1,
            {{"TEXT_POP_GUILD_134", 3, 34}, {"TEXT_MAIN_50", 2, -34}, {"TEXT_MAIN_139", 2, -25}},
            "TEXT_MAIN_51"};
}

void PopupGuildSearchJoin::send(const std::string& accepted) {
    C_SERVER_GUILD_MANAGER::init()->onPost_Guild_Search_Join(accepted);
}

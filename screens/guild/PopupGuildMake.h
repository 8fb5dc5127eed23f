#pragma once
// Names a new guild. The make button sends the field's text as it stands (more than 4 bytes,
// else a toast and nothing sent); the box then polls the store's made-a-guild flag and closes
// once the server accepted a name (refusals arrive as toasts and leave it open, and the player
// may send another name).
#include "screens/guild/C_GUILD_TEXT_BOX.h"

class PopupGuildMake : public C_GUILD_TEXT_BOX {
public:
    static PopupGuildMake* create();
    // Closes the box once the store records a made guild; else keeps looking.
    void checkServer(float dt) override;
    // The make button's action.
    void make() { act(); }

    C_Button* getMakeButton() const { return getActionButton(); }
    const std::string& getGuildName() const { return getAcceptedText(); }

protected:
    Look look() const override;
    void send(const std::string& accepted) override;
    const char* boxName() const override { return "PopupGuildMake"; }
};

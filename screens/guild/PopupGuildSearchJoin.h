#pragma once
// Applies to a guild by its name: the typed name (one line, up to 10 characters) is sent as an
// application, or a join where the guild lets anyone in.
#include "screens/guild/C_GUILD_TEXT_BOX.h"

class PopupGuildSearchJoin : public C_GUILD_TEXT_BOX {
public:
    static PopupGuildSearchJoin* create();

protected:
    Look look() const override;
    void send(const std::string& accepted) override;
    const char* boxName() const override { return "PopupGuildSearchJoin"; }
};

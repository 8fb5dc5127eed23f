#pragma once
// The guild notice edit: the current notice stands as the field's placeholder, and the typed
// text (several lines, up to 100 characters) is sent as the new notice.
#include "screens/guild/C_GUILD_TEXT_BOX.h"

class PopupGuildNotice : public C_GUILD_TEXT_BOX {
public:
    static PopupGuildNotice* create();

protected:
    Look look() const override;
    void send(const std::string& accepted) override;
    const char* boxName() const override { return "PopupGuildNotice"; }
};

#pragma once
// The players this player has blocked in chat, one row each with an unblock button; the rows
// are rebuilt from the game-state store after every unblock.
#include "screens/chat/PopupChattingListFrame.h"

class PopupChattingBlockList : public PopupChattingListFrame {
public:
    static PopupChattingBlockList* create();
    void initList() override;
    // Rebuilds every row (a row's unblock calls it).
    void setUpdate() override;
    // Logs the child's tag and deletes it.
    void popCallback_Ok(eng::Ref* sender);

protected:
    const char* titleKey() const override { return "TEXT_CHAT_BLOCK_LIST"; }
    void onClose() override;

private:
    void buildRows();
};

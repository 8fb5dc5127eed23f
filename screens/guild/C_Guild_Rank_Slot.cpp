/*
 * Lays out a ranking row through the shared buildRow, with an empty handler for its button, and
 * adds one orange caption to the finished board.
 */
#include "screens/guild/C_Guild_Rank_Slot.h"

#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "ui/C_SCREEN_PARTS.h"

C_Guild_Rank_Slot* C_Guild_Rank_Slot::create() { return eng::createWithInit<C_Guild_Rank_Slot>(); }

void C_Guild_Rank_Slot::setSlot(int index) {
    setName("guild_rank_slot");
    // The icon's scale is never set elsewhere: it draws at 1.
    buildRow(index, {"main_top_quest.png", 1, "", m_strComment, {m_strUserName, "", ""}, "TEXT_POP_POST_7", 3, 2, 1},
             [] {});
    const float W = m_pSlot->getContentSize().width, H = m_pSlot->getContentSize().height;
    eng::Label* info = C_SCREEN_PARTS::addLabel(m_pSlot, C_SCREEN_PARTS::text("TEXT_POP_POST_42"), 1,
                                                {W / 2 - 58, H / 2 - 13}, {255, 156, 0}, false);
    // Anchored at its top left corner, so a longer translation grows right and down from the same
    // point.
    info->setAnchorPoint({0, 1});
}

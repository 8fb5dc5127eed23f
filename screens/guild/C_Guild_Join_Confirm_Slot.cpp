/*
 * Fills one row for a waiting applicant and sends the master's answer to the guild server manager.
 * setSlot passes buildRow no main button, then adds the two answer buttons, so the applicant's
 * fields must be set before it runs. Neither answer changes the row here; each press just sends a
 * request.
 */
#include "screens/guild/C_Guild_Join_Confirm_Slot.h"

#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "ui/C_SCREEN_PARTS.h"

using C_SCREEN_PARTS::text;

C_Guild_Join_Confirm_Slot* C_Guild_Join_Confirm_Slot::create() { return eng::createWithInit<C_Guild_Join_Confirm_Slot>(); }

void C_Guild_Join_Confirm_Slot::setSlot(int index) {
    setName("guild_join_confirm_slot");
    buildRow(index,
             {costumeFrame(m_nCostumeType, m_nCostumeNum),
              1,
              eng::stringFormat("Lv.%d", m_nLevel),
              m_strUserName,
              {text("TEXT_POP_GUILD_121") + " : " + grouped(m_nAttackPowerMax), text("TEXT_POP_GUILD_138"),
               text("TEXT_POP_GUILD_123") + " : " + m_strJoinTime},
              nullptr},
             {});
    // Both buttons are placed from the middle of the board that buildRow made, so they can only be
    // added after it: accept sits 11 above the middle line, refuse 11 below.
    const float W = m_pSlot->getContentSize().width, H = m_pSlot->getContentSize().height;
    addRowButton("06_inventory_popup_square_01.png", {W / 2 + 81, H / 2 + 11}, "TEXT_POP_GUILD_14", 4, 1,
                 [this] { accept(); }, "accept_button");
    addRowButton("button_short_off.png", {W / 2 + 81, H / 2 - 11}, "TEXT_POP_GUILD_139", 4, 1, [this] { refuse(); },
                 "refuse_button");
}

void C_Guild_Join_Confirm_Slot::accept() { C_SERVER_GUILD_MANAGER::init()->onPost_Guild_Join_Ok(m_strUserName, m_strUserKey); }
void C_Guild_Join_Confirm_Slot::refuse() {
    C_SERVER_GUILD_MANAGER::init()->onPost_Guild_Join_Drop(m_strUserName, m_strUserKey);
}

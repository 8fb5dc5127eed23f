/*
 * Fills one row from the fields of a waiting application and gives its main button the withdrawal
 * request. The fields must be set before setSlot, which turns them into texts once and does not
 * follow later changes.
 */
#include "screens/guild/C_Guild_Join_Slot.h"

#include "engine/core/Log.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "ui/C_SCREEN_PARTS.h"

using C_SCREEN_PARTS::text;

C_Guild_Join_Slot* C_Guild_Join_Slot::create() { return eng::createWithInit<C_Guild_Join_Slot>(); }

void C_Guild_Join_Slot::setSlot(int index) {
    setName("guild_join_slot");
    buildRow(index,
             {costumeFrame(m_nCostumeType, m_nCostumeNum),
              1,
              eng::stringFormat("Lv.%d", m_nLevel),
              m_strUserName,
              {text("TEXT_POP_GUILD_121") + " : " + grouped(m_nAttackPowerMax),
               m_strGuildName + " " + text("TEXT_POP_GUILD_138"), text("TEXT_POP_GUILD_123") + " : " + m_strJoinTime},
              "TEXT_POP_GUILD_21"},
             [this] { withdraw(); });
}

// Sends the name and id of the guild applied to, not those of the player; the row itself stays as
// it is.
void C_Guild_Join_Slot::withdraw() { C_SERVER_GUILD_MANAGER::init()->onPost_Guild_Join_Cancel(m_strGuildName, m_strGuildId); }

/*
 * Fills one row for a recommended guild and gives its main button the application request. The
 * guild's fields must be set before setSlot, since the texts are made there once.
 */
#include "screens/guild/C_Guild_Recommend_Slot.h"

#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "ui/C_SCREEN_PARTS.h"

using C_SCREEN_PARTS::text;

C_Guild_Recommend_Slot* C_Guild_Recommend_Slot::create() { return eng::createWithInit<C_Guild_Recommend_Slot>(); }

void C_Guild_Recommend_Slot::setSlot(int index) {
    setName("guild_recommend_slot");
    // The mark's picture name has its number padded to three digits: mark 7 gives
    // guildmark_007.png. The 20 in the member line is fixed text, not a value from the server.
    buildRow(index,
             {eng::stringFormat("guildmark_%03d.png", m_nGuildMarkNo),
              1.5f,
              eng::stringFormat("Lv.%d", m_nGuildLevel),
              m_strGuildName,
              {eng::stringFormat("%s : %d/20", text("TEXT_POP_GUILD_2").c_str(), m_nGuildMemberCount),
               text("TEXT_POP_GUILD_122") + " : " + grouped(m_nGuildContribution),
               text("TEXT_POP_GUILD_123") + " : " + m_strLastConnect},
              "TEXT_POP_GUILD_13"},
             [this] { apply(); });
    // Only the value 1 shows the label. It is added after buildRow because it is placed from the
    // middle of the finished board.
    if (m_nJoinFree == 1) {
        const float W = m_pSlot->getContentSize().width, H = m_pSlot->getContentSize().height;
        eng::Label* free = C_SCREEN_PARTS::addLabel(m_pSlot, text("TEXT_POP_GUILD_11"), 2, {W / 2 + 22, H / 2 + 16},
                                                    {255, 210, 0}, false);
        free->setName("join_free_label");
        free->setAnchorPoint({0, 1});
    }
}

void C_Guild_Recommend_Slot::apply() { C_SERVER_GUILD_MANAGER::init()->onPost_Guild_Join(m_strGuildName, m_strGuildId); }

/*
 * Draws one guild member's row and picks its buttons by comparing three names: the row's, the
 * player's and the guild master's. Every press first records this row as the selected one in
 * C_GUILD_MGR, then sends a request or opens a confirmation box. The box's answer arrives later,
 * so the guild screen reads the chosen member back from that manager rather than from the row.
 */
#include "screens/guild/C_Guild_Member_Slot.h"

#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "screens/guild/C_GUILD_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using C_SCREEN_PARTS::text;

C_Guild_Member_Slot* C_Guild_Member_Slot::create() { return eng::createWithInit<C_Guild_Member_Slot>(); }

void C_Guild_Member_Slot::setSlot(int index) {
    setName("guild_member_slot");
    const std::string me = C_DATA_MANAGER::getInstance()->getUserName();
    // Own row or not is decided by user name alone, here and again in pressMain; the two tests
    // must stay alike, or the caption would not match the request sent.
    const bool own = m_strUserName == me;
    Look look{costumeFrame(m_nCostumeType, m_nCostumeNum),
              1,
              eng::stringFormat("Lv.%d", m_nLevel),
              m_strUserName,
              {text("TEXT_POP_GUILD_121") + " : " + grouped(m_nAttackPowerMax),
               text("TEXT_POP_GUILD_122") + " : " + grouped(m_nContribution),
               text("TEXT_POP_GUILD_123") + " : " + m_strLastConnect},
              own ? "TEXT_POP_GUILD_28" : "TEXT_POP_GUILD_27"};
    buildRow(index, look, [this] { pressMain(); });
    // The last-visit line is squeezed to 80% of its width.
    if (m_pLines[2]) m_pLines[2]->setScaleX(0.8f);
    const float W = m_pSlot->getContentSize().width, H = m_pSlot->getContentSize().height;
    if (m_nIsMaster == 1) {
        if (eng::Sprite* badge = C_SCREEN_PARTS::addSprite(m_pSlot, "potion_number.png", {14, H - 8}, 100)) {
            badge->setName("master_badge");
            const eng::Size b = badge->getContentSize();
            C_SCREEN_PARTS::addLabel(badge, "M", 2, {b.width / 2 - 3, b.height / 2});
        }
    }
    // Stays empty while no guild information is held. A named player then does not match it, so
    // the own row offers leave and the other rows get no role button.
    std::string master;
    if (auto* g = C_SERVER_GUILD_MANAGER::getInstance()) {
        const Json::Value& info = g->getJsonGuildInfoRoot();
        if (info.isObject() && info["guild_master"].isString()) master = info["guild_master"].asString();
    }
    const eng::Vec2 upper(W / 2 + 33, H / 2 + 13), lower(W / 2 + 33, H / 2 - 13);
    auto role = [&](int n, const char* frame, const eng::Vec2& at, const char* key, int tag) {
        m_pRole[n] = addRowButton(frame, at, key, 3, 0.75f, [this, tag] { pressRole(tag); },
                                  eng::stringFormat("role_button_%d", tag).c_str());
    };
    // Three cases. The player is not the master: only the own row gets a button, leave (202). The
    // player is the master on the master's row: disband (200). The player is the master on another
    // row: release (201) above and hand over (501) below.
    if (master != me) {
        if (own) role(0, "06_inventory_popup_square_01.png", upper, "TEXT_POP_GUILD_10", 202);
    } else if (m_nIsMaster != 0) {
        role(0, "06_inventory_popup_square_01.png", upper, "TEXT_POP_GUILD_8", 200);
    } else {
        role(0, "button_short_off.png", upper, "TEXT_POP_GUILD_26", 201);
        role(1, "button_short_off.png", lower, "TEXT_POP_GUILD_140", 501);
    }
}

void C_Guild_Member_Slot::pressMain() {
    C_GUILD_MGR::init()->setSelectGuildMemberSlot(this);
    C_SERVER_GUILD_MANAGER* g = C_SERVER_GUILD_MANAGER::init();
    if (m_strUserName != C_DATA_MANAGER::getInstance()->getUserName())
        g->onPost_Guild_Member_Info(m_strUserName, m_strUserKey);
    else
        g->onPost_Guild_Attendance();
}

void C_Guild_Member_Slot::pressRole(int okTag) {
    C_GUILD_MGR::init()->setSelectGuildMemberSlot(this);
    C_GUILD_MGR::openConfirmation(okTag);
}

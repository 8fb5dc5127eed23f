/*
 * Builds a chat line as a 300 by 20 bar in one pass and then reacts to its buttons. setSlot copies
 * the sender's fields into label texts, so a setter called afterwards changes the field but not
 * what is on screen. The settings button is the only way into the menu: onSettings flips the block
 * and report buttons, whose touches run onBlock and onReport. Hiding the settings button is
 * therefore enough to make a line one that cannot be acted on.
 */
#include "screens/chat/C_Chatting_Slot.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_FONT_SLOT.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

namespace {
constexpr float kBarW = 300, kBarH = 20;
constexpr const char* kSettingsFrame = "03_Lobby_setting.png";
constexpr const char* kMenuOpenFrame = "12_map_exit.png";
}  // namespace

C_Chatting_Slot* C_Chatting_Slot::create() { return eng::createWithInit<C_Chatting_Slot>(); }

bool C_Chatting_Slot::init() { return eng::ui::Layout::init(); }

// The whole name has to match, including case: "master" or "Master1" is an ordinary sender.
bool C_Chatting_Slot::isOperatorName(const std::string& name) {
    return name == "운영자" || name == "Master" || name == "ThornWick";
}

// Adds a menu button at x on the bar, vertically centred, so m_pBg must exist before the call.
// Returns null when the button cannot be created; callers test for that before naming it or
// attaching a listener.
C_Button* C_Chatting_Slot::menuButton(const char* frame, const char* textKey, float x) {
    C_Button* b = C_Button::create(frame, "", "", eng::ui::TextureResType::PLIST);
    if (!b) return nullptr;
    b->setScale(0.75f);
    b->setPosition(x, kBarH / 2);
    C_FONT_SLOT::centred(b, C_DATA_MANAGER::init()->getTextData(textKey), 2, false);
    m_pBg->addChild(b, 2);
    return b;
}

void C_Chatting_Slot::setSlot(int index) {
    m_nIndex = index;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const float h = kBarH;

    m_pBg = eng::Scale9Sprite::createWithSpriteFrameName("00_popup_cash_bar.png");
    m_pBg->setPreferredSize({kBarW, kBarH});
    m_pBg->setName("chat_line_bar");
    m_pBg->setPosition(kBarW / 2, kBarH / 2);
    addChild(m_pBg);
    setContentSize({kBarW, kBarH});

    m_pPortrait = eng::Sprite::createWithSpriteFrameName("03_Lobby_portrait.png");
    m_pPortrait->setScale(0.4f);
    m_pPortrait->setPosition(8, h / 2);
    m_pBg->addChild(m_pPortrait);

    // Levels are padded to two digits: 7 gives "Lv.07" and 120 gives "Lv.120".
    m_strLevel = C_TEXT_FORMAT::format("Lv.%02d", {m_nLevel});
    m_pLevelLabel = C_FONT_SLOT::label(m_strLevel, 0);
    m_pLevelLabel->setPosition(8, h / 2 - 5.5f);
    m_pLevelLabel->setTextColor(eng::Color4B::WHITE);
    m_pBg->addChild(m_pLevelLabel, 1);

    // Ranks 1..9998 are real standings; 0 and 9999 mean none yet.
    if (m_nRank != 0 && m_nRank <= 9998)
        m_strRank = C_TEXT_FORMAT::format(dm->getTextData("TEXT_MY_RANKING"), {m_nRank});
    else
        m_strRank = dm->getTextData("TEXT_OTHER_RANKING");

    // The rank text is built above because it is embedded here. With name "Ann", rank text "R" and
    // message "hi" the label reads "Ann(R) : hi". onReport later sends this composed string, not
    // the bare message.
    m_pLineLabel = C_FONT_SLOT::label(
        C_TEXT_FORMAT::format("%s(%s) : %s", {m_strUserName, m_strRank, m_strMessage}), 2);
    // Anchored at its left edge, so the text starts at x 18 whatever its length and grows to the
    // right.
    m_pLineLabel->setAnchorPoint({0, 0.5f});
    m_pLineLabel->setPosition(18, h / 2 - 1);
    m_pBg->addChild(m_pLineLabel, 3);

    m_pSettingsButton = C_Button::create(kSettingsFrame, "", "", eng::ui::TextureResType::PLIST);
    if (m_pSettingsButton) {
        m_pSettingsButton->setScale(0.5f);
        m_pSettingsButton->setPosition(320, h / 2);
        m_pSettingsButton->setName("chat_line_settings");
        m_pSettingsButton->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
            if (t == eng::ui::TouchEventType::ENDED) onSettings();
        });
        m_pBg->addChild(m_pSettingsButton, 4);
        // The player's own lines cannot be blocked or reported.
        if (m_nUserNum == dm->getUserNumber()) m_pSettingsButton->setVisible(false);
    }

    // The three menu buttons sit 50 apart and share the bar with the line text, at a z order of 2
    // against the label's 3.
    m_pProfileButton = menuButton("04.skill_upgrade.png", "TEXT_CHAT_PROFILE", 188);
    m_pBlockButton = menuButton("04.skill_upgrade.png", "TEXT_CHAT_BLOCK", 238);
    m_pReportButton = menuButton("04.skill_select.png", "TEXT_CHAT_REPORT", 288);
    if (m_pProfileButton) {
        m_pProfileButton->setName("chat_line_profile");
        m_pProfileButton->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
            if (t == eng::ui::TouchEventType::ENDED) hideMenu();
        });
    }
    if (m_pBlockButton) {
        m_pBlockButton->setName("chat_line_block");
        m_pBlockButton->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
            if (t == eng::ui::TouchEventType::ENDED) onBlock();
        });
    }
    if (m_pReportButton) {
        m_pReportButton->setName("chat_line_report");
        m_pReportButton->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
            if (t == eng::ui::TouchEventType::ENDED) onReport();
        });
    }

    // This test and the own-line test above only ever hide the settings button, so either one is
    // enough and their order does not matter.
    if (isOperatorName(m_strUserName)) {
        m_pLineLabel->setTextColor(eng::Color4B(255, 156, 0, 255));
        if (m_pSettingsButton) m_pSettingsButton->setVisible(false);
    } else {
        m_pLineLabel->setTextColor(eng::Color4B(220, 220, 220, 255));
    }
    // Runs last, once all three buttons exist, so that the cell starts with its menu closed.
    hideMenu();
}

void C_Chatting_Slot::hideMenu() {
    for (C_Button* b : {m_pProfileButton, m_pBlockButton, m_pReportButton})
        if (b) b->setVisible(false);
}

void C_Chatting_Slot::onSettings() {
    // There is no separate open flag: the block button's visibility tells whether the menu is
    // open. From closed, the icon becomes kMenuOpenFrame and the buttons appear; from open,
    // kSettingsFrame returns and they vanish.
    const bool open = m_pBlockButton && m_pBlockButton->isVisible();
    m_pSettingsButton->loadTextureNormal(open ? kSettingsFrame : kMenuOpenFrame, eng::ui::TextureResType::PLIST);
    for (C_Button* b : {m_pBlockButton, m_pReportButton})
        if (b) b->setVisible(!open);
}

void C_Chatting_Slot::onBlock() {
    hideMenu();
    // Without a readable number, m_nUserNum holds only the filler that the chat window put there,
    // and storing it would block a number that belongs to no known sender.
    if (!m_bHasUserNum) {
        eng::log("chat block: the line names no user number");
        return;
    }
    // The entry has to be stored before setUpdate, since the rebuilt lines are tested against the
    // block list as they are added. The number goes in as plain decimal text, the same form
    // PopupChatting::addLine uses for its lookup.
    C_DATA_MANAGER::init()->addChattingBlockList(m_strUserName.c_str(), std::to_string(m_nUserNum).c_str());
    // The window re-enters its channel and rebuilds its lines without the blocked sender; this
    // cell goes with them.
    if (C_POPUP_MGR* mgr = C_POPUP_MGR::getInstance())
        if (Custom_Pop* chat = mgr->getChattingPopup()) chat->setUpdate();
}

void C_Chatting_Slot::onReport() {
    hideMenu();
    C_SERVER_DATA_MANAGER::init()->onPostChattingReport(m_nUserNum, m_strUserName, m_pLineLabel->getString());
}

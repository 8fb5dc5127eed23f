/*
 * Shows a grid of language buttons and switches the game's language. onInit builds the box and
 * gives each button its index, which choose looks up in the choices() table; the table alone
 * decides whether a press switches, shows a message or does nothing. A switch closes the box
 * first, then sets the language and loads the texts again.
 */
#include "screens/settings/PopupLanguage.h"

#include <algorithm>

#include <climits>

#include "core/C_TEXT_MGR.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

// The index here is the button's index too, so entries can't be reordered without care: onInit
// puts the Japanese tag on index 2. Entries with code 0 and notReady false, the two blank ones, do
// nothing when pressed.
const std::array<PopupLanguage::Choice, PopupLanguage::kButtons>& PopupLanguage::choices() {
    static const std::array<Choice, kButtons> list = {{{"English", 2, false},
                                                       {"한국어", 1, false},
                                                       {"日本語", 3, false},
                                                       {"español", 6, false},
                                                       {"简体中文", 0, true},
                                                       {"繁體中文", 0, true},
                                                       {"", 0, false},
                                                       {"", 0, false}}};
    return list;
}

PopupLanguage* PopupLanguage::create() { return eng::createWithInit<PopupLanguage>(); }

bool PopupLanguage::onInit() {
    setName("PopupLanguage");
    const eng::Size w = winSize();
    m_pFrame = addStretched(this, "00_box_L.png", kBoxSize, {w.width / 2, w.height / 2});
    if (!m_pFrame) return true;
    m_pFrame->setName("language_box");
    const eng::Size f = m_pFrame->getContentSize();
    m_pTitle = addLabel(m_pFrame, text("TEXT_LANGUAGE_SETTING"), 3, {f.width / 2, f.height - 35}, {166, 161, 139});
    m_pTitle->setName("title");
    // The rule underlines the title rather than crossing its letters.
    m_pRule = addSprite(m_pFrame, "attendance_line.png", {f.width / 2, f.height - 40}, INT_MAX);
    if (m_pRule) {
        m_pRule->setName("title_rule");
        // The highest place for the rule's centre that leaves one point of space under the title.
        // In a box 150 high the rule starts at 110; with the title's lower edge at 108 and a rule
        // 4 high, this gives 108 - 2 - 1 = 105 and the rule moves down to it.
        const float clear = m_pTitle->getBoundingBox().getMinY() - m_pRule->getBoundingBox().size.height / 2 - 1;
        m_pRule->setPositionY(std::min(m_pRule->getPositionY(), clear));
    }
    // The box closes itself, whatever else the popup stack holds.
    m_pClose = addButton(m_pFrame, "12_map_exit.png", {f.width - 35, f.height - 35}, [this] { closeSelf(); });
    if (m_pClose) m_pClose->setName("close_button");
    const float columns[4] = {f.width / 2 - 120, f.width / 2 - 40, f.width / 2 + 40, f.width / 2 + 120};
    for (int i = 0; i < kButtons; ++i) {
        // Four to a row: in a box of 340 by 150 the columns are at 50, 130, 210 and 290 and the
        // rows at 85 and 55.
        const eng::Vec2 at(columns[i % 4], i < 4 ? f.height / 2 + 10 : f.height / 2 - 20);
        C_Button* b = addButton(m_pFrame, "box_select_01_L.png", at, [this, i] { choose(i); });
        if (!b) continue;
        b->setName(eng::stringFormat("language_%d", i));
        if (i == 2) b->setTag(kJapaneseTag);
        m_pButton[i] = b;
        m_pCaption[i] = addCaption(b, choices()[i].caption, 2);
    }
    return true;
}

void PopupLanguage::choose(int index) {
    if (index < 0 || index >= kButtons) return;
    const Choice& c = choices()[index];
    // Tested before the code, because the entries that are not ready also have code 0 and would
    // otherwise be ignored without a message.
    if (c.notReady) {
        messageToast(mainLayer(), text("TEXT_READY_UPDATE"), 0, 1.0f);
        return;
    }
    if (!c.code) return;
    // Closing may drop the last reference to this popup while its own method is still running; the
    // extra one keeps it alive until the release at the end.
    retain();
    closeSelf();
    C_DATA_MANAGER::init()->setLangType(static_cast<NAMEINFO::E_LANGUAGE>(c.code));
    C_TEXT_MGR::init()->loadTextDataAll();
    release();
}

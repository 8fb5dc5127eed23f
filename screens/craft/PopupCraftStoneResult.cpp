/*
 * Shows the rune selected in the stone manager on a plain item frame. create() refuses without a
 * selection, and onInit() builds the frame first, because the name, the cell, the buttons and the
 * stat rows are all placed by its size and added to it. setStoneInfo() passes each stat above zero
 * to addRow(), which writes one name and one value. A child's result comes back through
 * popCallback_Ok(), which hands only tag 203 on to the opener.
 */
#include "screens/craft/PopupCraftStoneResult.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "items/C_STONE_MGR.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "screens/equipment/C_ITEM_TEXTS.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"
#include "ui/C_STAT_FIGURE.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
// Basic rows have a grey name and a white value; option rows are orange in both.
constexpr eng::Color3B kBasicName(200, 200, 200);
constexpr eng::Color3B kOrange(255, 155, 75);
constexpr eng::Color3B kWhite(255, 255, 255);
constexpr int kRowEntry = 2;
// A rune's stat name of 20 bytes or more is drawn narrower.
constexpr size_t kLongStatName = 20;
}  // namespace

PopupCraftStoneResult* PopupCraftStoneResult::create() {
    C_STONE_MGR* sm = C_STONE_MGR::getInstance();
    if (!sm || !sm->getSelectStoneFromNum()) return nullptr;
    return eng::createWithInit<PopupCraftStoneResult>();
}

// Attack and HP are written as whole numbers, any other kind as a percentage with one decimal: the
// format turns 12.5 into "12.5%".
const char* PopupCraftStoneResult::basicFormat(int kind) {
    return (kind == NAMEINFO::ATK_MIN || kind == NAMEINFO::ATK_MAX || kind == NAMEINFO::ATK_MAGIC || kind == NAMEINFO::HP)
               ? "%.0f"
               : "%.1f%%";
}

bool PopupCraftStoneResult::onInit() {
    C_STONE* rune = C_STONE_MGR::init()->getSelectStoneFromNum();
    if (!rune) return true;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pCatcher = C_POPUP_PARTS::addCatcher(this, [this] { onCallBackFunc(); });
    m_pCatcher->setName("craft_result_catcher");
    m_pPanel = C_ITEM_PANEL::buildFrame(this, eng::Vec2(win.width / 2, win.height / 2 - 8));
    m_pPanel->setName("craft_result_panel");
    const eng::Size s = m_pPanel->getContentSize();
    const std::string name = sdm()->getTextData("stone");
    m_pName = C_ITEM_PANEL::label(name, 3, eng::Color3B(220, 220, 220), C_ITEM_TEXTS::isLongName(name) ? 0.1f : 0);
    // Anchored at its left edge, so a longer name grows to the right and never back over the cell.
    m_pName->setAnchorPoint(eng::Vec2(0, 0.5f));
    m_pName->setPosition(s.width / 2 - 40, s.height - 34);
    m_pPanel->addChild(m_pName);

    m_pExit = C_Button::create("12_map_exit.png", "", "", eng::ui::TextureResType::PLIST);
    m_pExit->setScale(0.8f);
    m_pExit->setPosition(s.width - 12, s.height - 11);
    m_pExit->setName("craft_result_exit");
    C_POPUP_PARTS::onRelease(m_pExit, [this] { onCallBackFunc(); });
    m_pPanel->addChild(m_pExit);

    m_pCell = C_Inventory_Slot::create();
    m_pCell->setSlot(rune, false);
    m_pCell->setScale(1.25f);
    // The cell only shows the rune here and takes no touches.
    m_pCell->setBtnTouch(false);
    m_pCell->setPosition(s.width / 2 - 70, s.height / 2 + 58);
    m_pPanel->addChild(m_pCell);

    m_pConfirm = C_ITEM_PANEL::captioned("06_inventory_btn_sell.png", "TEXT_POP_ITEM_31");
    m_pConfirm->setSoundName("sounds/button1.mp3");
    m_pConfirm->setPosition(s.width / 2, 17);
    m_pConfirm->setName("craft_result_confirm");
    C_POPUP_PARTS::onRelease(m_pConfirm, [this] {
        if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
    });
    m_pPanel->addChild(m_pConfirm);
    setStoneInfo(m_pPanel, rune);
    sdm()->setPopupAnimation(m_pPanel);
    return true;
}

// The name is anchored at its left edge and the value at its right edge, 70 points right of the
// panel's centre, so figures of different lengths line up on the right. The value label is
// returned for the caller to keep; the name label is left to the panel.
eng::Label* PopupCraftStoneResult::addRow(float y, float nameX, int kind, bool option, double value) {
    const std::string name = sdm()->getTextData(C_DATA_MANAGER::getStoneStatKey(kind, option));
    // The length is counted in bytes, not characters: seven characters of three bytes each make 21
    // and are already narrowed.
    eng::Label* n = C_ITEM_PANEL::label(name, kRowEntry, option ? kOrange : kBasicName, name.size() >= kLongStatName ? 0.15f : 0);
    n->setAnchorPoint(eng::Vec2(0, 0.5f));
    n->setPosition(nameX, y);
    m_pPanel->addChild(n);
    const char* format = option ? optionFormat(kind) : basicFormat(kind);
    eng::Label* v = C_ITEM_PANEL::label(C_STAT_FIGURE::text(kind, value, format), kRowEntry,
                                        option ? kOrange : kWhite);
    v->setAnchorPoint(eng::Vec2(1, 0.5f));
    v->setPosition(m_pPanel->getContentSize().width / 2 + 70, y);
    m_pPanel->addChild(v);
    return v;
}

// The node is ignored in favour of m_pPanel, which must exist by now. The rune is read without a
// test, so it must not be null; onInit() has checked it.
void PopupCraftStoneResult::setStoneInfo(eng::Node*, C_STONE* rune) {
    const eng::Size s = m_pPanel->getContentSize();
    const float cx = s.width / 2, cy = s.height / 2;
    // Each stat keeps the place of its index: basic rows stand at 62, 52 and 42 above the centre,
    // option rows at 15, 2 and -11. A stat of zero or less leaves its place blank and its label
    // pointer null, so users of the getters must test for that.
    for (int i = 0; i < kRows; ++i) {
        if (rune->fBasicValue[i] > 0)
            m_basic[i] = addRow(cy + 62 - 10.0f * i, cx - 40, rune->nBasicType[i], false, rune->fBasicValue[i]);
        if (rune->fOptionValue[i] > 0) {
            const float y = cy + 15 - 13.0f * i;
            eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("light_icon.png");
            icon->setPosition(cx - 90, y);
            m_pPanel->addChild(icon);
            m_option[i] = addRow(y, cx - 80, rune->nOptionType[i], true, rune->fOptionValue[i]);
        }
    }
    C_ITEM_PANEL::BarLook bar;
    bar.iconX = 8;
    bar.captionKey = "TEXT_POP_FORGE_12";
    bar.captionDy = -1;
    m_pPrice = C_ITEM_PANEL::cashBar(m_pPanel, eng::Vec2(cx + 65, 42), bar);
    m_pPrice->setString(C_ITEM_TEXTS::amount(rune->fPrice));
}

void PopupCraftStoneResult::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

void PopupCraftStoneResult::popCallback_Ok(eng::Ref* popup) {
    if (C_POPUP_OWNER::closeChild(popup) != 203) return;
    // The tag has to be set before the callback runs, because the opener is told the result
    // through this popup's own tag.
    setTagNum(203);
    onCallBackFunc();
}

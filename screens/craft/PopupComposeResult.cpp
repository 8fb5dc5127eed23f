/*
 * Shows the item that is selected in the item manager when the popup opens. create() refuses to
 * build without a selection; onInit() then makes the panel, title, cell and buttons, and hands
 * over to setItemInfo() for the figures and setTextEffect() for the sounds and the rising picture.
 * The later steps all hang their nodes on m_pPanel, so the panel has to come first. The item is
 * not stored here but fetched from the manager when needed.
 */
#include "screens/craft/PopupComposeResult.h"

#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "screens/equipment/C_ITEM_TEXTS.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/C_STAT_FIGURE.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
constexpr eng::Color3B kCaption(166, 161, 139);
constexpr eng::Color3B kGreen(60, 160, 0);
bool oneOf(int v, std::initializer_list<int> set) {
    for (int x : set)
        if (v == x) return true;
    return false;
}
}  // namespace

PopupComposeResult* PopupComposeResult::create() {
    // Tests the selection before anything is built, so callers have to expect null from create().
    C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
    if (!im || !im->getSelectItemFromNum()) return nullptr;
    return eng::createWithInit<PopupComposeResult>();
}

// The format holds the percent sign as well: 3.5 prints as 3.50% for type 4, while 120 prints as
// 120 for a type outside the set.
const char* PopupComposeResult::basicFormat(int t) { return oneOf(t, {4, 5, 6, 8, 9, 11, 12, 13}) ? "%.2f%%" : "%.0f"; }

// Percent options get one decimal, where basic values get two. A basic type of 5 in the same row
// makes the option a percentage whatever its own type, which is why setItemInfo() passes both
// types.
const char* PopupComposeResult::optionFormat(int t, int basicType) {
    return (oneOf(t, {4, 6, 8, 9, 11, 12, 13}) || basicType == 5) ? "%.1f%%" : "%.0f";
}

// Both buttons end here. The popup manager does the removal, so nothing may use the popup's
// members after this call.
void PopupComposeResult::closeSelf() {
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
}

bool PopupComposeResult::onInit() {
    C_ITEM* item = C_ITEM_MGR::init()->getSelectItemFromNum();
    // Returning true leaves an empty popup whose node members are all null; create() checks the
    // selection beforehand, so this is a second guard.
    if (!item) return true;
    setName("pop_item");
    // A printf pattern chosen by character and item type. Filled with the item's number it gives
    // the key of the name, and it is kept because the bottom button's caption is built from it
    // too.
    m_strPattern = C_ITEM_TEXTS::nameKeyFormat(sdm()->getCharacterType(), item->eType);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pPanel = eng::Sprite::createWithSpriteFrameName("06_inventory_item_popup_square.png");
    m_pPanel->setPosition(win.width / 2, win.height / 2 + 24);
    m_pPanel->setName("compose_result_panel");
    addChild(m_pPanel);
    const eng::Size s = m_pPanel->getContentSize();

    const std::string title = sdm()->getTextData(eng::stringFormat(m_strPattern.c_str(), item->nNum));
    // A long name is narrowed by 0.1 to fit the panel.
    m_pTitle = C_ITEM_PANEL::label(title, 3, kCaption, C_ITEM_TEXTS::isLongName(title) ? 0.1f : 0);
    m_pTitle->setPosition(s.width / 2, s.height - 15);
    const eng::Color3B grade = C_ITEM_TEXTS::gradeColour(item->eGrade);
    // Replaces the caption colour the label was created with.
    m_pTitle->setTextColor(eng::Color4B(grade.r, grade.g, grade.b, 255));
    m_pPanel->addChild(m_pTitle);

    m_pExit = C_Button::create("12_map_exit.png", "", "", eng::ui::TextureResType::PLIST);
    m_pExit->setPosition(s.width - 18, s.height - 24);
    m_pExit->setName("compose_result_exit");
    m_pExit->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) closeSelf();
    });
    m_pPanel->addChild(m_pExit);

    m_pCell = C_Inventory_Slot::create();
    m_pCell->setSlot(item, true);
    m_pCell->setScale(1.3f);
    m_pCell->setPosition(s.width / 2 - 70, s.height / 2 + 40);
    // The cell is only a picture here, so a tap on it must not act as it would in an inventory.
    m_pCell->setBtnTouch(false);
    m_pPanel->addChild(m_pCell);

    m_pBottom = C_Button::create("button_short_enhance.png", "", "", eng::ui::TextureResType::PLIST);
    m_pBottom->setPosition(s.width / 2, 26);
    m_pBottom->setName("compose_result_ok");
    m_pBottom->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) closeSelf();
    });
    // Its caption is the name pattern filled with 31, as the screen has always drawn it.
    eng::Label* caption = C_ITEM_PANEL::label(sdm()->getTextData(eng::stringFormat(m_strPattern.c_str(), 31)), 3,
                                              eng::Color3B(255, 255, 255));
    caption->setPosition(m_pBottom->getContentSize().width / 2, m_pBottom->getContentSize().height / 2);
    m_pBottom->addChild(caption);
    m_pPanel->addChild(m_pBottom);

    // Both calls need the finished panel. The effect comes second, so its picture is added after
    // the rows and lies over them.
    setItemInfo();
    setTextEffect();
    return true;
}

// Adds new labels to the panel on every call and removes none, so it is meant to run once for each
// popup.
void PopupComposeResult::setItemInfo() {
    C_ITEM* item = C_ITEM_MGR::init()->getSelectItemFromNum();
    if (!item) return;
    const eng::Size s = m_pPanel->getContentSize();
    const float cx = s.width / 2, cy = s.height / 2;
    for (const auto& [key, dx] : {std::pair<const char*, float>{"TEXT_POP_ITEM_10", -73}, {"TEXT_POP_ITEM_11", 73}}) {
        eng::Label* h = C_ITEM_PANEL::label(sdm()->getTextData(key), 2, kCaption);
        h->setPosition(cx + dx, cy + 48);
        m_pPanel->addChild(h);
    }
    // Adds one text to the panel and returns it. Names are anchored at their left edge and figures
    // at their right edge, so the figures end on one line however many digits they have.
    auto add = [this](const std::string& text, const eng::Color3B& colour, const eng::Vec2& at, const eng::Vec2& anchor,
                      float narrowBy) {
        eng::Label* l = C_ITEM_PANEL::label(text, 2, colour, narrowBy);
        l->setAnchorPoint(anchor);
        l->setPosition(at);
        m_pPanel->addChild(l);
        return l;
    };
    for (int k = 0; k < 4; ++k) {
        // The item numbers its rows from 1, while the arrays here count from 0.
        const int basicType = item->basicType(k + 1);
        // A value of zero or less draws nothing and leaves m_basic[k] null, so users of
        // getBasicValue() must check for null. The options below follow the same rule with
        // m_option[k].
        if (item->basicValue(k + 1) > 0) {
            add(sdm()->getTextData(C_DATA_MANAGER::getStatKey(basicType)), kCaption, {cx - 30, cy + 54 - 13.0f * k},
                {0, 0.5f}, 0.15f);
            m_basic[k] = add(C_STAT_FIGURE::text(basicType, item->basicValue(k + 1), basicFormat(basicType)), kGreen,
                             {cx - 40, cy + 32 - 9.0f * k}, {1, 0.5f}, 0);
        }
        const int optionType = item->optionType(k + 1);
        if (item->optionValue(k + 1) > 0) {
            // The height depends on k and not on the rows drawn so far, so an empty row leaves a
            // gap: row k = 2 is at cy + 14 even if row 1 is missing.
            add(sdm()->getTextData(C_DATA_MANAGER::getStatKey(optionType)), kCaption, {cx + 40, cy + 32 - 9.0f * k},
                {0, 0.5f}, 0.15f);
            const double value = item->optionValue(k + 1);
            m_option[k] = add(C_STAT_FIGURE::text(optionType, value, optionFormat(optionType, basicType)), kGreen,
                              {cx + 105, cy + 32 - 9.0f * k}, {1, 0.5f}, 0);
        }
    }
    eng::Sprite* bar = eng::Sprite::createWithSpriteFrameName("00_popup_cash_bar.png");
    bar->setPosition(cx + 76, cy - 32.5f);
    m_pPanel->addChild(bar);
    const eng::Size b = bar->getContentSize();
    eng::Sprite* gold = eng::Sprite::createWithSpriteFrameName("03_Lobby_gold.png");
    gold->setScale(0.5f);
    gold->setPosition(12, b.height / 2);
    bar->addChild(gold);
    eng::Label* caption = C_ITEM_PANEL::label(sdm()->getTextData("TEXT_POP_FORGE_12"), 2, kCaption);
    caption->setAnchorPoint(eng::Vec2(1, 0.5f));
    // Anchored at its right edge and placed at x = -4, the caption stands just left of the bar
    // although it is the bar's child.
    caption->setPosition(-4, b.height / 2);
    bar->addChild(caption);
    m_pPrice = C_ITEM_PANEL::label(C_ITEM_TEXTS::amount(item->fPrice), 2, eng::Color3B(255, 210, 86));
    m_pPrice->setAnchorPoint(eng::Vec2(1, 0.5f));
    m_pPrice->setPosition(b.width / 2 + 32, b.height / 2 - 0.5f);
    bar->addChild(m_pPrice);
}

void PopupComposeResult::setTextEffect() {
    // Both effects are started one after the other without waiting, so they sound together.
    for (const char* s : {"sounds/upgrade_success.mp3", "sounds/compose_ok.mp3"})
        C_SOUND_MGR::getInstance()->playEffect(s, false, 1.0f, nullptr);
    const eng::Size s = m_pPanel->getContentSize();
    eng::Sprite* news = eng::Sprite::createWithSpriteFrameName("compose_new_item.png");
    news->setPosition(s.width / 2, s.height / 2 + 10);
    news->setScale(0.75f);
    m_pPanel->addChild(news);
    // The picture rises 20 units in 0.8 seconds, slowing towards the end, then fades in 0.2 and
    // removes itself. Removal has to be the last step, and no pointer to the picture is kept
    // because it is gone after about a second.
    news->runAction(eng::Sequence::create(
        eng::EaseOut::create(eng::MoveTo::create(0.8f, eng::Vec2(s.width / 2, s.height / 2 + 30)), 3.0f),
        eng::FadeOut::create(0.2f), eng::RemoveSelf::create(true)));
}

void PopupComposeResult::popCallback_Sell(eng::Ref* child) {
    const int tag = C_POPUP_OWNER::resultTag(child);
    if (tag == 1) {
        // The tag is set before the callback runs, so whoever reads it there finds 14. This branch
        // leaves the child open.
        setTagNum(14);
        onCallBackFunc();
        return;
    }
    // A child of another class, or a null one, gives a null cast and is left alone.
    if (auto* c = dynamic_cast<Custom_Pop*>(child))
        if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(c);
}

void PopupComposeResult::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

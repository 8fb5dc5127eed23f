/*
 * Lets the player choose how many units of the selected material to sell and hands the outcome to
 * the opener. Plus and minus, tapped or held, go through addStep() and minStep(), which check the
 * limits, change m_dCount and call writeLabels(), where the gold is worked out again. The sell
 * button then commits the count and gold as they stand, while the other two buttons close without
 * changing the stock. The material is read from the data manager's current selection on each use,
 * so that selection must stay the same while the popup is open.
 */
#include "screens/equipment/PopupGrocerySell.h"

#include "core/C_SOUND_MGR.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "screens/equipment/C_ITEM_TEXTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
constexpr const char* kAddRepeat = "grocery_add_repeat";
constexpr const char* kMinRepeat = "grocery_min_repeat";
// Must keep the same order and length as m_stepTexts, because a list entry uses one index for both
// its text and its step.
constexpr double kSteps[4] = {1, 10, 100, 1000};
}  // namespace

PopupGrocerySell* PopupGrocerySell::create() { return eng::createWithInit<PopupGrocerySell>(); }

int PopupGrocerySell::material() const { return sdm()->getGrocerySelectNum(); }

// The order matters: setItemInfo() adds its controls to the board, so the board is built first,
// and writeLabels() comes last because it fills the count label and the price.
bool PopupGrocerySell::onInit() {
    m_dCount = 0;
    m_dStep = 1;
    m_dGold = 0;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_board.build(this, eng::Vec2(win.width / 2, win.height / 2 - 8), material(),
                  sdm()->getTextData(eng::stringFormat("TEXT_GROCERY_%d", material())));
    // onBtnClickCallbackFnc() takes the result from the sender's tag and sells only on 203, so
    // this tag is what makes the left button the sell button.
    m_board.getLeftButton()->setTag(203);
    m_board.getLeftButton()->addTouchEventListener(
        [this](eng::Ref* sender, eng::ui::TouchEventType t) { onBtnClickCallbackFnc(sender, t); });
    auto close = [this](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) closeSelf();
    };
    m_board.getRightButton()->addTouchEventListener(close);
    m_board.getCloseCross()->addTouchEventListener(close);
    setItemInfo();
    writeLabels();
    return true;
}

// Builds plus or minus from one body. The first callback makes a single step and tells whether it
// succeeded, the second runs for the repeats of a held button, after 0.5 seconds and then every
// 0.01. Each direction has its own repeat name so that the two are kept apart.
C_Button* PopupGrocerySell::holdButton(const char* image, float x, bool plus) {
    C_Button* b = C_Button::create(image, "", "", eng::ui::TextureResType::PLIST);
    b->setPosition(x, 40);
    C_POPUP_PARTS::holdToRepeat(
        b, this, plus ? kAddRepeat : kMinRepeat, [this, plus] { return plus ? addStep() : minStep(); },
        [this, plus](float dt) { plus ? autoAddSellCount(dt) : autoMinSellCount(dt); }, kRepeatDelay, kRepeatInterval);
    m_board.getBoard()->addChild(b);
    return b;
}

void PopupGrocerySell::setItemInfo() {
    eng::Node* board = m_board.getBoard();
    eng::Label* caption = C_ITEM_PANEL::label(sdm()->getTextData("TEXT_CRAFT_21"), 2, eng::Color3B(166, 161, 139));
    caption->setAlignment(eng::TextHAlignment::LEFT);
    caption->setAnchorPoint(eng::Vec2(0, 0.5f));
    caption->setPosition(10, 40);
    board->addChild(caption);
    m_pMinus = holdButton("03_Lobby_minus.png", 45, false);
    m_pMinus->setName("sale_minus");
    m_pCountLabel = C_ITEM_PANEL::label("0", 2, eng::Color3B(255, 210, 86));
    m_pCountLabel->setPosition(63, 40);
    board->addChild(m_pCountLabel);
    m_pPlus = holdButton("03_Lobby_plus.png", 81, true);
    m_pPlus->setName("sale_plus");

    C_DATA_MANAGER* dm = sdm();
    m_pSelector = C_Button::create("06_inventory_index_square_select.png", "", "", eng::ui::TextureResType::PLIST);
    m_pSelector->setScale(0.75f);
    m_pSelector->setPosition(63, 53);
    m_pSelectorLabel = eng::Label::createWithTTF("1", dm->getFontList(), dm->getFontSize()[3]);
    m_pSelectorLabel->enableOutline(eng::Color4B::BLACK, 1);
    m_pSelectorLabel->setPosition(m_pSelector->getContentSize().width / 2, m_pSelector->getContentSize().height / 2 - 1);
    m_pSelector->addChild(m_pSelectorLabel);
    m_pSelector->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) setOpenSellGradeList();
    });
    board->addChild(m_pSelector);
    // The list grows upwards from the selector: the entries sit at y 53, 67, 81 and 95, the first
    // at the selector's own position. They are created hidden and only shown while a step is being
    // picked.
    for (int i = 0; i < 4; ++i) {
        C_Button* entry = C_Button::create("06_inventory_index_square.png", "", "", eng::ui::TextureResType::PLIST);
        entry->setScale(0.75f);
        entry->setPosition(63, 53 + 14.0f * i);
        eng::Label* l = eng::Label::createWithTTF(m_stepTexts[i], dm->getFontList(), 8);
        l->enableOutline(eng::Color4B::BLACK, 1);
        l->setPosition(entry->getContentSize().width / 2, entry->getContentSize().height / 2 - 1);
        entry->addChild(l);
        // i is captured by value because the handler runs long after the loop has ended.
        entry->addTouchEventListener([this, i](eng::Ref*, eng::ui::TouchEventType t) {
            if (t == eng::ui::TouchEventType::ENDED) setStep(i);
        });
        entry->setVisible(false);
        board->addChild(entry);
        m_entries[i] = entry;
    }
}

// The one place where m_dGold follows m_dCount, so every change of the count must end here or the
// sale would pay for an old count. With a unit price of 50 and a count of 12 it becomes 600.
void PopupGrocerySell::writeLabels() {
    m_dGold = C_MATERIAL_BOARD::unitPrice(material()) * m_dCount;
    if (m_pCountLabel) m_pCountLabel->setString(eng::stringFormat("%.0f", m_dCount));
    m_board.setPrice(C_ITEM_TEXTS::amount(m_dGold));
}

// Shows the message on the main scene's layer, centred on the window, rather than on this popup.
void PopupGrocerySell::refuse(const char* key) {
    eng::Node* layer = sdm()->getMainSceneLayer();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    sdm()->setSimplePopup(layer, eng::Vec2(win.width / 2, win.height / 2), 200, 40, sdm()->getTextData(key), 0.5f, 9, 0);
}

// A step that would pass the stock is refused whole, not cut down to fit: with 250 in stock, a
// count of 200 and a step of 100, 300 is too many and the count stays 200. Reaching the stock
// exactly is allowed.
bool PopupGrocerySell::addStep() {
    if (m_dCount + m_dStep > sdm()->getGroceryValue(material())) {
        refuse("TEXT_POP_POTION_26");
        return false;
    }
    m_dCount += m_dStep;
    writeLabels();
    return true;
}

// The mirror of addStep() with 0 as the limit: a count of 10 less a step of 10 gives 0 and passes,
// while 5 less 10 is refused and stays 5.
bool PopupGrocerySell::minStep() {
    if (m_dCount - m_dStep < 0) {
        refuse("TEXT_POP_POTION_27");
        return false;
    }
    m_dCount -= m_dStep;
    writeLabels();
    return true;
}

// Passes on whether the step succeeded, together with the repeat name. The name must be the one
// holdButton() gave the plus button, as it tells which repeat the result belongs to.
void PopupGrocerySell::autoAddSellCount(float) { C_POPUP_PARTS::repeatStepped(addStep(), this, kAddRepeat); }

void PopupGrocerySell::autoMinSellCount(float) { C_POPUP_PARTS::repeatStepped(minStep(), this, kMinRepeat); }

void PopupGrocerySell::setOpenSellGradeList() {
    for (C_Button* e : m_entries) e->setVisible(true);
}

void PopupGrocerySell::setCloseSellGradeList() {
    for (C_Button* e : m_entries) e->setVisible(false);
}

// entry must be 0 to 3, as it indexes kSteps unchecked; entry 2 gives a step of 100. The count is
// left alone, so a count of 7 goes on to 107 with the next plus.
void PopupGrocerySell::setStep(int entry) {
    setCloseSellGradeList();
    m_dStep = kSteps[entry];
    m_pSelectorLabel->setString(eng::stringFormat("%.0f", m_dStep));
}

// Stock and gold are written before onCallBackFunc(), because the opener reacts to the report by
// closing this popup and the gold has to be in place by then. The count is passed negated since
// the stock is changed by a difference, not set to a total.
void PopupGrocerySell::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    if (auto* n = dynamic_cast<eng::Node*>(sender)) setTagNum(n->getTag());
    if (getTagNum() == 203) {
        sdm()->setGroceryValue(material(), -m_dCount);
        sdm()->setGrocerySellAllGold(m_dGold);
    }
    onCallBackFunc();
}

// Leaves without a report, so the chosen count is simply dropped and the opener stays as it was.
void PopupGrocerySell::closeSelf() {
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
}

/*
 * Runs a purchase popup from a Spec of texts, pictures and limits, leaving price, affordability,
 * owned text and the purchase itself to the derived class. onInit builds the board and ends in
 * setItemInfo, which creates the cost and count labels before writing them. Each accepted step
 * changes m_dCount and rewrites count and price from it, so m_dPrice always belongs to the count
 * shown. Confirming tests the currency, purchases, shows the toast and reports to the opener, in
 * that order.
 */
#include "screens/shop/PopupCountSelector.h"

#include "engine/core/Log.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Director.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_FONT_SLOT.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
constexpr const char* kAddRepeat = "selector_add_repeat";
constexpr const char* kMinRepeat = "selector_min_repeat";
const eng::Color3B kCaption(166, 161, 139);
}  // namespace

std::string PopupCountSelector::grouped(double v) {
    // The value is rounded to a whole number before the separators go in: 1234567 becomes
    // "1,234,567".
    std::string s = eng::stringFormat("%.0f", v);
    return C_STATIC_CLASS::init()->insert_separator(s, ',', 3);
}

eng::Vec2 PopupCountSelector::centre() const {
    const eng::Size s = m_pBackground->getContentSize();
    return {s.width / 2, s.height / 2};
}

eng::Label* PopupCountSelector::addLabel(const std::string& text, int slot, const eng::Vec2& at,
                                         const eng::Color3B& colour) {
    return C_FONT_SLOT::outlinedAt(m_pBackground, text, slot, at, colour);
}

bool PopupCountSelector::onInit() {
    // The count has to be set before setItemInfo below, which writes it and prices it.
    m_dCount = m_spec.start;
    setName(m_spec.name);
    C_DATA_MANAGER* dm = sdm();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pBackground = eng::Scale9Sprite::createWithSpriteFrameName("06_inventory_item_popup_square.png");
    m_pBackground->setPreferredSize(kBoardSize);
    m_pBackground->setPosition(win.width / 2, win.height / 2 + 24);
    m_pBackground->setName("selector_board");
    addChild(m_pBackground);
    const eng::Size s = m_pBackground->getContentSize();
    const float w = s.width, h = s.height;
    addLabel(dm->getTextData(m_spec.title), 4, {w / 2, h - 15}, kCaption);

    C_Button* close = C_Button::create("12_map_exit.png", "", "", eng::ui::TextureResType::PLIST);
    close->setPosition(w - 18, h - 24);
    close->setName("selector_close");
    C_POPUP_PARTS::onRelease(close, [this] { closeSelf(); });
    m_pBackground->addChild(close, 3);

    m_pIcon = eng::Sprite::createWithSpriteFrameName(m_spec.icon);
    m_pIcon->setScale(m_spec.iconScale);
    m_pIcon->setPosition(w / 2 + 0.5f, h / 2 + 15);
    m_pBackground->addChild(m_pIcon, 1);
    // Built once from what the store holds now; a purchase does not change it.
    m_pOwnedLabel = eng::Label::createWithBMFont("fonts/font.fnt", ownedText());
    m_pOwnedLabel->setPosition(w / 2, h / 2 - 9);
    m_pBackground->addChild(m_pOwnedLabel, 2);

    m_pConfirm = C_Button::create(m_spec.confirmImage, "", "", eng::ui::TextureResType::PLIST);
    m_pConfirm->setPosition(w / 2 - 30, m_fButtonY);
    // The tag is what the handler compares with to recognise a confirm press, and also what the
    // opener gets as the answer.
    m_pConfirm->setTag(m_spec.confirmTag);
    m_pConfirm->setName("selector_confirm");
    m_pConfirm->addTouchEventListener(
        [this](eng::Ref* sender, eng::ui::TouchEventType t) { onBtnClickCallbackFnc(sender, t); });
    C_FONT_SLOT::centred(m_pConfirm, dm->getTextData(m_spec.confirmLabel), 2, true);
    m_pBackground->addChild(m_pConfirm, 2);

    m_pCancel = C_Button::create("button_short_off.png", "", "", eng::ui::TextureResType::PLIST);
    m_pCancel->setPosition(w / 2 + 30, m_fButtonY);
    m_pCancel->setName("selector_cancel");
    C_FONT_SLOT::centred(m_pCancel, dm->getTextData("TEXT_POP_PACKAGE_58"), 2, true);
    C_POPUP_PARTS::onRelease(m_pCancel, [this] { closeSelf(); });
    m_pBackground->addChild(m_pCancel, 2);

    // Comes after the board is in place, because the labels and rows are added to m_pBackground
    // and positioned from its size.
    setItemInfo();
    dm->setPopupAnimation(m_pBackground);
    return true;
}

void PopupCountSelector::setItemInfo() {
    C_DATA_MANAGER* dm = sdm();
    const eng::Vec2 c = centre();
    // The order matches the Spec's descriptions: top left, top right, bottom left, bottom right.
    // On the 264 by 170 board the centre is (132, 85), which puts the first line at (59, 133) and
    // the last at (205, 100).
    const eng::Vec2 at[4] = {{c.x - 73, c.y + 48}, {c.x + 73, c.y + 48}, {c.x - 73, c.y + 15}, {c.x + 73, c.y + 15}};
    for (int i = 0; i < 4; ++i) addLabel(dm->getTextData(m_spec.descriptions[i]), 1, at[i], kCaption);
    // The rows are built before the two writes, which skip a label that is still null and would
    // leave it empty. The call is virtual, so a derived popup can lay out other rows here.
    buildCostRows();
    writeCount(true);
    writeCosts(true);
}

void PopupCountSelector::buildCostRows() {
    C_DATA_MANAGER* dm = sdm();
    const eng::Vec2 c = centre();
    const float y = c.y - 32.5f;
    eng::Sprite* bar = eng::Sprite::createWithSpriteFrameName("04_character_skill_index_02.png");
    bar->setPosition(c.x + 76, y);
    m_pBackground->addChild(bar, 1);
    const eng::Size b = bar->getContentSize();
    eng::Sprite* dia = eng::Sprite::createWithSpriteFrameName("popup_top_diamond.png");
    dia->setScale(0.5f);
    dia->setPosition(12, b.height / 2);
    bar->addChild(dia);
    eng::Label* caption = addLabel(dm->getTextData("TEXT_POP_PACKAGE_75"), 2, {c.x + 76 - b.width / 2 - 2, y});
    // The right edge is the anchor, so the caption ends 2 units left of the bar however long its
    // translation is.
    caption->setAnchorPoint({1, 0.5f});
    m_pPriceLabel = addLabel("", 2, {c.x + 76 + 32, y});
    m_pPriceLabel->setAnchorPoint({1, 0.5f});

    eng::Label* count = addLabel(dm->getTextData("TEXT_POP_PACKAGE_74"), 2, {c.x - 110, y});
    count->setAnchorPoint({0, 0.5f});
    m_pMinus = holdButton("potion_minus.png", {c.x - 75, y}, false);
    m_pCountLabel = addLabel("", 2, {c.x - 50, y});
    m_pPlus = holdButton("potion_plus.png", {c.x - 25, y}, true);
}

C_Button* PopupCountSelector::holdButton(const char* image, const eng::Vec2& at, bool plus) {
    C_Button* b = C_Button::create(image, "", "", eng::ui::TextureResType::PLIST);
    b->setScale(0.6f);
    b->setPosition(at);
    b->setName(plus ? "selector_plus" : "selector_minus");
    // The first function makes a single step and tells whether it succeeded; the second is the
    // repeat, every 0.01 s after a hold of 0.5 s. Plus and minus use separate schedule keys, so
    // one can be stopped without the other.
    C_POPUP_PARTS::holdToRepeat(
        b, this, plus ? kAddRepeat : kMinRepeat, [this, plus] { return plus ? addStep() : minStep(); },
        [this, plus](float dt) { plus ? autoAddSellCount(dt) : autoMinSellCount(dt); }, kRepeatDelay, kRepeatInterval);
    m_pBackground->addChild(b, 2);
    return b;
}

void PopupCountSelector::writeCount(bool built) {
    if (!m_pCountLabel) return;
    if (m_spec.integerCount)
        m_pCountLabel->setString(eng::stringFormat("%d", static_cast<int>(m_dCount)));
    else
        m_pCountLabel->setString(built ? grouped(m_dCount) : eng::stringFormat("%.0f", m_dCount));
}

void PopupCountSelector::writeCosts(bool) {
    // The price is worked out afresh from the whole count, not added up step by step, so priceOf
    // need not be linear.
    m_dPrice = priceOf(m_dCount);
    if (m_pPriceLabel) m_pPriceLabel->setString(grouped(m_dPrice));
}

void PopupCountSelector::toast(const std::string& text, float w, float h, float stay, float fontSize) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    sdm()->setSimplePopup(sdm()->getMainSceneLayer(), {win.width / 2, win.height / 2}, w, h, text, stay, fontSize, 0);
}

bool PopupCountSelector::addStep() {
    // The test is made on the count after the step, so the maximum can be reached but not passed,
    // and a remainder smaller than a step is not offered. With start 100, step 100 and maximum
    // 250, the count stops at 200.
    if (m_dCount + m_spec.step > m_spec.maximum) {
        toast(sdm()->getTextData("TEXT_POP_ITEM_78"), 200, 40, 0.5f, 9);
        return false;
    }
    m_dCount += m_spec.step;
    writeCount(false);
    writeCosts(false);
    return true;
}

bool PopupCountSelector::minStep() {
    // The starting count is also the minimum: with start 1 and step 1, a press at 1 would give 0
    // and is refused, leaving count and price as they were.
    if (m_dCount - m_spec.step < m_spec.start) {
        toast(sdm()->getTextData("TEXT_POP_ITEM_77"), 200, 40, 0.5f, 9);
        return false;
    }
    m_dCount -= m_spec.step;
    writeCount(false);
    writeCosts(false);
    return true;
}

// The step's result goes to the helper with this repeat's own key, so a refused step can be told
// apart from one that moved the count.
void PopupCountSelector::autoAddSellCount(float) { C_POPUP_PARTS::repeatStepped(addStep(), this, kAddRepeat); }

void PopupCountSelector::autoMinSellCount(float) { C_POPUP_PARTS::repeatStepped(minStep(), this, kMinRepeat); }

void PopupCountSelector::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    // The sender's tag is stored before the comparison, so it is also the popup's tag number when
    // onCallBackFunc reports at the end.
    if (auto* n = dynamic_cast<eng::Node*>(sender)) setTagNum(n->getTag());
    if (getTagNum() != m_spec.confirmTag) return;
    C_DATA_MANAGER* dm = sdm();
    // The currency is tested before anything is spent; when it falls short, the popup closes
    // itself and the opener gets no report.
    if (!canAfford()) {
        toast(dm->getTextData(m_spec.shortKey), 200, 50, 2.0f, 9);
        closeSelf();
        return;
    }
    purchase();
    const std::string text = m_spec.integerCount
                                 ? C_TEXT_FORMAT::format(dm->getTextData(m_spec.successKey), {static_cast<int>(m_dCount)})
                                 : C_TEXT_FORMAT::format(dm->getTextData(m_spec.successKey), {m_dCount});
    eng::Node* layer = dm->getMainSceneLayer();
    // Without a main layer the window size serves to centre the toast.
    const eng::Size s = layer ? layer->getContentSize() : eng::Director::getInstance()->getWinSize();
    dm->setSimplePopup(layer, {s.width / 2, s.height / 2}, 200, 40, text, 1.5f, 8, 0);
    // The report comes last because the opener may delete this popup in response; no member may be
    // used after it.
    onCallBackFunc();
}

void PopupCountSelector::popCallback_Sell(eng::Ref* sender) { answerConfirmation(sender, m_spec.confirmTag); }

void PopupCountSelector::closeSelf() {
    // Both repeats are stopped before the popup is handed over for deletion, so a button still
    // held cannot step a closing popup. Stopping them here covers each caller: the close button,
    // cancel and a purchase that cannot be paid.
    unschedule(kAddRepeat);
    unschedule(kMinRepeat);
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
}

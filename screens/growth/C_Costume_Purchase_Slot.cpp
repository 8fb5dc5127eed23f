/*
 * Builds the row of one paid costume and runs its wearing, upgrading, preview and purchase. The
 * store holds the state; the row keeps the costume number, the stat name and its nodes, and
 * redraws through refreshLabels and setBtn. Buying is indirect: onBuy just asks for confirmation,
 * and updateTime, scheduled while the costume is unpaid, finds the payment in the store and turns
 * the row into an owned one. Wearing and upgrading write to the store at once.
 */
#include "screens/growth/C_Costume_Purchase_Slot.h"

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_COSTUME_MGR.h"
#include "screens/growth/C_COSTUME_PURCHASE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_FONT_SLOT.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

namespace {
const auto kFrame = eng::ui::TextureResType::PLIST;
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }

C_Button* button(eng::Node* parent, const char* frame, const eng::Vec2& at, const char* name) {
    C_Button* b = C_Button::create(frame, "", "", kFrame);
    b->setPosition(at);
    b->setName(name);
    parent->addChild(b);
    return b;
}

// An icon 14 left of the button's centre and an amount whose right edge is 18 right of it.
eng::Label* priceOn(C_Button* b, const char* icon, float dy) {
    const eng::Vec2 c(b->getContentSize().width / 2, b->getContentSize().height / 2);
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(icon);
    s->setPosition(c + eng::Vec2(-14, 0));
    b->addChild(s);
    eng::Label* l = C_FONT_SLOT::outlined("", 2);
    // Anchored at its right edge, so a longer amount grows to the left, towards the icon, and not
    // past the button's edge.
    l->setAnchorPoint(eng::Vec2(1, 0.5f));
    l->setPosition(c + eng::Vec2(18, dy));
    b->addChild(l);
    return l;
}

void onEnded(C_Button* b, std::function<void()> fn) {
    // The listener holds its own copy of fn, so the caller's function object may go away; presses,
    // moves and cancels are ignored.
    b->addTouchEventListener([fn](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) fn();
    });
}
}  // namespace

C_Costume_Purchase_Slot* C_Costume_Purchase_Slot::create() { return eng::createWithInit<C_Costume_Purchase_Slot>(); }

eng::Node* C_Costume_Purchase_Slot::goldEffectHost() const { return m_pRoot; }

namespace {
enum class Effect { Points, Whole, Percent };
// Compares the exact text of the name, case included; a name not listed here counts as a
// percentage.
Effect effectKind(const std::string& statName) {
    if (statName == "HP" || statName == "MP") return Effect::Points;
    if (statName == "ATK_MAX" || statName == "ATK_MIN" || statName == "M_ATK" || statName == "WEIGHT") return Effect::Whole;
    return Effect::Percent;
}
}  // namespace

// The same three formats are written out again in effectText, so a change to one belongs in both.
std::string C_Costume_Purchase_Slot::effectFormat(const std::string& statName) {
    switch (effectKind(statName)) {
        case Effect::Points: return "%s : %.0fp";
        case Effect::Whole: return "%s : %.0f";
        case Effect::Percent: break;
    }
    return "%s : %.2f%%";
}

// "HP" with 120 gives "HP : 120p", "WEIGHT" with 35 gives "WEIGHT : 35", and a name outside the
// lists with 2.5 ends in "2.50%".
std::string C_Costume_Purchase_Slot::effectText(const std::string& statName, double value) {
    switch (effectKind(statName)) {
        case Effect::Points: return eng::stringFormat("%s : %.0fp", statName.c_str(), value);
        case Effect::Whole: return eng::stringFormat("%s : %.0f", statName.c_str(), value);
        case Effect::Percent: break;
    }
    return eng::stringFormat("%s : %.2f%%", statName.c_str(), value);
}

// Call once per row: it adds nodes without removing earlier ones, and the other methods rely on
// the number, name and labels set here.
void C_Costume_Purchase_Slot::setSlot(int costume) {
    C_DATA_MANAGER* dm = sdm();
    m_nNum = costume;
    // Costumes count from 0 while the text keys start at 47: costume 3 reads TEXT_POP_COSTUME_50.
    m_statName = dm->getTextData(eng::stringFormat("TEXT_POP_COSTUME_%d", costume + 47));

    m_pRoot = eng::ui::ImageView::create("popup_back_a.png", kFrame);
    m_pRoot->setName("costume_purchase_row");
    addChild(m_pRoot);
    const eng::Size r = m_pRoot->getContentSize();

    // Picture files count from 1, so costume 0 uses pay_transform_01.png.
    m_pIcon = C_Button::create(eng::stringFormat("pay_transform_%02d.png", costume + 1), "", "", kFrame);
    m_pIcon->setName("costume_purchase_icon");
    m_pIcon->setPosition(1 + m_pIcon->getContentSize().width / 2, r.height / 2);
    m_pRoot->addChild(m_pIcon);
    onEnded(m_pIcon, [this] { onWear(); });

    m_pBadge = eng::Sprite::createWithSpriteFrameName("potion_number.png");
    m_pBadge->setName("costume_purchase_worn");
    m_pBadge->setPosition(14, r.height - 8);
    m_pRoot->addChild(m_pBadge);
    C_FONT_SLOT::centred(m_pBadge, dm->getTextData("TEXT_MAIN_89"), 2, true, eng::Vec2(-3, 0));
    // Both tests are needed, because the worn number is shared with the skins: number 2 means this
    // costume just when the purchase flag is set as well.
    m_pBadge->setVisible(dm->getIsSelectPurchaseCostume() && dm->getCostumeSelectedNum(0) == costume);

    const eng::Size is = m_pIcon->getContentSize();
    eng::Sprite* bar = eng::Sprite::createWithSpriteFrameName("popup_name_bar.png");
    bar->setPosition(is.width / 2, is.height / 2 - 18);
    m_pIcon->addChild(bar);
    m_pLevel = C_FONT_SLOT::centred(bar, "", 2, true, eng::Vec2(0, -1));

    eng::Sprite* back = eng::Sprite::createWithSpriteFrameName("popup_back_bg.png");
    back->setPosition(r.width / 2 - 5, 8);
    m_pRoot->addChild(back);
    m_pEffect = C_FONT_SLOT::outlined("", 2);
    m_pEffect->setAnchorPoint(eng::Vec2(0, 0.5f));
    m_pEffect->setPosition(r.width / 2 - 54, 8);
    m_pRoot->addChild(m_pEffect);

    m_pUpgrade = button(m_pRoot, "popup_btn_on.png", eng::Vec2(r.width / 2 + 81, r.height / 2), "costume_upgrade");
    m_pCost = priceOn(m_pUpgrade, "03_Lobby_gold.png", -1);
    onEnded(m_pUpgrade, [this] { onUpgrade(); });

    m_pLevelUp = makeRowLevelUpSkeleton(m_pIcon);

    m_pPreview = button(m_pRoot, "button_short_off.png", eng::Vec2(r.width / 2 + 34, r.height / 2 + 12), "costume_preview");
    m_pPreview->setScaleX(0.65f);
    m_pPreview->setScaleY(0.75f);
    C_FONT_SLOT::centred(m_pPreview, dm->getTextData("TEXT_MAIN_142"), 3, true);
    onEnded(m_pPreview, [this] { onPreview(); });

    // Placed exactly where the upgrade button is; setBtn passes both to showOwnedButtons with the
    // ownership, so they are not meant to show together.
    m_pBuy = button(m_pRoot, "popup_btn_on_blue.png", eng::Vec2(r.width / 2 + 81, r.height / 2), "costume_buy");
    m_pPrice = priceOn(m_pBuy, "popup_diamond.png", 0);
    // Written once, here; refreshLabels rewrites the effect, upgrade cost and level, which change
    // as the costume is raised.
    m_pPrice->setString(dm->setBigNum1(dm->getPurchaseCostumePrice(costume)));
    onEnded(m_pBuy, [this] { onBuy(); });

    refreshLabels();
    setBtn();
    // A costume already paid for needs no watching. The key is the one updateTime uses to stop the
    // timer.
    if (!dm->getPurchaseCostumeIsPayment(costume)) schedule([this](float dt) { updateTime(dt); }, "updateTime", 1.0f);
}

void C_Costume_Purchase_Slot::refreshLabels() {
    C_DATA_MANAGER* dm = sdm();
    m_pEffect->setString(effectText(m_statName, dm->getPurchaseCostumeEffectValue(m_nNum)));
    m_pCost->setString(dm->setBigNum1(dm->getPurchaseCostumeUpgradeCost(m_nNum)));
    m_pLevel->setString(eng::stringFormat("Lv.%03d", dm->getPurchaseCostumeLv(m_nNum)));
}

void C_Costume_Purchase_Slot::setBtn() {
    C_DATA_MANAGER* dm = sdm();
    if (!dm || !m_pIcon) return;
    const bool owned = dm->getPurchaseCostumeIsPayment(m_nNum);
    // This is what keeps an unowned costume from being worn: onWear does not check ownership
    // itself.
    m_pIcon->setTouchEnabled(owned);
    m_pIcon->setOpacity(owned ? 255 : 100);
    showOwnedButtons(m_pUpgrade, m_pBuy, owned);
}

void C_Costume_Purchase_Slot::updateTime(float) {
    C_DATA_MANAGER* dm = sdm();
    // Does nothing until the store reports the payment, then runs once through to the unschedule
    // at the end.
    if (!dm || !dm->getPurchaseCostumeIsPayment(m_nNum)) return;
    // Battery saving drops just the particle burst; the level-up effect and the redraw below still
    // happen.
    if (!dm->getIsBatterySaving()) {
        if (eng::ParticleSystem* p = eng::ParticleSystem::create("images/effects/level_up.plist")) {
            p->setScale(0.15f);
            // The finished burst removes itself, so it does not stay on the icon as a child.
            p->setAutoRemoveOnFinish(true);
            p->setPosition(m_pIcon->getContentSize().width / 2, m_pIcon->getContentSize().height / 2);
            m_pIcon->addChild(p);
        }
    }
    setLevelupEffect();
    setBtn();
    refreshLabels();
    unschedule("updateTime");
}

void C_Costume_Purchase_Slot::setLevelupEffect() {
    playOnce(m_pLevelUp, "idle", 1);
    showLevelUpLabel(m_pIcon);
}

void C_Costume_Purchase_Slot::onWear() {
    C_DATA_MANAGER* dm = sdm();
    C_COSTUME_MGR* costumes = C_COSTUME_MGR::init();
    // Handled apart from the number test below. With skin 2 worn, a tap on paid costume 2 finds
    // equal numbers, and that test alone would return without putting it on.
    if (!dm->getIsSelectPurchaseCostume()) {
        showBoxOnLayerCentre("TEXT_MAIN_105", 200, 40, 8, 1);
        dm->setCostumeSelectedNum(0, m_nNum);
        costumes->selectCostumePurchase(m_nNum);
        dm->setCostumeChanged(true);
        dm->setIsSelectPurchaseCostume(true);
    }
    // One worn number serves skins and paid costumes; the first wear falls through to here and
    // shows its notice a second time.
    showBoxOnLayerCentre("TEXT_MAIN_105", 200, 40, 8, 1);
    // Ends the first wear, whose number was stored above, and a tap on the costume already worn;
    // past here one paid costume replaces another.
    if (dm->getCostumeSelectedNum(0) == m_nNum) return;
    dm->setCostumeSelectedNum(0, m_nNum);
    costumes->selectCostumePurchase(m_nNum);
    dm->setCostumeChanged(true);
}

void C_Costume_Purchase_Slot::onUpgrade() {
    C_DATA_MANAGER* dm = sdm();
    // Level 199 is the last: 198 can still be raised once, and at 199 the box appears before gold
    // is touched.
    if (dm->getPurchaseCostumeLv(m_nNum) > 198) {
        showBox("TEXT_MAIN_82", 200, 50, 9, 2);
        return;
    }
    const double cost = dm->getPurchaseCostumeUpgradeCost(m_nNum);
    // Payment comes before the level changes, so a refusal leaves the costume as it was.
    if (!payGold(cost)) return;
    dm->upgradePurchaseCostumeLv(m_nNum, 1);
    // Read again after the raise, so the button now shows the price of the following level, not
    // the one just paid.
    m_pCost->setString(dm->setBigNum1(dm->getPurchaseCostumeUpgradeCost(m_nNum)));
    m_pLevel->setString(eng::stringFormat("Lv.%03d", dm->getPurchaseCostumeLv(m_nNum)));
    eng::log("Costume slot num = %d", m_nNum);
    m_pEffect->setString(effectText(m_statName, dm->getPurchaseCostumeEffectValue(m_nNum)));
    // Follows the stored raise, so stats worked out from here on can take in the new level.
    dm->setStateAll(dm->getCharacterType());
    dm->setStatChange(true);
    setLevelupEffect();
}

void C_Costume_Purchase_Slot::onPreview() {
    C_DATA_MANAGER* dm = sdm();
    // Type and costume are stored before the popup is created, as createPopup receives neither.
    // Ownership is not asked, so an unpaid costume can be previewed.
    dm->setCostumePreviewType(1);
    dm->setPreviewSelectCostume(m_nNum);
    if (Custom_Pop* preview = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_COSTUME_PREVIEW))
        preview->showPopup(dm->getBgLayer());
}

void C_Costume_Purchase_Slot::onBuy() {
    C_DATA_MANAGER* dm = sdm();
    // Exactly enough is enough: 500 diamonds pass for a price of 500, while 499 bring up the
    // notice.
    if (dm->getDia() < dm->getPurchaseCostumePrice(m_nNum)) {
        showBoxOnLayerCentre("TEXT_MAIN_43", 200, 40, 8, 1);
        return;
    }
    // No diamonds are taken here. The answer goes to the layer and not to this row, which learns
    // of the purchase through updateTime.
    C_COSTUME_PURCHASE::confirm(m_nNum, getLayer());
}

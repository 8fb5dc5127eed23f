/*
 * Builds a pet cell and carries out buying, raising and previewing a pet. setSlot makes the nodes,
 * then refreshLevel fills the texts and setBtn picks the upgrade or the buy button by ownership.
 * Buying is split in time: onBuy only checks the diamonds and opens a confirmation box, and the
 * cell learns of the purchase from a one-second check that ends once the pet is owned. price, buy,
 * levelUp and confirmPurchase take a pet number and touch no cell, so they can serve other screens
 * as well.
 */
#include "screens/growth/C_Pet_Slot.h"

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/PopupPet.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/PopupOk.h"

namespace {
const auto kFrame = eng::ui::TextureResType::PLIST;
constexpr const char* kBackground = "14_pet_sample_box_02.png";
constexpr int kPets = 21;  // the pets the store keeps
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }

C_Button* button(eng::Node* parent, const std::string& frame, const eng::Vec2& at, const char* name) {
    C_Button* b = C_Button::create(frame, "", "", kFrame);
    // If the frame yields no button, an empty one takes its place, so the callers can attach
    // handlers and children without a null check.
    if (!b) b = C_Button::create();
    b->setName(name);
    b->setPosition(at);
    parent->addChild(b);
    return b;
}

// The four labels of the cell: font slot 2 with its x-scale, a black outline.
eng::Label* cellLabel(eng::Node* parent, const eng::Vec2& at, const eng::Color3B& colour, const eng::Vec2& anchor,
                      const char* name) {
    eng::Label* l = C_SCREEN_PARTS::addLabel(parent, "", 2, at, colour);
    l->setAnchorPoint(anchor);
    l->setName(name);
    return l;
}

// A currency icon 20 left of the button's centre and an amount whose right edge is 22 right of it.
eng::Label* amountOn(C_Button* b, const char* icon, const char* name) {
    const eng::Size s = b->getContentSize();
    // A missing icon is skipped and the amount is still made, because setSlot and refreshLevel
    // write to that label unchecked.
    if (eng::Sprite* i = C_SCREEN_PARTS::addSprite(b, icon, eng::Vec2(s.width / 2 - 20, s.height / 2))) i->setScale(0.5f);
    return cellLabel(b, eng::Vec2(s.width / 2 + 22, s.height / 2 - 1), eng::Color3B::WHITE, eng::Vec2(1, 0.5f), name);
}

// `base` names both files, the .json and the .atlas, and setLevelupEffect plays an animation of
// the same name. The skeleton stays hidden until playOnce shows it.
eng::SkeletonNode* effect(eng::Node* host, const char* base, float scale, const char* name) {
    const std::string path = std::string("ui/spine/ui_effect/") + base;
    eng::SkeletonNode* s = eng::SkeletonNode::createWithFiles(path + ".json", path + ".atlas");
    s->setScale(scale);
    s->setTimeScale(1);
    s->setVisible(false);
    s->setName(name);
    const eng::Size hs = host->getContentSize();
    s->setPosition(hs.width / 2, hs.height / 2);
    host->addChild(s, 3);
    return s;
}
}  // namespace

C_Pet_Slot* C_Pet_Slot::create() { return eng::createWithInit<C_Pet_Slot>(); }

eng::Node* C_Pet_Slot::goldEffectHost() const { return m_pBack; }

void C_Pet_Slot::setSlot(int n) {
    C_DATA_MANAGER* dm = sdm();
    m_nNum = n;

    // Added before the visible background and with the same frame, so it lies beneath it and
    // covers the same area. The upgrade and buy buttons on top take their own touches, and the
    // rest of the cell leads to the preview.
    m_pTouch = button(this, kBackground, eng::Vec2::ZERO, "pet_touch");
    // Fully transparent but still visible to the engine, so it keeps receiving touches, which
    // setVisible(false) would end.
    m_pTouch->setOpacity(0);
    C_SCREEN_PARTS::onEnded(m_pTouch, [this] { onPreview(); });

    m_pBack = eng::ui::ImageView::create(kBackground, kFrame);
    m_pBack->setName("pet_back");
    addChild(m_pBack);
    const eng::Size s = m_pBack->getContentSize();

    m_pFrame = C_SCREEN_PARTS::addSprite(m_pBack, "06_inventory_inventory_suqare_02.png",
                                         eng::Vec2(s.width / 2 - 77, s.height / 2));
    const eng::Size f = m_pFrame->getContentSize();
    // Pets count from 0 and their pictures from 1: pet 0 uses "14_pet_portrait_01.png".
    m_pPortrait = button(m_pFrame, eng::stringFormat("14_pet_portrait_%02d.png", n + 1), eng::Vec2(f.width / 2, f.height / 2),
                         "pet_portrait");
    m_pPortrait->setTouchEnabled(false);
    C_SCREEN_PARTS::onEnded(m_pPortrait, [this] { onPortraitSelect(); });

    m_pEquip = C_SCREEN_PARTS::addSprite(m_pFrame, "06_inventory_equip.png", eng::Vec2(f.width / 2, f.height / 2), 1);
    m_pEquip->setName("pet_equipped");
    m_pHighlight = C_SCREEN_PARTS::addSprite(m_pBack, "14_pet_sample_box_02_select.png", eng::Vec2(s.width / 2, s.height / 2));
    m_pHighlight->setName("pet_highlight");
    setEquip(dm->getPetSelectBtn(n));

    m_pLevel = cellLabel(m_pFrame, eng::Vec2(f.width / 2, f.height / 2 - 14), eng::Color3B(200, 200, 200),
                         eng::Vec2(0.5f, 0.5f), "pet_level");
    m_pAttack = cellLabel(m_pBack, eng::Vec2(s.width / 2 - 51, s.height / 2 - 13), eng::Color3B(255, 210, 150),
                          eng::Vec2(0, 0.5f), "pet_attack");

    m_pUpgrade = button(m_pBack, "06_inventory_btn_upgrade.png", eng::Vec2(s.width / 2 + 63, s.height / 2), "pet_upgrade");
    m_pCost = amountOn(m_pUpgrade, "03_Lobby_mana_stone.png", "pet_cost");
    C_SCREEN_PARTS::onEnded(m_pUpgrade, [this] { onLevelUp(); });

    m_pBuy = button(m_pBack, "06_inventory_btn_equip_on.png", eng::Vec2(s.width / 2 + 63, s.height / 2), "pet_buy");
    m_pPrice = amountOn(m_pBuy, "03_Lobby_diamond.png", "pet_price");
    // The diamond price does not depend on the level, so it is written once here, while the mana
    // stone cost is rewritten by refreshLevel.
    m_pPrice->setString(dm->setBigNum1(price(n)));
    C_SCREEN_PARTS::onEnded(m_pBuy, [this] { onBuy(); });

    m_pEffect1 = effect(m_pBack, "Ui_effect_05", 0.48f, "pet_effect_1");
    m_pEffect2 = effect(m_pPortrait, "Ui_effect_02", 0.1f, "pet_effect_2");

    // Both calls need the labels and buttons made above, so they stay at the end of the build.
    refreshLevel();
    setBtn();
    // A pet that is already owned needs no check. The key "updateTime" must match the one in
    // unschedule, or the check would go on after the purchase.
    if (!dm->getPetisPayment(n)) schedule([this](float dt) { updateTime(dt); }, "updateTime", 1.0f);
}

// Reads level, attack and cost from the store each time, so it has to run after a change and not
// before.
void C_Pet_Slot::refreshLevel() {
    C_DATA_MANAGER* dm = sdm();
    m_pLevel->setString(eng::stringFormat("Lv.%02d", dm->getPetLv(m_nNum)));
    m_pAttack->setString(eng::stringFormat(m_attackFormat, dm->getPetAttackValue(m_nNum)));
    m_pCost->setString(dm->setBigNum1(dm->getPetUpgradeCost(m_nNum)));
}

// The badge on the portrait and the frame around the cell change together.
void C_Pet_Slot::setEquip(bool on) {
    if (m_pEquip) m_pEquip->setVisible(on);
    if (m_pHighlight) m_pHighlight->setVisible(on);
}

void C_Pet_Slot::setBtn() {
    C_DATA_MANAGER* dm = sdm();
    if (!dm || !m_pPortrait) return;
    const bool owned = dm->getPetisPayment(m_nNum);
    m_pPortrait->setTouchEnabled(false);
    // A pet not yet owned stays recognisable but dimmed, at 100 of 255.
    m_pPortrait->setOpacity(owned ? 255 : 100);
    showOwnedButtons(m_pUpgrade, m_pBuy, owned);
}

void C_Pet_Slot::setLevelupEffect() {
    playOnce(m_pEffect1, "Ui_effect_05", 0);
    playOnce(m_pEffect2, "Ui_effect_02", 0);
}

// Until the pet is owned each tick returns at the first check. On the tick that finds it owned,
// the effects play, the buttons swap and the texts are read again, since buying can change the
// level; unschedule then keeps this from repeating every second.
void C_Pet_Slot::updateTime(float) {
    C_DATA_MANAGER* dm = sdm();
    if (!dm || !dm->getPetisPayment(m_nNum)) return;
    C_POPUP_PARTS::levelUpSparks(m_pPortrait);
    setLevelupEffect();
    setBtn();
    refreshLevel();
    unschedule("updateTime");
}

void C_Pet_Slot::onPreview() {
    C_DATA_MANAGER* dm = sdm();
    // The number is stored before the flag is raised, so whoever reacts to the flag finds the
    // right pet.
    dm->setPetPreviewNum(m_nNum);
    dm->setIsPetInfoChange(true);
}

void C_Pet_Slot::onLevelUp() {
    C_DATA_MANAGER* dm = sdm();
    // A pet never outgrows the hero.
    if (dm->getPetLv(m_nNum) >= dm->getLevel(dm->getCharacterType())) {
        showBox("TEXT_MAIN_82", 200, 50, 9, 2);
        return;
    }
    dm->setIsPetInfoChange(true);
    if (dm->getManaStone() < dm->getPetUpgradeCost(m_nNum)) {
        C_SCREEN_PARTS::messageToast(dm->getMainSceneLayer(), dm->getTextData("TEXT_NOT_ENOUGH_MANA_STONE"), 1.0f, 0.5f);
        return;
    }
    // The static levelUp does the raise and the payment; the mana stones were compared with the
    // cost just above.
    levelUp(m_nNum);
    refreshLevel();
    eng::log("pet slot num = %d", m_nNum);
    const eng::Size p = m_pPortrait->getContentSize();
    C_SCREEN_PARTS::levelUpBurst(m_pPortrait, eng::Vec2(p.width / 2, p.height / 2), 0.15f, 1.0f);
    setLevelupEffect();
    // Marks the entry done on the first raise only; a value of 1 or more is left alone.
    if (dm->getQuest_Daily_Value(15) < 1) dm->setQuest_Daily_Value(15, 1);
    dm->setStateAll(dm->getCharacterType());
    dm->setStatChange(true);
}

// Nothing is spent here. Having exactly the price is enough, and the box carries the pet's number
// on to the purchase.
void C_Pet_Slot::onBuy() {
    C_DATA_MANAGER* dm = sdm();
    if (dm->getDia() < price(m_nNum)) {
        showBoxOnLayerCentre("TEXT_MAIN_43", 200, 40, 8, 1);
        return;
    }
    confirmPurchase(m_nNum);
}

// Table rows count from 1, so pet 0 reads row 1 and pet 20 reads row 21. A number outside 0..20,
// or a store that does not exist, gives 0.
int C_Pet_Slot::price(int n) {
    C_DATA_MANAGER* dm = sdm();
    return dm && n >= 0 && n < kPets ? dm->getXmlGameInt("pet", n + 1, 8) : 0;
}

void C_Pet_Slot::buy(int n) {
    C_DATA_MANAGER* dm = sdm();
    if (!dm || n < 0 || n >= kPets) return;
    dm->minDia(price(n), false);
    // A new pet starts at level 1: level 0 is raised by one, while a pet that already has a level
    // keeps it.
    if (dm->getPetLv(n) < 1) dm->upgradePetLv(n, 1);
    // Ownership is written at once, and with it the spend and the level held in memory.
    dm->setPetisPayment(n, true);
}

void C_Pet_Slot::levelUp(int n) {
    C_DATA_MANAGER* dm = sdm();
    if (!dm || n < 0 || n >= kPets) return;
    // Cost and level are both taken before the raise. The cost is then the one for the level being
    // bought, and comparing the levels afterwards shows whether the raise took effect: a pet that
    // stays at its old level costs nothing.
    const double cost = dm->getPetUpgradeCost(n);
    const int level = dm->getPetLv(n);
    dm->upgradePetLv(n, 1);
    if (dm->getPetLv(n) == level) return;  // at the level cap: nothing spent
    // The spend writes the file, and with it the level held in memory.
    dm->minManaStone(cost);
}

// Returns as soon as the box is shown, without waiting for the answer. The result is null when the
// popup manager gives no box of the expected type.
Custom_Pop* C_Pet_Slot::confirmPurchase(int n) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    eng::Sprite* image = eng::Sprite::createWithSpriteFrameName("11_battle_puase_box_01.png");
    if (image) image->setScale(2.0f);
    auto* box = dynamic_cast<PopupOk*>(C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, image));
    if (!box || !dm) return box;
    // The callback captures nothing and gets its data from the sender, so the box does not depend
    // on the cell that opened it.
    box->setCallBackFunc2([](eng::Ref* sender, int) { PopupPet::popCallback_Ok(sender); });
    // The buy button's tag carries the pet: pet 3 gets kPurchaseTag + 3. The cancel button has tag
    // 0, which sets it apart.
    box->addButton("11_battle_puase_next.png", "", "", kFrame, eng::Vec2(-35, -45), dm->getTextData("TEXT_BUY"),
                   kPurchaseTag + n);
    box->addButton("11_battle_puase_home.png", "", "", kFrame, eng::Vec2(35, -45), dm->getTextData("TEXT_CANCEL"), 0);
    const C_FONT_SIX sizes = dm->getFontSize();
    box->setFontName_Title(dm->getFontList());
    box->setFontName_Msg(dm->getFontList());
    box->setFontName_Msg1(dm->getFontList());
    box->setTitleString(dm->getTextData("TEXT_MAIN_127"));
    box->setFontSize_Title(static_cast<int>(sizes[4]));
    box->setColor_Title(eng::Color3B::WHITE);
    box->setMessageString(dm->getTextData("TEXT_MAIN_128"));
    box->setFontSize_Msg(static_cast<int>(sizes[3]));
    box->setColor_Msg(eng::Color3B(166, 161, 139));
    box->setMessageString1(dm->getTextData("TEXT_MAIN_129"));
    box->setFontSize_Msg1(static_cast<int>(sizes[2]));
    box->setColor_Msg1(eng::Color3B(255, 187, 44));
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    box->setPosition_Title(eng::Vec2(win.width / 2, win.height / 2 + 15));
    box->setPosition_Msg(eng::Vec2(win.width / 2, win.height / 2 - 5));
    box->setPosition_Msg1(eng::Vec2(win.width / 2, win.height / 2 - 70));
    // Shown last, when the buttons, texts and positions are all set.
    box->showPopup(dm->getMainSceneLayer());
    return box;
}

void C_Pet_Slot::onPortraitSelect() {
    // Bound as the portrait's handler, though the portrait never takes a touch.
    C_DATA_MANAGER* dm = sdm();
    dm->setIsPetInfoChange(true);
    // A pet is put on only when none of the 21 is selected; with pet 4 selected, pet 7 does not
    // replace it.
    bool anySelected = false;
    for (int p = 0; p < kPets; ++p) anySelected = anySelected || dm->getPetSelectBtn(p);
    if (!anySelected && !dm->getPetSelectBtn(m_nNum)) {
        dm->setPetSelectBtn(m_nNum, true, true);
        m_pEquip->setVisible(true);
        showBoxOnLayerCentre("TEXT_MAIN_105", 200, 40, 8, 1);
        playSound("sounds/input.mp3");
        dm->setPetSelectedNum(m_nNum);
        dm->setPetChanged(true);
    }
    dm->setStateAll(dm->getCharacterType());
    dm->setStatChange(true);
}

/*
 * Builds one potion row and turns its touches into changes in the shared data store. setSlot
 * creates the labels blank and fills them from the store as its last step, so it has to run before
 * a step or an upgrade. A step checks its limit, writes the new count to the store and redraws the
 * label from there; a held button repeats through the same step functions as a single press. An
 * upgrade passes the level check, then the payment, and only then changes the level and plays the
 * effects.
 */
#include "screens/growth/C_Potion_Slot.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_FONT_SLOT.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
const auto kFrame = eng::ui::TextureResType::PLIST;
const char* const kAddRepeat = "autoAddPotion";
const char* const kMinRepeat = "autoMinPotion";
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }
// The potion texts share one numbered key range, without zero padding: names start at 7,
// descriptions at 13 and effect lines at 19, each offset by the potion's index.
std::string potionText(int number) { return sdm()->getTextData(eng::stringFormat("TEXT_POP_POTION_%d", number)); }
std::string levelText(int level) { return eng::stringFormat("Lv.%03d", level); }

C_Button* button(eng::Node* parent, const std::string& frame, const eng::Vec2& at, const char* name) {
    C_Button* b = C_Button::create(frame, "", "", kFrame);
    b->setPosition(at);
    b->setName(name);
    parent->addChild(b);
    return b;
}

// A label of `slot` with its anchor at `anchor`, added to `parent` at `at`.
eng::Label* placed(eng::Node* parent, eng::Label* l, const eng::Vec2& anchor, const eng::Vec2& at, const char* name) {
    l->setAnchorPoint(anchor);
    l->setPosition(at);
    l->setName(name);
    parent->addChild(l);
    return l;
}
}  // namespace

C_Potion_Slot* C_Potion_Slot::create() { return eng::createWithInit<C_Potion_Slot>(); }

eng::Node* C_Potion_Slot::goldEffectHost() const { return m_pRoot; }

// The text is a template filled with the value at the potion's current level: potion 2 reads
// TEXT_POP_POTION_21 and puts its effect value in.
std::string C_Potion_Slot::effectText(int potion) {
    return C_TEXT_FORMAT::format(potionText(potion + 19), {sdm()->getPotionEffectValue(potion)});
}

void C_Potion_Slot::setSlot(int potion) {
    m_nPotion = potion;
    m_pRoot = eng::ui::ImageView::create("04_character_post_box_02.png", kFrame);
    m_pRoot->setName("potion_row");
    addChild(m_pRoot);
    const eng::Size r = m_pRoot->getContentSize();

    m_pIcon = C_Button::create(eng::stringFormat("button_%02d.png", potion), "", "", kFrame);
    m_pIcon->setName("potion_icon");
    // The icon is a button that takes no presses; it serves as the picture and as the parent of
    // the level bar and the level-up effect.
    m_pIcon->setTouchEnabled(false);
    m_pIcon->setPosition(1 + m_pIcon->getContentSize().width / 2, r.height / 2);
    m_pRoot->addChild(m_pIcon);

    // Potions 0 to 5 take their names from keys 7 to 12 and their descriptions from keys 13 to 18.
    placed(m_pRoot, C_FONT_SLOT::label(potionText(potion + 7), 3), {0, 0.5f}, {r.width / 2 - 58, r.height / 2 + 11},
           "potion_name");
    // Anchored at its top left corner, so a longer description grows downwards, away from the name
    // above it.
    eng::Label* desc = placed(m_pRoot, C_FONT_SLOT::label(potionText(potion + 13), 1), {0, 1},
                              {r.width / 2 - 58, r.height / 2 + 6}, "potion_desc");
    desc->setTextColor(eng::Color4B(255, 255, 0, 255));

    const eng::Size is = m_pIcon->getContentSize();
    m_pNameBar = eng::Sprite::createWithSpriteFrameName("popup_name_bar.png");
    m_pNameBar->setPosition(is.width / 2, is.height / 2 - 18);
    m_pIcon->addChild(m_pNameBar);
    m_pLevel = C_FONT_SLOT::centred(m_pNameBar, "", 2, true, eng::Vec2(0, -0.5f));
    m_pLevel->setName("potion_level");

    eng::Sprite* back = eng::Sprite::createWithSpriteFrameName("popup_back_bg.png");
    back->setPosition(r.width / 2 - 5, 8);
    m_pRoot->addChild(back);
    m_pEffect = placed(m_pRoot, C_FONT_SLOT::outlined("", 2), {0, 0.5f}, {r.width / 2 - 54, 8}, "potion_effect");
    m_pEffect->setTextColor(eng::Color4B(100, 255, 218, 255));

    m_pUpgrade = button(m_pRoot, "popup_btn_on.png", {r.width / 2 + 81, r.height / 2}, "potion_upgrade");
    m_pUpgrade->setGray(false);
    const eng::Vec2 uc(m_pUpgrade->getContentSize().width / 2, m_pUpgrade->getContentSize().height / 2);
    eng::Sprite* gold = eng::Sprite::createWithSpriteFrameName("03_Lobby_gold.png");
    gold->setPosition(uc + eng::Vec2(-14, 0));
    m_pUpgrade->addChild(gold);
    // Anchored at its right edge, so a longer cost grows to the left and its end stays in place.
    m_pCost = placed(m_pUpgrade, C_FONT_SLOT::outlined("", 2), {1, 0.5f}, uc + eng::Vec2(18, -1), "potion_cost");
    m_pUpgrade->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) onUpgrade();
    });

    m_pLevelUp = makeRowLevelUpSkeleton(m_pIcon);

    eng::Sprite* badge = eng::Sprite::createWithSpriteFrameName("potion_number.png");
    badge->setPosition(14, r.height - 8);
    m_pRoot->addChild(badge);
    m_pCount = C_FONT_SLOT::centred(badge, "", 2, true, eng::Vec2(-3, 0));
    m_pCount->setName("potion_count");

    m_pPlus = button(m_pRoot, "potion_plus.png", {r.width / 2 + 20, r.height / 2 + 8}, "potion_plus");
    m_pPlus->setScale(0.75f);
    // The key names the repeat, and autoAddPotion passes the same key on so that the repeat can be
    // ended. Plus and minus use different keys to keep their repeats apart.
    C_POPUP_PARTS::holdToRepeat(
        m_pPlus, this, kAddRepeat, [this] { return addStep(); }, [this](float dt) { autoAddPotion(dt); }, kRepeatDelay,
        kRepeatInterval);
    m_pMinus = button(m_pRoot, "potion_minus.png", {r.width / 2 + 40, r.height / 2 + 8}, "potion_minus");
    m_pMinus->setScale(0.75f);
    C_POPUP_PARTS::holdToRepeat(
        m_pMinus, this, kMinRepeat, [this] { return minStep(); }, [this](float dt) { autoMinPotion(dt); }, kRepeatDelay,
        kRepeatInterval);

    // These calls write into the level, effect, cost and count labels, so they come after all of
    // those exist.
    refreshLevelLabels();
    setStringPotionEa();
}

// Cost, level and effect line all depend on the potion's level and are redrawn together, so the
// row never mixes two levels.
void C_Potion_Slot::refreshLevelLabels() {
    C_DATA_MANAGER* dm = sdm();
    m_pCost->setString(dm->setBigNum1(dm->getPotionUpgradeCost(m_nPotion)));
    m_pLevel->setString(levelText(dm->getPotionLv(m_nPotion)));
    m_pEffect->setString(effectText(m_nPotion));
}

void C_Potion_Slot::setStringPotionEa() {
    // The label is null until setSlot has built it; a call before that does nothing.
    if (m_pCount) m_pCount->setString(eng::stringFormat("%d", sdm()->getPotionEa(m_nPotion)));
}

bool C_Potion_Slot::addStep() {
    C_DATA_MANAGER* dm = sdm();
    // The weight is tested as it would be after the step, and reaching the capacity exactly is
    // allowed: with 95 carried, a potion of 5 and a capacity of 100 the step passes, with 96
    // carried it is refused.
    if (dm->getPotionTotalWeight() + dm->getPotionWeight(m_nPotion) > dm->getWeight(dm->getCharacterType())) {
        showBox("TEXT_POP_POTION_26", 200, 40, 9, 0.5f);
        return false;
    }
    // The second argument is a change to the count, not the new count; minStep passes -1.
    dm->setPotionEa(m_nPotion, 1);
    setStringPotionEa();
    return true;
}

bool C_Potion_Slot::minStep() {
    C_DATA_MANAGER* dm = sdm();
    // Refusing at zero keeps the carried count from going negative.
    if (dm->getPotionEa(m_nPotion) < 1) {
        showBox("TEXT_POP_POTION_27", 200, 40, 9, 0.5f);
        return false;
    }
    dm->setPotionEa(m_nPotion, -1);
    setStringPotionEa();
    return true;
}

// The step's result decides whether the repeat goes on: a refused step returns false, which ends
// the repeat under this key.
void C_Potion_Slot::autoAddPotion(float) { C_POPUP_PARTS::repeatStepped(addStep(), this, kAddRepeat); }
void C_Potion_Slot::autoMinPotion(float) { C_POPUP_PARTS::repeatStepped(minStep(), this, kMinRepeat); }

void C_Potion_Slot::onUpgrade() {
    C_DATA_MANAGER* dm = sdm();
    const int hero = dm->getCharacterType();
    // The potion may reach the hero's level but not pass it: at hero level 10 a potion goes from 9
    // to 10 and is then refused.
    if (dm->getPotionLv(m_nPotion) >= dm->getLevel(hero)) {
        showBox("TEXT_MAIN_82", 200, 50, 9, 2);
        return;
    }
    const double cost = dm->getPotionUpgradeCost(m_nPotion);
    // Payment comes before the level change, so a failed payment leaves level and labels as they
    // were.
    if (!payGold(cost)) return;
    dm->upgradePotionLv(m_nPotion, 1);
    refreshLevelLabels();
    dm->setStateAll(hero);
    dm->setStatChange(true);
    setLevelupEffect();
}

void C_Potion_Slot::setLevelupEffect() {
    playOnce(m_pLevelUp, "idle", 1);
    showLevelUpLabel(m_pIcon);
}

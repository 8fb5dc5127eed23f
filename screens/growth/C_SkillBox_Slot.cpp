/*
 * Builds one skill cell and handles its three presses: upgrade, equip and icon. setSlot creates
 * the nodes, fills them from the data store, wires the listeners and finally overrides the look
 * and touch of a locked skill; the other methods work on the nodes it made. An upgrade goes
 * through raiseLevel, whose result picks a refusal toast or the refresh and effects. The equip
 * button and the icon share onToggle, which leaves the membership decision to C_SKILL_PRESET and
 * then draws the outcome. The warrior's values are the default, and a derived cell passes its own
 * set to the constructor.
 */
#include "screens/growth/C_SkillBox_Slot.h"

#include <climits>

#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_SKILL_PRESET.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_TOAST_PARTS.h"

namespace {
// The buff index of -1 matches no skill, so all of the warrior's skills read as attacks; the final
// true turns on the log line after an upgrade.
const C_SkillBox_Slot::Values kWarrior{0,       "character_01_skill", "04_character_skill_%02d.png",
                                       "WARRIOR_SKILL_TITLE_%02d", "WARRIOR_SKILL_DESC_%02d", -1, true};
// The box picture is stretched to this fixed size, and the contents are laid out from its middle,
// so changing either number shifts them.
constexpr float kBoxWidth = 180, kBoxHeight = 178;
const eng::Color4B kNextColour(255, 178, 109, 255);

C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }

// Pads to two digits: level 7 reads Lv.07, level 120 reads Lv.120.
std::string levelText(int level) { return eng::stringFormat("Lv.%02d", level); }
// The value is already in percent and is only rounded to one decimal: 12.34 reads 12.3%.
std::string effectText(double value) { return eng::stringFormat("%.1f%%", value); }

C_Button* frameButton(const std::string& frame) {
    return C_Button::create(frame, "", "", eng::ui::TextureResType::PLIST);
}
}  // namespace

C_SkillBox_Slot* C_SkillBox_Slot::create() { return eng::createWithInit<C_SkillBox_Slot>(); }
C_SkillBox_Slot::C_SkillBox_Slot() : C_SkillBox_Slot(kWarrior) {}
C_SkillBox_Slot::C_SkillBox_Slot(const Values& values)
    : C_Skill_Cell(values.hero, values.table), m_values(values) {}

// The offset counts from the middle of the box: (-40, 10) lands at (50, 99) in a box of 180 by
// 178. The label is added to m_pBox, so the box has to exist first.
eng::Label* C_SkillBox_Slot::addLabel(const std::string& text, int sizeSlot, int scaleSlot, const eng::Vec2& offset,
                                      const eng::Vec2& anchor, const eng::Color4B& colour) {
    eng::Label* l = C_TOAST_PARTS::makeLabel(text, sizeSlot, 0, scaleSlot);
    l->setAnchorPoint(anchor);
    l->setPosition(kBoxWidth / 2 + offset.x, kBoxHeight / 2 + offset.y);
    l->setTextColor(colour);
    m_pBox->addChild(l);
    return l;
}

void C_SkillBox_Slot::setSlot(int skill) {
    C_DATA_MANAGER* dm = sdm();
    m_nSkill = skill;
    // Skills count from 0 in the store but from 1 in icon and text names, so skill 0 uses number
    // 01.
    const int n = skill + 1;
    const int h = m_nHero;
    const eng::Vec2 mid(0.5f, 0.5f), left(0, 0.5f);
    const eng::Color4B white = eng::Color4B::WHITE;

    eng::Scale9Sprite* box = eng::Scale9Sprite::createWithSpriteFrameName("04_character__stat_box_00_100.png");
    box->setPreferredSize(eng::Size(kBoxWidth, kBoxHeight));
    box->setName("skill_box");
    addChild(box);
    // Set before the first addLabel call, which adds its label to this node.
    m_pBox = box;
    const eng::Vec2 c(kBoxWidth / 2, kBoxHeight / 2);

    eng::Sprite* band = eng::Sprite::createWithSpriteFrameName("04_character_stat_level.png");
    band->setPosition(c + eng::Vec2(0, 20));
    band->setOpacity(150);
    band->setScaleX(1.6f);
    box->addChild(band);
    eng::Sprite* arrow = eng::Sprite::createWithSpriteFrameName("04_character_skill_arrow.png");
    arrow->setPosition(c + eng::Vec2(0, -8));
    box->addChild(arrow);

    m_pIcon = frameButton(eng::stringFormat(m_values.iconFormat, n));
    m_pIcon->setName("skill_box_icon");
    m_pIcon->setScale(1.5f);
    m_pIcon->setPosition(15 + m_pIcon->getContentSize().width / 2, c.y + 55);
    box->addChild(m_pIcon);
    const eng::Size is = m_pIcon->getContentSize();
    eng::Sprite* levelBox = eng::Sprite::createWithSpriteFrameName("04_character_skill_level_box.png");
    levelBox->setPosition(is.width / 2, is.height / 2 - 15);
    // The highest draw order keeps the level readable above the selection frame and the level-up
    // effect, which are added to the icon later.
    m_pIcon->addChild(levelBox, INT_MAX);
    m_pIconLevel = C_TOAST_PARTS::makeLabel(levelText(dm->getSkillLv(h, skill)), 2, -0.2f, 2);
    m_pIconLevel->setScaleX(dm->getFontScaleX()[2] - 0.2f);
    m_pIconLevel->enableOutline(eng::Color4B::BLACK, 1);
    m_pIconLevel->setPosition(levelBox->getContentSize().width / 2, levelBox->getContentSize().height / 2);
    levelBox->addChild(m_pIconLevel);
    m_pSelectFrame = eng::Sprite::createWithSpriteFrameName("04_character_skill_select.png");
    m_pSelectFrame->setPosition(is.width / 2, is.height / 2);
    m_pSelectFrame->setName("skill_select_frame");
    m_pIcon->addChild(m_pSelectFrame);

    m_pCoolTime = addLabel(eng::stringFormat("CoolTime : %.0fs", dm->getSkillCooltimeValue(h, skill)), 2, 2, {-22, 28},
                           left, white);
    eng::Label* title = addLabel(dm->getTextData(eng::stringFormat(m_values.titleFormat, n)), 3, 3, {-22, 70}, left, white);
    // Only the width shrinks for these languages, so the text keeps its height: language 1 narrows
    // title and description to 95 percent, languages 2 and 3 narrow the description alone to 80
    // percent.
    if (dm->getLangType() == 1) title->setScaleX(0.95f);
    // Anchored at its top left corner, so further lines run downwards from below the title.
    eng::Label* desc = addLabel(dm->getTextData(eng::stringFormat(m_values.descFormat, n)), 2, 2, {-22, 62},
                                eng::Vec2(0, 1), eng::Color4B(95, 185, 255, 255));
    if (dm->getLangType() == 1) desc->setScaleX(0.95f);
    if (dm->getLangType() == 2 || dm->getLangType() == 3) desc->setScaleX(0.8f);

    // One kind text serves both columns, since an upgrade changes the level and the effect but not
    // the kind.
    const std::string kind = eng::stringFormat(
        "[%s]", dm->getTextData(skill == m_values.buffSkill ? "TEXT_SKILL_BUFF" : "TEXT_SKILL_ATK").c_str());
    // The left column shows the current level and the right column the next one, 40 to either side
    // of the middle. Level and effect labels start blank and are filled by refreshLevels.
    m_pNowLevel = addLabel("", 2, 2, {-40, 10}, mid, eng::Color4B(200, 200, 200, 255));
    m_pNowKind = addLabel(kind, 2, 2, {-40, 0}, mid, white);
    m_pNowEffect = addLabel("", 4, 3, {-40, -18}, mid, white);
    m_pNextLevel = addLabel("", 2, 2, {40, 10}, mid, kNextColour);
    m_pNextKind = addLabel(kind, 2, 2, {40, 0}, mid, kNextColour);
    m_pNextEffect = addLabel("", 4, 3, {40, -18}, mid, kNextColour);

    eng::Sprite* costBar = eng::Sprite::createWithSpriteFrameName("04_skill_box_gold.png");
    costBar->setPosition(c + eng::Vec2(0, -45));
    box->addChild(costBar);
    const eng::Vec2 bc(costBar->getContentSize().width / 2, costBar->getContentSize().height / 2);
    eng::Sprite* gold = eng::Sprite::createWithSpriteFrameName("03_Lobby_gold.png");
    gold->setScale(0.75f);
    gold->setPosition(bc + eng::Vec2(-40, -1));
    costBar->addChild(gold);
    m_pCost = C_TOAST_PARTS::makeLabel("", 3, 0, 3);
    m_pCost->enableOutline(eng::Color4B::BLACK, 1);
    // The right edge stays fixed and longer amounts grow to the left, towards the coin.
    m_pCost->setAnchorPoint(eng::Vec2(1, 0.5f));
    m_pCost->setPosition(bc + eng::Vec2(40, -1));
    costBar->addChild(m_pCost);

    m_pUpgrade = frameButton("04_skill_upgrade.png");
    m_pUpgrade->setName("skill_upgrade");
    m_pUpgrade->setPosition(c + eng::Vec2(-35, -72));
    m_pUpgrade->setGray(false);
    box->addChild(m_pUpgrade);
    m_pUpgradeLabel = C_TOAST_PARTS::makeLabel(dm->getTextData("TEXT_UPGRADE"), 3, 0, 3);
    m_pUpgradeLabel->enableOutline(eng::Color4B::BLACK, 1);
    m_pUpgradeLabel->setPosition(m_pUpgrade->getContentSize().width / 2, m_pUpgrade->getContentSize().height / 2);
    m_pUpgrade->addChild(m_pUpgradeLabel);

    m_pLevelUp = eng::SkeletonNode::createWithFiles("ui/spine/ui_effect/Ui_effect_12.json",
                                                    "ui/spine/ui_effect/Ui_effect_12.atlas");
    m_pLevelUp->setTimeScale(1);
    m_pLevelUp->setScale(0.2f);
    m_pLevelUp->setPosition(is.width / 2, is.height / 2);
    // Starts hidden so that a newly built cell shows no level-up effect.
    m_pLevelUp->setVisible(false);
    m_pIcon->addChild(m_pLevelUp);

    m_pEquip = frameButton("04_skill_equip.png");
    m_pEquip->setName("skill_equip");
    m_pEquip->setPosition(c + eng::Vec2(35, -72));
    box->addChild(m_pEquip);
    m_pEquipLabel = C_TOAST_PARTS::makeLabel("", 3, 0, 3);
    m_pEquipLabel->enableOutline(eng::Color4B::BLACK, 1);
    m_pEquipLabel->setPosition(m_pEquip->getContentSize().width / 2, m_pEquip->getContentSize().height / 2);
    m_pEquip->addChild(m_pEquipLabel);

    // Both calls write into labels and buttons made above, so they come after the whole cell is
    // built. Passing false marks this as a first fill, which writes no log line.
    refreshLevels(false);
    setBtn();
    // Keeps the membership in the hero's active preset; onToggle updates it after each change.
    m_bSelect = dm->getSkillSelectBtn(h, skill, dm->getSkillQuickSet(h));

    m_pUpgrade->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) onUpgrade();
    });
    // The equip button and the icon toggle the same skill; the flag tells onToggle which of them
    // was pressed, as they differ in limit and in how the answer is shown.
    m_pEquip->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) onToggle(false);
    });
    m_pIcon->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) onToggle(true);
    });

    // Comes last because it overrides what was set above: the upgrade button moves to the middle,
    // stops taking touches and shows the required hero level in place of the upgrade text. Hiding
    // the equip button and switching off the icon closes both ways to put a locked skill into a
    // preset.
    if (isLocked()) {
        m_pIcon->setTouchEnabled(false);
        m_pIcon->setOpacity(150);
        m_pUpgrade->setTouchEnabled(false);
        m_pUpgrade->setPosition(c + eng::Vec2(0, -70));
        m_pUpgradeLabel->setPosition(m_pUpgrade->getContentSize().width / 2, m_pUpgrade->getContentSize().height / 2 - 1);
        m_pUpgradeLabel->setString(C_TEXT_FORMAT::format(dm->getTextData("TEXT_MAIN_124"), {getRequiredLevel()}));
        m_pEquip->setVisible(false);
        m_pEquip->setTouchEnabled(false);
    }
}

// Draws the given state only: button text, button picture and selection frame change together,
// while the store and m_bSelect stay untouched.
void C_SkillBox_Slot::showMember(bool member) {
    C_DATA_MANAGER* dm = sdm();
    m_pEquipLabel->setString(dm->getTextData(member ? "TEXT_SKILL_SELECT_CANCEL" : "TEXT_SKILL_SELECT"));
    m_pEquip->loadTextureNormal(member ? "04_skill_unequip.png" : "04_skill_equip.png", eng::ui::TextureResType::PLIST);
    m_pSelectFrame->setVisible(member);
}

void C_SkillBox_Slot::setBtn() {
    C_DATA_MANAGER* dm = sdm();
    // The equip button is null until setSlot has run; an earlier call changes nothing.
    if (!dm || !m_pEquip) return;
    // Reads the preset that is active now, so calling this after a switch of presets brings the
    // cell in line with the new one.
    showMember(dm->getSkillSelectBtn(m_nHero, m_nSkill, dm->getSkillQuickSet(m_nHero)));
}

// Redraws all that depends on the level: at level 7 the icon and the left column show Lv.07 and
// the right column Lv.08, with the cost and both effects read afresh from the store.
void C_SkillBox_Slot::refreshLevels(bool upgraded) {
    C_DATA_MANAGER* dm = sdm();
    const int level = dm->getSkillLv(m_nHero, m_nSkill);
    m_pIconLevel->setString(levelText(level));
    // Only a real upgrade of a cell whose values ask for it is logged, not the first fill.
    if (upgraded && m_values.logUpgrade) eng::log("skill slot num = %d", m_nSkill);
    m_pCost->setString(formatAmount(dm->getSkillUpgradeCost(m_nHero, m_nSkill)));
    m_pNowLevel->setString(levelText(level));
    m_pNowEffect->setString(effectText(dm->getSkillEffectValue(m_nHero, m_nSkill)));
    m_pNextLevel->setString(levelText(level + 1));
    m_pNextEffect->setString(effectText(dm->getSkillEffectNextValue(m_nHero, m_nSkill)));
}

void C_SkillBox_Slot::onUpgrade() {
    C_DATA_MANAGER* dm = sdm();
    dm->setSkillChange(true);
    // Both refusals return here, so labels, effects, quest values and sound below follow only a
    // level that was really raised.
    switch (raiseLevel()) {
        case Raise::AtHeroLevel: showToast("TEXT_MAIN_82"); return;
        case Raise::NotEnoughGold: showToast("NOT_ENOUGH_GOLD_01"); return;
        case Raise::Raised: break;
    }
    refreshLevels(true);
    setLevelupEffect();
    // The daily value is written only while it is below 1, so further upgrades leave it alone; the
    // tutorial value is written on each upgrade.
    if (dm->getQuest_Daily_Value(14) < 1) dm->setQuest_Daily_Value(14, 1);
    dm->setQuest_Tutorial_Value(12, 1);
    playSound("sounds/level_up_effect.mp3");
}

// Toggles the skill in the active preset and reports the outcome. The store is already changed
// when the result comes back, so the code after it only updates the cell, the messages and the
// quest value.
void C_SkillBox_Slot::onToggle(bool fromIcon) {
    C_DATA_MANAGER* dm = sdm();
    dm->setSkillChange(true);
    const int preset = dm->getSkillQuickSet(m_nHero);
    // Both heroes' cells read the warrior's flag: the hub opens the fourth slot of both at once.
    const int limit = fromIcon || dm->getIsSkillSlot_04_Unlock(0) ? 4 : 3;
    // Members are counted over all 18 skills here. With limit 3 and two members a new skill joins,
    // since 2 is below 3; with three members a new one is refused, while a skill already in the
    // preset is still taken out.
    const C_SKILL_PRESET::Result r = C_SKILL_PRESET::toggle(m_nHero, m_nSkill, preset, limit, C_SKILL_PRESET::kSkills);
    // An icon press answers with a timed box, an equip press with a toast.
    auto say = [this, fromIcon](const char* key) {
        if (fromIcon)
            showBox(key, 200, 40, 9, 2);
        else
            showToast(key);
    };
    switch (r) {
        case C_SKILL_PRESET::Result::Added:
            say("TEXT_MAIN_103");
            playSound("sounds/input.mp3");
            showMember(true);
            m_bSelect = true;
            // Only the equip button advances this tutorial value; adding through the icon does
            // not.
            if (!fromIcon) dm->setQuest_Tutorial_Value(11, 1);
            break;
        case C_SKILL_PRESET::Result::Removed:
            say("TEXT_MAIN_102");
            showMember(false);
            m_bSelect = false;
            break;
        // Only a skill that was not a member can be refused, so the drawn state and m_bSelect
        // already fit and stay as they are.
        case C_SKILL_PRESET::Result::Refused:
            say("TEXT_MAIN_104");
            playSound("sounds/miracle.mp3");
            break;
    }
}

// Both effects sit on the icon: the skeleton plays once and the level-up label appears with it.
void C_SkillBox_Slot::setLevelupEffect() {
    playOnce(m_pLevelUp, "Ui_effect_12", 0);
    showLevelUpLabel(m_pIcon);
}

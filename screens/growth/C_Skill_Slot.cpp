/*
 * Builds one skill row and answers its taps. setSlot has to run before the rest, as it creates the
 * nodes they change. A tap on the icon goes through the preset toggle, whose result sets the mark
 * and m_bSelect; a tap on the upgrade button goes through raiseLevel and, when that succeeds,
 * redraws the level from the store. A row built locked stays closed until setBtn is called after
 * the hero has reached the level.
 */
#include "screens/growth/C_Skill_Slot.h"

#include <climits>

#include "core/C_TEXT_FORMAT.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_SKILL_PRESET.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_FONT_SLOT.h"

namespace {
const C_Skill_Slot::Values kWarrior{0, "character_01_skill", "04_character_skill_%02d.png"};
const auto kFrame = eng::ui::TextureResType::PLIST;

C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }
std::string levelText(int level) { return eng::stringFormat("Lv.%02d", level); }

// An icon with the level plate under it and a label on the plate.
eng::Label* addPlate(C_Button* icon, const std::string& text) {
    const eng::Size is = icon->getContentSize();
    eng::Sprite* plate = eng::Sprite::createWithSpriteFrameName("04_character_skill_level_box.png");
    plate->setPosition(is.width / 2, is.height / 2 - 15);
    icon->addChild(plate);
    return C_FONT_SLOT::centred(plate, text, 2, true);
}
}  // namespace

C_Skill_Slot* C_Skill_Slot::create() { return eng::createWithInit<C_Skill_Slot>(); }
C_Skill_Slot::C_Skill_Slot() : C_Skill_Slot(kWarrior) {}
// m_values is a reference, so the Values passed in must outlive the cell; kWarrior does, being a
// namespace constant.
C_Skill_Slot::C_Skill_Slot(const Values& values) : C_Skill_Cell(values.hero, values.table), m_values(values) {}

eng::Node* C_Skill_Slot::getSlotNode() const { return m_pRow; }

// Meant for one call per cell: a second call would add another row on top of the first, since
// nothing here removes the old one.
void C_Skill_Slot::setSlot(int skill) {
    C_DATA_MANAGER* dm = sdm();
    m_nSkill = skill;
    const int h = m_nHero;
    m_pRow = eng::ui::ImageView::create("04_character_post_box_02.png", kFrame);
    m_pRow->setName("skill_row");
    addChild(m_pRow);
    const eng::Size r = m_pRow->getContentSize();

    // Picture numbers are one above the skill: skill 0 loads number 01 and skill 15 number 16,
    // while 16 and up fall back to 01.
    const std::string icon = skill > 15 ? std::string("04_character_skill_01.png")
                                        : eng::stringFormat(m_values.iconFormat, skill + 1);
    m_pIcon = C_Button::create(icon, "", "", kFrame);
    m_pIcon->setName("skill_row_icon");
    m_pIcon->setPosition(10 + m_pIcon->getContentSize().width / 2, r.height / 2);
    m_pRow->addChild(m_pIcon);
    m_pLevel = addPlate(m_pIcon, levelText(dm->getSkillLv(h, skill)));
    const eng::Size is = m_pIcon->getContentSize();
    m_pMark = eng::Sprite::createWithSpriteFrameName("04_character_skill_green_dot.png");
    m_pMark->setPosition(is.width / 2 - 11, is.height / 2 + 11);
    m_pMark->setName("skill_row_mark");
    m_pIcon->addChild(m_pMark);

    for (float x : {80.0f, 130.0f}) {
        C_Button* step = C_Button::create("04_character_skill_01.png", "", "", kFrame);
        step->setTouchEnabled(false);
        step->setOpacity(100);
        step->setPosition(x, r.height / 2);
        m_pRow->addChild(step);
        addPlate(step, "Lock");
    }
    // Each arrow stands 25 left of its step: 55 before 80 and 105 before 130.
    for (float x : {55.0f, 105.0f}) {
        eng::Sprite* arrow = eng::Sprite::createWithSpriteFrameName("12_map_right.png");
        arrow->setScale(0.5f);
        arrow->setPosition(x, r.height / 2);
        m_pRow->addChild(arrow);
    }

    m_pUpgrade = C_Button::create("04_character_stat_box_02.png", "", "", kFrame);
    m_pUpgrade->setName("skill_row_upgrade");
    m_pUpgrade->setScale(0.8f);
    m_pUpgrade->setGray(false);
    m_pUpgrade->setPosition(r.width / 2 + 130, r.height / 2);
    m_pRow->addChild(m_pUpgrade);
    // An open row keeps this text until setBtn puts the cost in its place; a locked row swaps it
    // for the required level below.
    m_pUpgradeLabel = C_FONT_SLOT::centred(m_pUpgrade, "UPGRADE", 3, true);

    m_pLevelUp = makeRowLevelUpSkeleton(m_pIcon);

    // Preset 0 must stay the same one onIcon toggles, or the mark would show a different preset
    // from the one a tap changes.
    m_bSelect = dm->getSkillSelectBtn(h, skill, 0);
    m_pMark->setVisible(m_bSelect);
    m_pIcon->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) onIcon();
    });
    m_pUpgrade->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) onUpgrade();
    });

    // The listeners above are attached to a locked row too and only touch is switched off, so
    // setBtn can open the row without wiring anything again.
    if (isLocked()) {
        m_pIcon->setTouchEnabled(false);
        m_pIcon->setOpacity(150);
        m_pUpgrade->setTouchEnabled(false);
        m_pUpgrade->loadTextureNormal("04_character_skill_level_box.png", kFrame);
        // Read after the texture change, because the new picture may have another size and the
        // label is centred on it.
        const eng::Size us = m_pUpgrade->getContentSize();
        m_pUpgradeLabel->setPosition(us.width / 2, us.height / 2 - 1);
        m_pUpgradeLabel->setString(C_TEXT_FORMAT::format(dm->getTextData("TEXT_MAIN_124"), {getRequiredLevel()}));
    }
}

void C_Skill_Slot::setBtn() {
    C_DATA_MANAGER* dm = sdm();
    // Before setSlot m_pUpgrade is null and the call does nothing.
    if (!dm || !m_pUpgrade || isLocked()) return;
    m_pIcon->setTouchEnabled(true);
    m_pIcon->setOpacity(255);
    m_pUpgrade->setTouchEnabled(true);
    m_pUpgrade->loadTextureNormal("popup_btn_on.png", kFrame);
    const eng::Size us = m_pUpgrade->getContentSize();
    // Anchored at its right edge, 18 right of the middle, so a longer cost grows to the left and
    // its end stays put.
    m_pUpgradeLabel->setAnchorPoint(eng::Vec2(1, 0.5f));
    m_pUpgradeLabel->setPosition(us.width / 2 + 18, us.height / 2 - 1);
    m_pUpgradeLabel->setString(dm->setBigNum1(dm->getSkillUpgradeCost(m_nHero, m_nSkill)));
}

// The toggle changes the preset itself; the row only mirrors the outcome. A refusal leaves the
// mark and m_bSelect as they were, because the preset did not change.
void C_Skill_Slot::onIcon() {
    switch (C_SKILL_PRESET::toggle(m_nHero, m_nSkill, 0, kLimit, kCountedSkills)) {
        case C_SKILL_PRESET::Result::Added:
            m_pMark->setVisible(true);
            m_bSelect = true;
            showBox("TEXT_MAIN_103", 200, 40, 9, 2);
            playSound("sounds/input.mp3");
            break;
        case C_SKILL_PRESET::Result::Removed:
            m_pMark->setVisible(false);
            m_bSelect = false;
            showBox("TEXT_MAIN_102", 200, 40, 9, 2);
            break;
        case C_SKILL_PRESET::Result::Refused:
            showBox("TEXT_MAIN_104", 200, 40, 9, 2);
            playSound("sounds/miracle.mp3");
            break;
    }
}

void C_Skill_Slot::onUpgrade() {
    C_DATA_MANAGER* dm = sdm();
    // Both refusals return here, so the label, the effect and the daily value below are reached
    // only after a level was really paid for.
    switch (raiseLevel()) {
        case Raise::AtHeroLevel: showBox("TEXT_MAIN_82", 200, 50, 9, 2); return;
        case Raise::NotEnoughGold: showBox("NOT_ENOUGH_GOLD_01", 200, 50, 9, 2); return;
        case Raise::Raised: break;
    }
    m_pLevel->setString(levelText(dm->getSkillLv(m_nHero, m_nSkill)));
    eng::log("skill slot num = %d", m_nSkill);
    setLevelupEffect();
    // Value 14 goes to 1 at the first raise and is left alone from then on while it is 1 or more,
    // so further raises do not count up.
    if (dm->getQuest_Daily_Value(14) < 1) dm->setQuest_Daily_Value(14, 1);
}

void C_Skill_Slot::setLevelupEffect() {
    playOnce(m_pLevelUp, "idle", 0);
    showLevelUpLabel(m_pIcon);
}

#pragma once
// The warrior's skill box cell on the character screen: one skill's levels, cooldown, texts and
// effect now and at the next level, the gold cost of the next level, an upgrade button, an equip
// button that puts the skill into the hero's current preset or takes it out, and the skill's
// icon, which toggles the same membership without the fourth-slot limit. A skill the hero's
// level has not reached shows what it needs and takes no touch. The archer's box cell is the
// same cell with the archer's values (C_SkillBoxArcher_Slot).
#include "screens/growth/C_Skill_Cell.h"

namespace eng { class Label; class Sprite; class SkeletonNode; }
class C_Button;

class C_SkillBox_Slot : public C_Skill_Cell {
public:
    // Where the two heroes' box cells differ.
    struct Values {
        int hero;
        const char* table;         // the skill table (required level)
        const char* iconFormat;    // "%02d" of skill + 1
        const char* titleFormat;
        const char* descFormat;
        int buffSkill;             // the one skill whose kind reads as a buff (-1: none)
        bool logUpgrade;           // "skill slot num = %d" after an upgrade
    };

    static C_SkillBox_Slot* create();
    C_SkillBox_Slot();

    // Builds the cell for skill 0..17 and wires its three touch targets.
    void setSlot(int skill);
    // The equip button's look and the selection frame again from the current preset.
    void setBtn();
    // The 180 x 178 box the cell is laid out on.
    eng::Node* getSlot() const { return m_pBox; }
    // The level-up flash on the icon and the rising "LEVEL UP!".
    void setLevelupEffect();

    C_Button* getIconButton() const { return m_pIcon; }
    C_Button* getUpgradeButton() const { return m_pUpgrade; }
    eng::Label* getUpgradeLabel() const { return m_pUpgradeLabel; }
    C_Button* getEquipButton() const { return m_pEquip; }
    eng::Label* getEquipLabel() const { return m_pEquipLabel; }
    eng::Sprite* getSelectFrame() const { return m_pSelectFrame; }
    eng::Label* getIconLevelLabel() const { return m_pIconLevel; }
    eng::Label* getCostLabel() const { return m_pCost; }
    eng::Label* getNowLevelLabel() const { return m_pNowLevel; }
    eng::Label* getNowKindLabel() const { return m_pNowKind; }
    eng::Label* getNowEffectLabel() const { return m_pNowEffect; }
    eng::Label* getNextLevelLabel() const { return m_pNextLevel; }
    eng::Label* getNextKindLabel() const { return m_pNextKind; }
    eng::Label* getNextEffectLabel() const { return m_pNextEffect; }
    eng::Label* getCoolTimeLabel() const { return m_pCoolTime; }
    eng::SkeletonNode* getLevelUpEffect() const { return m_pLevelUp; }

protected:
    explicit C_SkillBox_Slot(const Values& values);

private:
    eng::Node* getSlotNode() const override { return m_pBox; }
    void onUpgrade();
    // The equip button (limit 4 with the fourth slot open, else 3; toasts) or the icon
    // (limit 4; timed boxes).
    void onToggle(bool fromIcon);
    void showMember(bool member);
    // The level, cost and effect labels from the store (after an upgrade with its log line).
    void refreshLevels(bool upgraded);
    eng::Label* addLabel(const std::string& text, int sizeSlot, int scaleSlot, const eng::Vec2& offset,
                         const eng::Vec2& anchor, const eng::Color4B& colour);

    const Values& m_values;
    eng::Node* m_pBox = nullptr;
    C_Button* m_pIcon = nullptr;
    eng::Sprite* m_pSelectFrame = nullptr;
    eng::Label* m_pIconLevel = nullptr;
    eng::SkeletonNode* m_pLevelUp = nullptr;
    eng::Label* m_pCoolTime = nullptr;
    eng::Label* m_pNowLevel = nullptr;
    eng::Label* m_pNowKind = nullptr;
    eng::Label* m_pNowEffect = nullptr;
    eng::Label* m_pNextLevel = nullptr;
    eng::Label* m_pNextKind = nullptr;
    eng::Label* m_pNextEffect = nullptr;
    eng::Label* m_pCost = nullptr;
    C_Button* m_pUpgrade = nullptr;
    eng::Label* m_pUpgradeLabel = nullptr;
    C_Button* m_pEquip = nullptr;
    eng::Label* m_pEquipLabel = nullptr;
};

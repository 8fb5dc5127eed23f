#pragma once
// The warrior's skill row of the older skill list and of the battle preparation screen: the
// skill's icon with its learned level and a mark while it is in the default preset, two locked
// steps, and an upgrade button. Tapping the icon puts the skill into the default preset or takes
// it out (three skills at most among skills 0 to 15, and never a fifth in all); the upgrade
// button raises the skill a level for gold. Messages are timed boxes on the owner layer. The
// archer's row is the same cell with the archer's icons (C_SkillArcher_Slot).
#include "screens/growth/C_Skill_Cell.h"

namespace eng { class Label; class Sprite; class SkeletonNode; namespace ui { class ImageView; } }
class C_Button;

class C_Skill_Slot : public C_Skill_Cell {
public:
    struct Values {
        int hero;
        const char* table;       // the hero's own skill table (required level)
        const char* iconFormat;  // skills 0..15; later skills show the first icon
    };
    // The rows' own limit, counted over skills 0 .. kCountedSkills - 1 of the default preset.
    static constexpr int kLimit = 3;
    static constexpr int kCountedSkills = 16;

    static C_Skill_Slot* create();
    C_Skill_Slot();

    void setSlot(int skill);
    // Once the hero has reached the skill's level: the icon and the upgrade button take touches
    // again and the button shows the cost. A skill still locked is left as it is.
    void setBtn();
    // The row picture, whose height stacks the rows.
    eng::ui::ImageView* getSlot() const { return m_pRow; }
    void setLevelupEffect();

    C_Button* getIconButton() const { return m_pIcon; }
    C_Button* getUpgradeButton() const { return m_pUpgrade; }
    eng::Label* getUpgradeLabel() const { return m_pUpgradeLabel; }
    eng::Label* getLevelLabel() const { return m_pLevel; }
    eng::Sprite* getSetMark() const { return m_pMark; }
    eng::SkeletonNode* getLevelUpEffect() const { return m_pLevelUp; }

protected:
    explicit C_Skill_Slot(const Values& values);

private:
    eng::Node* getSlotNode() const override;
    void onIcon();
    void onUpgrade();

    const Values& m_values;
    eng::ui::ImageView* m_pRow = nullptr;
    C_Button* m_pIcon = nullptr;
    eng::Label* m_pLevel = nullptr;
    eng::Sprite* m_pMark = nullptr;
    C_Button* m_pUpgrade = nullptr;
    eng::Label* m_pUpgradeLabel = nullptr;
    eng::SkeletonNode* m_pLevelUp = nullptr;
};

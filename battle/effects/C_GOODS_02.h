#pragma once
// The box of a found item (equipment or material): it drops, drifts to the hero and shows the item's name when collected.
#include <string>

#include "battle/effects/C_GOODS.h"

class C_GOODS_02 : public C_GOODS {
public:
    void setItem(C_ITEM* item, eng::Vec2 pos) override;
    int update1(float dt) override;
    void setEffect() override;
    // The toast colour of an item grade (black above the known grades).
    static eng::Color3B gradeColour(int grade);
    // The item's text-key format for the hero type and item part ("" when neither fits).
    static std::string nameKeyOf(int heroType, int itemType);
    const std::string& getNameKey() const { return m_strNameKey; }

private:
    int m_eType = 0, m_eGrade = 0, m_nNum = 0, m_nLv = 0;
    std::string m_strNameKey;
};

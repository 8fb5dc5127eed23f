#pragma once
// A material box: dropped like an item box; collecting it shows the material's name and amount.
#include <string>

#include "battle/effects/C_GOODS.h"

class C_GOODS_05 : public C_GOODS {
public:
    void setGrocery(int num, double count, eng::Vec2 pos) override;
    int update1(float dt) override;
    void setEffect() override;

private:
    int m_nGroceryNum = 0;
    int m_nCount = 0;
    std::string m_strNameKey;
};

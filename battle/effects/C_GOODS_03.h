#pragma once
// An upgrade stone: dropped like a box; collecting it only shows its name and count (the drop already counted it).
#include <string>

#include "battle/effects/C_GOODS.h"

class C_GOODS_03 : public C_GOODS {
public:
    void setUpgradeStone(double count, eng::Vec2 pos) override;
    int update1(float dt) override;
    void setEffect() override;

private:
    int m_nCount = 0;
};

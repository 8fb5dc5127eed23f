#pragma once
// A gold coin: it pops out of the fallen enemy at height 126, drifts to the hero and adds its gold when touched.
#include <string>

#include "battle/effects/C_GOODS.h"

class C_GOODS_01 : public C_GOODS {
public:
    void setGoods(int kind, int value, eng::Vec2 pos) override;
    int update1(float dt) override;
    void setEffect() override;
};

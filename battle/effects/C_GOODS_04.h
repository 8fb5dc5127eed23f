#pragma once
// A rune pickup: nothing makes it and it has no visual; only its collection feedback is defined.
#include <string>

#include "battle/effects/C_GOODS.h"

class C_GOODS_04 : public C_GOODS {
public:
    void setStone(C_STONE* stone, eng::Vec2 pos) override {}
    int update1(float dt) override;
    void setEffect() override;
};

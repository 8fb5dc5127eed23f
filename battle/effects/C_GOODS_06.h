#pragma once
// A battle card lying in a room: touching it opens the card choice over the battle.
#include <string>

#include "battle/effects/C_GOODS.h"

class C_GOODS_06 : public C_GOODS {
public:
    void setCard(eng::Vec2 pos) override;
    int update1(float dt) override;
    void setEffect() override;
};

#pragma once
// 50 free diamonds every six hours (every second in the developers' game mode).
#include "screens/shop/C_Free_Reward_Slot.h"

class C_Free_Dia_Slot : public C_Free_Reward_Slot {
public:
    static C_Free_Dia_Slot* create();
    C_Free_Dia_Slot();

protected:
    int lastClaim() const override;
    void storeClaim(unsigned t) override;
    void grant() override;
};

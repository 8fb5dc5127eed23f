#pragma once
// 1,000 free gold every six hours (every second in the developers' game mode).
#include "screens/shop/C_Free_Reward_Slot.h"

class C_Free_Gold_Slot : public C_Free_Reward_Slot {
public:
    static C_Free_Gold_Slot* create();
    C_Free_Gold_Slot();

protected:
    int lastClaim() const override;
    void storeClaim(unsigned t) override;
    void grant() override;
};

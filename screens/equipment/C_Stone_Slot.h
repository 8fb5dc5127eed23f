#pragma once
// An equipment-item cell built like the package cell, whose tap opens one of five item details
// by its popup type; the item and equipment details report to the owner's handler. Its new flag
// is cleared in memory only (it reaches the file with the record's next save), and its equip
// effect is a skeleton burst that stays on the cell.
//
//   type  opens                              result goes to
//   0     8   item detail                    the owner
//   1     11  equipment item detail          the owner
//   2     22  drawn-item detail
//   3     57  package item detail            (package number selected first)
//   4     74  arena item detail              (arena number selected first)
//   other nothing
#include "screens/equipment/C_Package_Slot.h"

class C_Stone_Slot : public C_Package_Slot {
public:
    static C_Stone_Slot* create();
    void setEquipEffect() override;

protected:
    MarkLook markLook() const override;
    bool savesSeenAtOnce() const override { return false; }
    Custom_Pop* openDetail() override;
};

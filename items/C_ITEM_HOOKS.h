#pragma once
// The store's reload of items and runes, done by their managers. The hero-stat steps stay with
// whatever the hero-stat rules install over these (they forward to this object for records).
#include "state/C_DATA_MANAGER_HOOKS.h"

class C_ITEM_HOOKS : public C_DATA_MANAGER_HOOKS {
public:
    static C_ITEM_HOOKS& instance();
    // Installs the hooks on the store when the store has none of its own yet.
    static void install();
    void loadItemData(int hero) override;
    void loadStoneData() override;
    // The hero stats read the equipped items' and runes' sums through these.
    double getEquipmentStatPoint(int kind) override;
    double getEquipmentBasicStatPoint(int kind) override;
    double getEquipmentOptionStatPoint(int kind) override;
};

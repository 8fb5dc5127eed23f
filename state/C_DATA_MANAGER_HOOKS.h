#pragma once
// What the store's reload needs from the item and rune managers and the hero-stat rules. The
// managers that own those records install an implementation; until then the steps run and
// change nothing, so the reload order is the same today as it will be.

// The stat sums the combat-power rule reads, per hero.
struct C_POWER_INPUT {
    double HP = 0, MP = 0, Weight = 0;
    double ATK_Min = 0, ATK_Max = 0, MAGIC = 0;
    double ACC = 0, DOD = 0, DEF = 0, MagicDEF = 0;
    double CRTP = 0, CrtDmg = 0, PEN = 0, PEN_Magic = 0;
    double DIE = 0, DIE_DEF = 0, CRTP_DEF = 0, CrtDmg_DEF = 0;
    double ATK_TREE = 0, ATK_WATER = 0, ATK_FIRE = 0, ATK_LIGHT = 0, ATK_DARK = 0;
};

class C_DATA_MANAGER_HOOKS {
public:
    virtual ~C_DATA_MANAGER_HOOKS() = default;
    // The item manager reloads one hero's equipped and carried items from their records.
    virtual void loadItemData(int hero) {}
    // The rune manager reloads every rune record.
    virtual void loadStoneData() {}
    // The hero-stat rules recalculate every stat of one hero from items, runes and levels.
    virtual void calcHeroStats(int hero) {}
    // Sums over the loaded hero's equipped items of one stat kind (1..27).
    virtual double getEquipmentStatPoint(int kind) { return 0; }
    // Sums over the equipped runes' basic and option stats of one kind (1..27).
    virtual double getEquipmentBasicStatPoint(int kind) { return 0; }
    virtual double getEquipmentOptionStatPoint(int kind) { return 0; }
    // Further sums for the combat power that the store's own totals lack (element attacks of
    // buffs and the like); they are added to the store's totals of that hero.
    virtual C_POWER_INPUT getPowerInput(int hero) { return {}; }
};

#pragma once
// One drawn or dropped batch of a material (never saved: the store keeps the stock per material).

class C_GROCERY {
public:
    static C_GROCERY* create();
    virtual ~C_GROCERY() = default;
    virtual int update1(float) { return 1; }
    virtual int updateOnce() { return 1; }
    virtual int getUnitType() { return eGroceryType; }
    virtual C_GROCERY* getGrocery() { return this; }

    int nGroceryUniqueNum = 0;
    int nGroceryPickupType = 0;
    int eGroceryType = 21;
    int nUnused1 = 0, nUnused2 = 1;
    int nGroceryCount = 0;
};

#pragma once
// The progress rules the item code reaches in the game-state store (currencies, quest lines,
// red dots, material stock, the enhancement run, hero stats). Each call goes to the store's own
// member when the store has it; where a store revision does not have it yet, a small in-memory
// ledger stands in, so the item rules behave the same and stay testable either way.
#include <algorithm>
#include <array>
#include <map>

#include "state/C_DATA_MANAGER.h"

namespace store {

// What stands in for store members a revision lacks (process-wide, cleared by resetLedger).
struct Ledger {
    double gold = 0, dia = 0, power = 0, enhance = 0, mana = 0;
    std::map<int, int> story, daily;
    std::array<double, 30> grocery{};
    bool redDotEquipment = false, redDotRune = false, statChange = false;
    int statRebuilds = 0;
    int enhanceGoal = 20, enhanceTotal = 0, enhanceSuccess = 0, enhanceFail = 0, enhanceResult = 0;
    double enhanceRollsUsed = 0;
};
Ledger& ledger();
void resetLedger();

inline C_DATA_MANAGER* dm() { return C_DATA_MANAGER::getInstance(); }

#define STORE_CALL(expr, fallback) STORE_CALL_WITH(expr, expr, fallback)
#define STORE_CALL_WITH(check, expr, fallback)                     \
    do {                                                           \
        D* d = D::getInstance();                                   \
        if constexpr (requires { check; expr; }) {                 \
            if (d) { expr; return; }                               \
        }                                                          \
        fallback;                                                  \
    } while (0)
// A getter is used only with its setter: the two must reach the same value.
#define STORE_GET(expr, fallback) STORE_GET_WITH(expr, expr, fallback)
#define STORE_GET_WITH(check, expr, fallback)                      \
    do {                                                           \
        D* d = D::getInstance();                                   \
        if constexpr (requires { check; expr; }) {                 \
            if (d) return expr;                                    \
        }                                                          \
        return fallback;                                           \
    } while (0)

// ---- currencies (the adders take the "no icon animation" flag false)
template <class D = C_DATA_MANAGER> void addGold(double v) { STORE_CALL_WITH(d->getGold(), d->addGold(v, false), ledger().gold += v); }
template <class D = C_DATA_MANAGER> void addDia(double v) { STORE_CALL_WITH(d->getDia(), d->addDia(v, false), ledger().dia += v); }
template <class D = C_DATA_MANAGER> void addPowerRoll(double v) { STORE_CALL_WITH(d->getPowerRoll(), d->addPowerRoll(v, false), ledger().power += v); }
template <class D = C_DATA_MANAGER> void addEnhanceRoll(double v) { STORE_CALL_WITH(d->getEnhanceRoll(), d->addEnhanceRoll(v, false), ledger().enhance += v); }
template <class D = C_DATA_MANAGER> void addManaStone(double v) { STORE_CALL_WITH(d->getManaStone(), d->addManaStone(v, false), ledger().mana += v); }
template <class D = C_DATA_MANAGER> void minDia(double v, bool flush) {
    STORE_CALL_WITH(d->addDia(v, false), d->minDia(v, flush), ledger().dia = std::max(0.0, ledger().dia - v));
}
template <class D = C_DATA_MANAGER> void minEnhanceRoll(double v) {
    STORE_CALL_WITH(d->addEnhanceRoll(v, false), d->minEnhanceRoll(v), ledger().enhance = std::max(0.0, ledger().enhance - v));
}
template <class D = C_DATA_MANAGER> double getGold() { STORE_GET_WITH(d->addGold(0.0, false), d->getGold(), ledger().gold); }
template <class D = C_DATA_MANAGER> double getDia() { STORE_GET_WITH(d->addDia(0.0, false), d->getDia(), ledger().dia); }
template <class D = C_DATA_MANAGER> double getPowerRoll() { STORE_GET_WITH(d->addPowerRoll(0.0, false), d->getPowerRoll(), ledger().power); }
template <class D = C_DATA_MANAGER> double getEnhanceRoll() { STORE_GET_WITH(d->addEnhanceRoll(0.0, false), d->getEnhanceRoll(), ledger().enhance); }
template <class D = C_DATA_MANAGER> double getManaStone() { STORE_GET_WITH(d->addManaStone(0.0, false), d->getManaStone(), ledger().mana); }

// ---- quest lines (the setters add)
template <class D = C_DATA_MANAGER> void setQuest_Story_Value(int n, int k) {
    STORE_CALL_WITH(d->getQuest_Story_Value(n), d->setQuest_Story_Value(n, k), ledger().story[n] += k);
}
template <class D = C_DATA_MANAGER> int getQuest_Story_Value(int n) { STORE_GET_WITH(d->setQuest_Story_Value(n, 0), d->getQuest_Story_Value(n), ledger().story[n]); }
template <class D = C_DATA_MANAGER> void setQuest_Daily_Value(int n, int k) {
    STORE_CALL_WITH(d->getQuest_Daily_Value(n), d->setQuest_Daily_Value(n, k), ledger().daily[n] += k);
}
template <class D = C_DATA_MANAGER> int getQuest_Daily_Value(int n) { STORE_GET_WITH(d->setQuest_Daily_Value(n, 0), d->getQuest_Daily_Value(n), ledger().daily[n]); }

// ---- hero level, stats and red dots
template <class D = C_DATA_MANAGER> int getLevel(int hero) { STORE_GET(d->getLevel(hero), 1); }
template <class D = C_DATA_MANAGER> void setStateAll(int hero) {
    STORE_CALL(d->setStateAll(hero), ++ledger().statRebuilds);
}
template <class D = C_DATA_MANAGER> void setStatChange(bool b) { STORE_CALL(d->setStatChange(b), ledger().statChange = b); }
template <class D = C_DATA_MANAGER> void setIsEquipment(bool b) { STORE_CALL_WITH(d->getIsEquipment(), d->setIsEquipment(b), ledger().redDotEquipment = b); }
template <class D = C_DATA_MANAGER> bool getIsEquipment() { STORE_GET_WITH(d->setIsEquipment(true), d->getIsEquipment(), ledger().redDotEquipment); }
template <class D = C_DATA_MANAGER> void setIsRune(bool b) { STORE_CALL_WITH(d->getIsRune(), d->setIsRune(b), ledger().redDotRune = b); }
template <class D = C_DATA_MANAGER> bool getIsRune() { STORE_GET_WITH(d->setIsRune(true), d->getIsRune(), ledger().redDotRune); }
template <class D = C_DATA_MANAGER> int getSelectStageType() { STORE_GET(d->getSelectStageType(), 1); }
template <class D = C_DATA_MANAGER> int getSelectStageNum() { STORE_GET(d->getSelectStageNum(), 1); }

// ---- material stock (the setter adds, floor 0)
template <class D = C_DATA_MANAGER> double getGroceryValue(int m) {
    STORE_GET_WITH(d->setGroceryValue(m, 0.0), d->getGroceryValue(m), (m >= 0 && m < 30) ? ledger().grocery[m] : 0.0);
}
template <class D = C_DATA_MANAGER> void setGroceryValue(int m, double x) {
    STORE_CALL_WITH(d->getGroceryValue(m), d->setGroceryValue(m, x),
               if (m >= 0 && m < 30) ledger().grocery[m] = std::max(0.0, ledger().grocery[m] + x));
}
// Refunds a fifth of a rune recipe's materials (the store shows them as reward cells).
template <class D = C_DATA_MANAGER> void setSellStoneRefundValue(int recipe) {
    STORE_CALL(d->setSellStoneRefundValue(recipe), (void)recipe);
}

// ---- the repeated-enhancement run (the count setters add)
template <class D = C_DATA_MANAGER> void resetEnhanceAtOnce() {
    STORE_CALL_WITH(d->getEnhanceResult(), d->resetEnhanceAtOnce(), {
        Ledger& l = ledger();
        l.enhanceTotal = l.enhanceSuccess = l.enhanceFail = l.enhanceResult = 0;
        l.enhanceRollsUsed = 0;
    });
}
template <class D = C_DATA_MANAGER> int getEnhanceSettingGoalValue() { STORE_GET_WITH(d->setEnhanceSettingGoalValue(1), d->getEnhanceSettingGoalValue(), ledger().enhanceGoal); }
template <class D = C_DATA_MANAGER> void setEnhanceSettingGoalValue(int v) {
    STORE_CALL_WITH(d->getEnhanceSettingGoalValue(), d->setEnhanceSettingGoalValue(v), ledger().enhanceGoal = v);
}
template <class D = C_DATA_MANAGER> void setEnhanceTotalCount(int n) { STORE_CALL_WITH(d->getEnhanceTotalCount(), d->setEnhanceTotalCount(n), ledger().enhanceTotal += n); }
template <class D = C_DATA_MANAGER> void setEnhanceSuccessCount(int n) { STORE_CALL_WITH(d->getEnhanceSuccessCount(), d->setEnhanceSuccessCount(n), ledger().enhanceSuccess += n); }
template <class D = C_DATA_MANAGER> void setEnhanceFailCount(int n) { STORE_CALL_WITH(d->getEnhanceFailCount(), d->setEnhanceFailCount(n), ledger().enhanceFail += n); }
template <class D = C_DATA_MANAGER> void setEnhanceResult(int n) { STORE_CALL_WITH(d->getEnhanceResult(), d->setEnhanceResult(n), ledger().enhanceResult = n); }
template <class D = C_DATA_MANAGER> void setEnhanceRollMinValue(double n) {
    STORE_CALL_WITH(d->getEnhanceRollMinValue(), d->setEnhanceRollMinValue(n), ledger().enhanceRollsUsed += n);
}
template <class D = C_DATA_MANAGER> double getEnhanceRollMinValue() { STORE_GET_WITH(d->setEnhanceRollMinValue(1.0), d->getEnhanceRollMinValue(), ledger().enhanceRollsUsed); }
template <class D = C_DATA_MANAGER> int getEnhanceTotalCount() { STORE_GET_WITH(d->setEnhanceTotalCount(1), d->getEnhanceTotalCount(), ledger().enhanceTotal); }
template <class D = C_DATA_MANAGER> int getEnhanceSuccessCount() { STORE_GET_WITH(d->setEnhanceSuccessCount(1), d->getEnhanceSuccessCount(), ledger().enhanceSuccess); }
template <class D = C_DATA_MANAGER> int getEnhanceFailCount() { STORE_GET_WITH(d->setEnhanceFailCount(1), d->getEnhanceFailCount(), ledger().enhanceFail); }
template <class D = C_DATA_MANAGER> int getEnhanceResult() { STORE_GET_WITH(d->setEnhanceResult(1), d->getEnhanceResult(), ledger().enhanceResult); }

#undef STORE_CALL
#undef STORE_CALL_WITH
#undef STORE_GET
#undef STORE_GET_WITH

}  // namespace store

namespace store {
// Writes a currency's key with the flush flag where the store has a writer for it.
template <class D = C_DATA_MANAGER> void savePowerRoll(bool flush) {
    D* d = D::getInstance();
    if constexpr (requires { d->savePowerRoll(flush); }) {
        if (d) d->savePowerRoll(flush);
    }
}
template <class D = C_DATA_MANAGER> void saveManaStone(bool flush) {
    D* d = D::getInstance();
    if constexpr (requires { d->saveManaStone(flush); }) {
        if (d) d->saveManaStone(flush);
    }
}
}  // namespace store

#pragma once
// The progress rules of the game-state store that the item code uses (currencies, quest lines,
// red dots, material stock, the enhancement run, hero stats), reached through one place that
// copes with a store that does not exist yet (start-up order, tools): then nothing happens and
// the getters read 0.
#include "state/C_DATA_MANAGER.h"

namespace store {

inline C_DATA_MANAGER* dm() { return C_DATA_MANAGER::getInstance(); }

// ---- currencies (the adders run without the gain animation)
inline void addGold(double v) { if (dm()) dm()->addGold(v, false); }
inline void addDia(double v) { if (dm()) dm()->addDia(v, false); }
inline void addPowerRoll(double v) { if (dm()) dm()->addPowerRoll(v); }
inline void addEnhanceRoll(double v) { if (dm()) dm()->addEnhanceRoll(v, false); }
inline void addManaStone(double v) { if (dm()) dm()->addManaStone(v, false); }
inline void minDia(double v, bool flush) { if (dm()) dm()->minDia(v, flush); }
inline void minEnhanceRoll(double v) { if (dm()) dm()->minEnhanceRoll(v); }
inline double getGold() { return dm() ? dm()->getGold() : 0; }
inline double getDia() { return dm() ? dm()->getDia() : 0; }
inline double getPowerRoll() { return dm() ? dm()->getPowerRoll() : 0; }
inline double getEnhanceRoll() { return dm() ? dm()->getEnhanceRoll() : 0; }
inline double getManaStone() { return dm() ? dm()->getManaStone() : 0; }
inline void savePowerRoll(bool flush) { if (dm()) dm()->savePowerRoll(flush); }
inline void saveManaStone(bool flush) { if (dm()) dm()->saveManaStone(flush); }

// ---- quest lines (the setters add, up to each quest's target)
inline void setQuest_Story_Value(int n, int k) { if (dm()) dm()->setQuest_Story_Value(n, k); }
inline int getQuest_Story_Value(int n) { return dm() ? dm()->getQuest_Story_Value(n) : 0; }
inline void setQuest_Daily_Value(int n, int k) { if (dm()) dm()->setQuest_Daily_Value(n, k); }
inline int getQuest_Daily_Value(int n) { return dm() ? dm()->getQuest_Daily_Value(n) : 0; }

// ---- hero level, stats, selections and red dots
inline int getLevel(int hero) { return dm() ? dm()->getLevel(hero) : 1; }
inline void setStateAll(int hero) { if (dm()) dm()->setStateAll(hero); }
inline void setStatChange(bool b) { if (dm()) dm()->setStatChange(b); }
inline void setIsEquipment(bool b) { if (dm()) dm()->setIsEquipment(b); }
inline bool getIsEquipment() { return dm() && dm()->getIsEquipment(); }
inline void setIsRune(bool b) { if (dm()) dm()->setIsRune(b); }
inline bool getIsRune() { return dm() && dm()->getIsRune(); }
inline int getSelectStageType() { return dm() ? dm()->getSelectStageType() : 1; }
inline int getSelectStageNum() { return dm() ? dm()->getSelectStageNum() : 1; }

// ---- material stock (the setter adds, floor 0)
inline double getGroceryValue(int m) { return dm() ? dm()->getGroceryValue(m) : 0; }
inline void setGroceryValue(int m, double x) { if (dm()) dm()->setGroceryValue(m, x); }
// Refunds a fifth of a rune recipe's materials (the store shows them as reward cells).
inline void setSellStoneRefundValue(int recipe) { if (dm()) dm()->setSellStoneRefundValue(recipe); }

// ---- the repeated-enhancement run (the count setters add)
inline void resetEnhanceAtOnce() { if (dm()) dm()->resetEnhanceAtOnce(); }
inline int getEnhanceSettingGoalValue() { return dm() ? dm()->getEnhanceSettingGoalValue() : 0; }
inline void setEnhanceSettingGoalValue(int v) { if (dm()) dm()->setEnhanceSettingGoalValue(v); }
inline void setEnhanceTotalCount(int n) { if (dm()) dm()->setEnhanceTotalCount(n); }
inline void setEnhanceSuccessCount(int n) { if (dm()) dm()->setEnhanceSuccessCount(n); }
inline void setEnhanceFailCount(int n) { if (dm()) dm()->setEnhanceFailCount(n); }
inline void setEnhanceResult(int n) { if (dm()) dm()->setEnhanceResult(n); }
inline void setEnhanceRollMinValue(double n) { if (dm()) dm()->setEnhanceRollMinValue(n); }
inline double getEnhanceRollMinValue() { return dm() ? dm()->getEnhanceRollMinValue() : 0; }
inline int getEnhanceTotalCount() { return dm() ? dm()->getEnhanceTotalCount() : 0; }
inline int getEnhanceSuccessCount() { return dm() ? dm()->getEnhanceSuccessCount() : 0; }
inline int getEnhanceFailCount() { return dm() ? dm()->getEnhanceFailCount() : 0; }
inline int getEnhanceResult() { return dm() ? dm()->getEnhanceResult() : 0; }

}  // namespace store

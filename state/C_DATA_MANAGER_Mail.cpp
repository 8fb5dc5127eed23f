// Rewards the server has paid out of mail. The kinds match what the mail cells show; a kind with
// no store value behind it is refused here rather than dropped, so its mail stays claimable.
#include <algorithm>

#include "state/C_DATA_MANAGER.h"

namespace {
constexpr int kGiftBox = 1;
constexpr int kMembership = 2;

bool isMaterial(int kind) { return kind >= 301 && kind <= 324; }
}  // namespace

bool C_DATA_MANAGER::canGrantMailReward(int box, int kind) {
    if (isMaterial(kind)) return true;
    if (box == kGiftBox) return (kind >= 1 && kind <= 5) || kind == 11 || kind == 12 || (kind >= 16 && kind <= 19) || kind == 999;
    // Membership mail may also carry the resource packages 101..105 (the shop's grant delivers them).
    if (box == kMembership) return (kind >= 1 && kind <= 8) || kind == 10 || (kind >= 101 && kind <= 105);
    return false;
}

bool C_DATA_MANAGER::grantMailReward(int box, int kind, double amount, bool flush) {
    if (!canGrantMailReward(box, kind)) return false;
    // A negative amount from a reply would take instead of give.
    amount = std::max(0.0, amount);
    const int n = static_cast<int>(std::min(amount, 1e9));
    if (isMaterial(kind)) {
        setGroceryValue(kind - 300, amount);
        saveGroceryValue(kind - 300, flush);
        return true;
    }
    switch (kind) {
        case 1: addGold(amount, false); saveGold(flush); return true;
        case 2: addDia(amount, false); saveDia(flush); return true;
        case 4: addEnhanceRoll(amount, false); saveEnhanceRoll(flush); return true;
        case 999: resetPackagePurchaseCountAll(); return true;
        default: break;
    }
    if (box == kGiftBox) {
        switch (kind) {
            case 3: addPowerRoll(amount); savePowerRoll(flush); return true;
            case 5: addManaStone(amount, false); saveManaStone(flush); return true;
            case 11: setKeySilver(n, flush); return true;
            case 12: setKeyGold(n, flush); return true;
            case 16: setExpBooster(n); saveExpBooster(flush); return true;
            case 17: setGoldBooster(n); saveGoldBooster(flush); return true;
            case 18: setUpgradeStoneBooster(n); saveUpgradeStoneBooster(flush); return true;
            case 19: setManaStoneBooster(n); saveManaStoneBooster(flush); return true;
            default: return false;
        }
    }
    switch (kind) {
        case 3: addSoulStone(amount, false); saveSoulStone(flush); return true;
        case 5: addHighEnhanceRoll(amount, false); return true;
        case 6:
            addVipPotionValue(n);
            setIsVipPurchase(true);
            return true;
        case 7: setPvpEnterCount(n); return true;
        case 8:
            addPowerRoll(amount);
            setIsPowerCharge(true);
            return true;
        case 10: addGuildCoin(amount, false); saveGuildCoin(flush); return true;
        case 101: case 102: case 103: case 104: case 105: payment(kind, 0); return true;
        default: return false;
    }
}

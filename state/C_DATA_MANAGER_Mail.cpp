// Rewards the server has paid out of mail. The kinds match what the mail cells show; a kind with
// no store value behind it is refused here rather than dropped, so its mail stays claimable.
#include <algorithm>
#include <cstdio>

#include "state/C_DATA_MANAGER.h"

namespace {
constexpr int kGoldEventSlot = 5;
constexpr int kGiftBox = 1;
constexpr int kMembership = 2;

bool isMaterial(int kind) { return kind >= 301 && kind <= 324; }
}  // namespace

bool C_DATA_MANAGER::canGrantMailReward(int box, int kind) {
    if (isMaterial(kind)) return true;
    if (box == kGiftBox) return (kind >= 1 && kind <= 5) || kind == 11 || kind == 12 || (kind >= 16 && kind <= 19) || kind == 999;
    if (box == kMembership) return (kind >= 1 && kind <= 8) || kind == 10;
    return false;
}

bool C_DATA_MANAGER::grantMailReward(int box, int kind, double amount, bool flush) {
    if (!canGrantMailReward(box, kind)) return false;
    // A negative amount from a reply would take instead of give.
    amount = std::max(0.0, amount);
    auto addTo = [&](double& v, const char* key) {
        v += amount;
        jSetDouble(key, v, flush);
        v = jDouble(key);
    };
    auto addBooster = [&](int& v, const char* key) {
        v = std::max(0, v + static_cast<int>(amount));
        jSetInt(key, v, flush);
    };
    if (isMaterial(kind)) {
        int m = kind - 300;
        char key[32];
        std::snprintf(key, sizeof key, "grocery_%03d_values", m);
        m_dGrocery[m] += amount;
        jSetDouble(key, m_dGrocery[m], flush);
        return true;
    }
    switch (kind) {
        case 1: {
            double a = amount;
            if (getEventInfo(kGoldEventSlot)) amount *= 1.5;
            addTo(m_dGold, "gold");
            amount = a;
            return true;
        }
        case 2: addTo(m_dDia, "dia"); return true;
        case 4: addTo(m_dEnhanceRoll, "upgrade_stone"); return true;
        case 999:
            resetPackagePurchaseCountAll();
            return true;
        default: break;
    }
    if (box == kGiftBox) {
        switch (kind) {
            case 3: addTo(m_dPowerRoll, "power_roll"); return true;
            case 5: addTo(m_dManaStone, "mana_stone"); return true;
            case 11: setKeySilver(static_cast<int>(amount), flush); return true;
            case 12: setKeyGold(static_cast<int>(amount), flush); return true;
            case 16: addBooster(m_nBoosterExp, "booster_exp"); return true;
            case 17: addBooster(m_nBoosterGold, "booster_gold"); return true;
            case 18: addBooster(m_nBoosterUpgradeStone, "booster_upgrade_stone"); return true;
            case 19: addBooster(m_nBoosterManaStone, "booster_mana_stone"); return true;
            default: return false;
        }
    }
    switch (kind) {
        case 3: addTo(m_dSoulStone, "soul_stone"); return true;
        case 5: addTo(m_dHighEnhanceRoll, "high_enhance_roll"); return true;
        case 6:
            addVipPotionValue(static_cast<int>(amount));
            setIsVipPurchase(true);
            return true;
        case 7: setPvpEnterCount(static_cast<int>(amount)); return true;
        case 8: addTo(m_dPowerRoll, "power_roll"); return true;
        case 10: addTo(m_dGuildCoin, "guild_coin"); return true;
        default: return false;
    }
}

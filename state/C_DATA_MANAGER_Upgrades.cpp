// The five levelled families of 22 members and the ten endless-stage upgrades.
#include <algorithm>

#include "state/C_DATA_MANAGER.h"

namespace {
const int kMaxLevel = 199;
template <int Count>
bool member(int n) {
    return n >= 0 && n < Count;
}
bool infinity(int n) { return n >= 0 && n < 10; }
}  // namespace

// Raises a level by k within 199; past it the level is 199 in memory and nothing is stored.
int C_DATA_MANAGER::upgradeLevel(int& level, int k, const char* fmt, int n, bool flush) {
    // 195 + 4 gives 199 and is stored. 198 + 5 would be 203, so the member becomes 199 and the
    // store keeps the earlier level until the family's save method runs.
    if (level + k <= kMaxLevel) {
        level += k;
        jSetInt(key(fmt, n), level, flush);
    } else {
        level = kMaxLevel;
    }
    return level;
}

// One use defines six methods. INIT lifts a stored level of 0 or less to 1. VALUE looks up (level,
// n + 3), so member 0 reads index 3 and member 21 index 24; COST looks up (level, 2) without n, so
// members of one family at the same level cost the same. A bad n gives 0 or does nothing.
#define TW_FAMILY(INIT, SAVE, UPGRADE, LEVEL, VALUE, COST, MEMBER, KEY, TABLE, COUNT)                        \
    void C_DATA_MANAGER::INIT(int n) {                                                                 \
        if (member<COUNT>(n)) MEMBER[n] = std::max(1, jInt(key(KEY, n)));                                     \
    }                                                                                                  \
    void C_DATA_MANAGER::SAVE(int n, bool flush) {                                                     \
        if (member<COUNT>(n)) jSetInt(key(KEY, n), MEMBER[n], flush);                                         \
    }                                                                                                  \
    void C_DATA_MANAGER::UPGRADE(int n, int k, bool flush) {                                           \
        if (member<COUNT>(n)) upgradeLevel(MEMBER[n], k, KEY, n, flush);                                      \
    }                                                                                                  \
    int C_DATA_MANAGER::LEVEL(int n) const { return member<COUNT>(n) ? MEMBER[n] : 0; }                       \
    double C_DATA_MANAGER::VALUE(int n) { return member<COUNT>(n) ? getXmlGameDouble(TABLE, MEMBER[n], n + 3) : 0; } \
    double C_DATA_MANAGER::COST(int n) { return member<COUNT>(n) ? getXmlGameDouble(TABLE, MEMBER[n], 2) : 0; }

// The array, key format, table and count in a use have to belong to the same family: a swapped
// string still compiles but reads another family's levels or table.
TW_FAMILY(initArtifact, saveArtifact, upgradeArtiLevel, getArtifactLevel, getArtifactValue, getArtifactUpgradeCost,
          m_nArtifactLv, "artifact_level_%02d", "artifact", NAMEINFO::E_ARTIFACT_MAX)
TW_FAMILY(initKingdomManage, saveKingdomManage, upgradeKingdomManageLevel, getKingdomManageLevel,
          getKingdomManageValue, getKingdomManageUpgradeCost, m_nKManageLv, "k_manage_level_%02d", "manage", NAMEINFO::E_KINGDOM_MANAGE_MAX)
TW_FAMILY(initDevilArti, saveDevilArti, upgradeDevilArtiLevel, getDevilArtiLevel, getDevilArtiValue,
          getDevilArtiUpgradeCost, m_nDevilArtiLv, "devil_arti_level_%02d", "devil_arti", NAMEINFO::E_DEVIL_ARTI_MAX)
TW_FAMILY(initAngelArti, saveAngelArti, upgradeAngelArtiLevel, getAngelArtiLevel, getAngelArtiValue,
          getAngelArtiUpgradeCost, m_nAngelArtiLv, "angel_arti_level_%02d", "angel_arti", NAMEINFO::E_ANGEL_ARTI_MAX)
TW_FAMILY(initPrincess, savePrincess, upgradePrincessLevel, getPrincessLevel, getPrincessValue,
          getPrincessUpgradeCost, m_nPrincessLv, "princess_level_%02d", "princess", NAMEINFO::E_PRINCESS_MAX)
#undef TW_FAMILY

void C_DATA_MANAGER::saveDevilArtiAll() {
    // Not flushed here, unlike setIsAllArtifactGet below, so the caller has to flush afterwards.
    for (int n = 0; n < NAMEINFO::E_DEVIL_ARTI_MAX; ++n) saveDevilArti(n, false);
}
void C_DATA_MANAGER::saveAngelArtiAll() {
    for (int n = 0; n < NAMEINFO::E_ANGEL_ARTI_MAX; ++n) saveAngelArti(n, false);
}

// These flags have no member behind them: setter and getter go to the store under the same key.
void C_DATA_MANAGER::setIsArtifactGet(bool on, int n) { jSetBool(key("artifact_get_%02d", n), on, false); }
bool C_DATA_MANAGER::getIsArtifactGet(int n) const { return jBool(key("artifact_get_%02d", n)); }
void C_DATA_MANAGER::setIsAllArtifactGet(bool on) {
    for (int n = 0; n < NAMEINFO::E_ARTIFACT_MAX; ++n) jSetBool(key("artifact_get_%02d", n), on, false);
    jFlush();
}
// The key's spelling is part of the saved data; changing it would leave flags already saved
// unread.
void C_DATA_MANAGER::setIsArtifactGetUpdate(bool on) { jSetBool("is_artiface_open_all", on, true); }
bool C_DATA_MANAGER::getIsArtifactGetUpdate() const { return jBool("is_artiface_open_all"); }

// A step past 199 is refused whole, while upgradeLevel moves to 199: here 198 + 5 stays 198.
void C_DATA_MANAGER::setInfinityUpgradeLevel(int n, int k) {
    if (!infinity(n) || m_nInfinityUpgradeLv[n] + k > kMaxLevel) return;
    m_nInfinityUpgradeLv[n] += k;
    saveInfinityUpgradeLevel(n);
}
void C_DATA_MANAGER::saveInfinityUpgradeLevel(int n) {
    if (infinity(n)) jSetInt(key("infinity_upgrade_%02d_level", n), m_nInfinityUpgradeLv[n], false);
}
int C_DATA_MANAGER::getInfinityUpgradeLevel(int n) const { return infinity(n) ? m_nInfinityUpgradeLv[n] : 0; }
// The table holds an amount per level under n + 1: an amount of 2.5 at level 4 gives 10, and level
// 0 gives 0.
double C_DATA_MANAGER::getInfinityUpgradeValue(int n) {
    return infinity(n) ? getXmlGameDouble("infinity_stage_upgrade", n + 1, 3) * m_nInfinityUpgradeLv[n] : 0;
}
// A first level costs a flat 10. From level 1 on the price is base * lv plus base * growth^(lv -
// 1): base 100, growth 1.5 and level 3 give 300 + 225 = 525.
double C_DATA_MANAGER::getInfinityUpgradeCost(int n) {
    if (!infinity(n)) return 0;
    const int lv = m_nInfinityUpgradeLv[n];
    if (lv < 1) return 10;
    const double base = getXmlGameDouble("infinity_stage_upgrade", n + 1, 4);
    // Growth is narrowed to float before the double product, so a factor such as 1.1 is slightly
    // off; dropping the cast would shift the prices.
    const float growth = static_cast<float>(getXmlGameDouble("infinity_stage_upgrade", n + 1, 5));
    double power = 1.0;
    for (int i = 1; i < lv; ++i) power *= growth;
    return base * lv + base * power;
}
// The flag's key differs from the level's only by the missing "_level" ending. It is flushed at
// once, the level is not.
void C_DATA_MANAGER::setIsInfinityUpgrade(int n, bool on) { jSetBool(key("infinity_upgrade_%02d", n), on, true); }
bool C_DATA_MANAGER::getIsInfinityUpgrade(int n) const { return jBool(key("infinity_upgrade_%02d", n)); }

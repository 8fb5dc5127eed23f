// Hero stat totals: the level row plus equipped items and runes, spent stat points, collection
// marks, accompanying pets, owned skins and the guild level; and the attack power bests.
#include <vector>

#include "state/C_DATA_MANAGER.h"
#include "state/C_HERO_TOTALS.h"

namespace {
bool hero(int c) { return c >= 0 && c < 5; }
// The percent factor and the stat-point factors are single-precision constants widened.
const double kPercent = static_cast<double>(0.01f);
const double kTenth = static_cast<double>(0.1f);
const double kSmall = static_cast<double>(0.08f);
// Used for DIE, DIE_DEF and HP_RES, where 100 spent points add only about 0.15.
const double kTiny = static_cast<double>(0.0015f);
}  // namespace

// Returns a reference in every case: a bad index gets a shared, default-built HeroStats instead of
// reading past the array.
const C_DATA_MANAGER::HeroStats& C_DATA_MANAGER::stats(int c) const {
    static const HeroStats kNone{};
    return hero(c) ? m_heroStats[c] : kNone;
}
// No index check here; each setter tests hero(c) before it writes through this reference.
C_DATA_MANAGER::HeroStats& C_DATA_MANAGER::statsOf(int c) { return m_heroStats[c]; }

// Reads one column of the hero's current level row, so the totals are out of date after a level-up
// until they are calculated again.
double C_DATA_MANAGER::levelCol(int c, int column) { return getXmlGameDouble("level", m_nLevel[c], column); }
double C_DATA_MANAGER::statPoints(int c, int slot, float factor) const {
    return m_nStat[c][slot] * static_cast<double>(factor);
}
// The hooks take only a stat kind and no hero: the sum belongs to the hero whose items were loaded
// last. The setters are therefore right only for that hero, which is why setStateAll loads before
// it calculates.
double C_DATA_MANAGER::itemSum(int kind) { return m_pHooks->getEquipmentStatPoint(kind); }
double C_DATA_MANAGER::runeBasic(int kind) { return m_pHooks->getEquipmentBasicStatPoint(kind); }
double C_DATA_MANAGER::runeOption(int kind) { return m_pHooks->getEquipmentOptionStatPoint(kind); }
// Gives the skin's figure in percent; callers scale it by kPercent. Skins count from 0 and table
// rows from 1, so skin 4 reads row 5. A skin not paid for adds 0.
double C_DATA_MANAGER::skinBonus(int c, int s) {
    return getPurchaseSkinIsPayment(c, s) ? getXmlGameDouble("pay_costume_info", s + 1, 14) : 0.0;
}

// Adds up the five stages of one collection stat. There are 22 such stats, with the same numbers
// as the stat kinds, and other numbers give 0.
float C_DATA_MANAGER::getAchieveCollectionBonusStatStageTotal(int n) {
    if (n < 1 || n > 22) return 0.0f;
    float sum = 0.0f;
    for (int k = 1; k <= 5; ++k) sum += getAchieveCollectionBonusStat(n, k);
    return sum;
}
// Each row lists the pets that raise one stat group: 0 HP, 1 defence, 2 physical attack, 3 both
// penetrations, 4 accuracy. Only selected pets count. HP and attack take the sum as a percentage,
// the other groups as a flat amount.
double C_DATA_MANAGER::getPetSelectAddStatValue(int kind) {
    static const std::vector<std::vector<int>> kPets = {{0, 1, 6, 11}, {2, 7, 12}, {3, 8, 13}, {4, 9, 14}, {5, 10, 15}};
    if (kind < 0 || kind > 4) return 0.0;
    double sum = 0.0;
    for (int p : kPets[static_cast<size_t>(kind)])
        if (getPetSelectBtn(p)) sum += getPetAddStatValue(p);
    return sum;
}

#define TW_COLL(n) static_cast<double>(getAchieveCollectionBonusStatStageTotal(n))

// The flat parts are summed first and then lifted once. The percentages add to each other and do
// not compound: guild level 5, pets 10 and skin 20 give a factor of 1.35, so a flat 1000 becomes
// 1350. Each point in stat slot 1 is worth 150 before the lift.
void C_DATA_MANAGER::setHp(int c) {
    if (!hero(c)) return;
    const double g = m_nGuildLevel * kPercent;
    statsOf(c).HP = (levelCol(c, 13) + itemSum(10) + runeBasic(10) + m_nStat[c][1] * 150.0 + TW_COLL(10)) *
                    (1 + runeOption(22) * kPercent + g + getPetSelectAddStatValue(0) * kPercent +
                     skinBonus(c, 0) * kPercent);
}
// Same pattern as setHp, with 6 per point of slot 0. The maximum attack below gets 9 per point
// from the same slot, so each point also widens the range by 3 before the lift. They share the pet
// bonus but have separate skins, 2 and 3.
void C_DATA_MANAGER::setATK_Min(int c) {
    if (!hero(c)) return;
    const double g = m_nGuildLevel * kPercent;
    statsOf(c).ATK_Min = (levelCol(c, 4) + itemSum(1) + runeBasic(1) + m_nStat[c][0] * 6.0 + TW_COLL(1)) *
                         (1 + runeOption(1) * kPercent + g + getPetSelectAddStatValue(2) * kPercent +
                          skinBonus(c, 2) * kPercent);
}
void C_DATA_MANAGER::setATK_Max(int c) {
    if (!hero(c)) return;
    const double g = m_nGuildLevel * kPercent;
    statsOf(c).ATK_Max = (levelCol(c, 5) + itemSum(2) + runeBasic(2) + m_nStat[c][0] * 9.0 + TW_COLL(2)) *
                         (1 + runeOption(2) * kPercent + g + getPetSelectAddStatValue(2) * kPercent +
                          skinBonus(c, 3) * kPercent);
}
// Without skin 4 only the rune option lifts the base. With guild level 10, a skin bonus of 15 and
// no rune option, the factor is 1.25 with the skin and 1 without it.
void C_DATA_MANAGER::setMAGIC(int c) {
    if (!hero(c)) return;
    const double base = levelCol(c, 6) + itemSum(3) + runeBasic(3) + m_nStat[c][3] * 8.0 + TW_COLL(3);
    // The guild level lifts magic attack only together with skin 4.
    const double mul = getPurchaseSkinIsPayment(c, 4)
                           ? 1 + runeOption(3) * kPercent + skinBonus(c, 4) * kPercent + m_nGuildLevel * kPercent
                           : 1 + runeOption(3) * kPercent;
    statsOf(c).MAGIC = base * mul;
}
// Guild level, rune option and pets are flat amounts here, not percentages as in HP and attack;
// only the skin multiplies. 50 points in slot 1 add about 4.
void C_DATA_MANAGER::setDEF(int c) {
    if (!hero(c)) return;
    statsOf(c).DEF = (levelCol(c, 14) + itemSum(11) + runeOption(11) + m_nGuildLevel + getPetSelectAddStatValue(1) +
                      m_nStat[c][1] * kSmall + TW_COLL(11)) *
                     (1 + skinBonus(c, 5) * kPercent);
}
// Slot 2 feeds both accuracy and dodge at a tenth per point, but only accuracy gets a pet bonus.
void C_DATA_MANAGER::setACC(int c) {
    if (!hero(c)) return;
    statsOf(c).ACC = (levelCol(c, 11) + itemSum(8) + runeOption(8) + m_nGuildLevel + getPetSelectAddStatValue(4) +
                      m_nStat[c][2] * kTenth + TW_COLL(8)) *
                     (1 + skinBonus(c, 7) * kPercent);
}
void C_DATA_MANAGER::setDOD(int c) {
    if (!hero(c)) return;
    statsOf(c).DOD = (levelCol(c, 16) + itemSum(13) + runeOption(13) + m_nGuildLevel + m_nStat[c][2] * kTenth +
                      TW_COLL(13)) *
                     (1 + skinBonus(c, 8) * kPercent);
}
// Slot 5 raises the critical chance and also effect resistance, at the same small factor.
void C_DATA_MANAGER::setCRTP(int c) {
    if (!hero(c)) return;
    statsOf(c).CRTP = (levelCol(c, 7) + itemSum(4) + runeOption(4) + m_nGuildLevel + m_nStat[c][5] * kSmall +
                       TW_COLL(4)) *
                      (1 + skinBonus(c, 9) * kPercent);
}
// The guild level plays no part in critical damage, unlike in critical chance.
void C_DATA_MANAGER::setCrtDmg(int c) {
    if (!hero(c)) return;
    statsOf(c).CrtDmg = (levelCol(c, 8) + itemSum(5) + runeOption(5) + m_nStat[c][0] * kSmall + TW_COLL(5)) *
                        (1 + skinBonus(c, 10) * kPercent);
}
void C_DATA_MANAGER::setPEN(int c) {
    if (!hero(c)) return;
    statsOf(c).PEN = (levelCol(c, 9) + itemSum(6) + runeOption(6) + m_nGuildLevel + getPetSelectAddStatValue(3) +
                      m_nStat[c][0] * kSmall + TW_COLL(6)) *
                     (1 + skinBonus(c, 11) * kPercent);
}
void C_DATA_MANAGER::setPEN_Magic(int c) {
    if (!hero(c)) return;
    statsOf(c).PEN_Magic = levelCol(c, 8) + itemSum(7) + runeOption(7) + m_nGuildLevel + getPetSelectAddStatValue(3) +
                           m_nStat[c][3] * kSmall + TW_COLL(7);
}
void C_DATA_MANAGER::setMagicDEF(int c) {
    if (!hero(c)) return;
    statsOf(c).MagicDEF = (levelCol(c, 15) + itemSum(12) + m_nStat[c][4] * kSmall + TW_COLL(12)) *
                          (1 + skinBonus(c, 6) * kPercent);
}
// A plain sum: no skin, guild level or pet raises it.
void C_DATA_MANAGER::setEffectResistance(int c) {
    if (!hero(c)) return;
    statsOf(c).EffectResistance =
        levelCol(c, 21) + itemSum(18) + runeOption(18) + m_nStat[c][5] * kSmall + TW_COLL(18);
}
// Has no level row part, so a hero without items, runes, spent points and collection marks stays
// at 0.
void C_DATA_MANAGER::setDIE(int c) {
    if (hero(c)) statsOf(c).DIE = itemSum(9) + runeOption(9) + m_nStat[c][4] * kTiny + TW_COLL(9);
}
void C_DATA_MANAGER::setDIE_DEF(int c) {
    if (hero(c)) statsOf(c).DIE_DEF = runeOption(17) + m_nStat[c][5] * kTiny + TW_COLL(17);
}
void C_DATA_MANAGER::setCRTP_DEF(int c) {
    if (hero(c)) statsOf(c).CRTP_DEF = levelCol(c, 17) + runeOption(14) + m_nStat[c][1] * kSmall + TW_COLL(14);
}
void C_DATA_MANAGER::setCrtDmg_DEF(int c) {
    if (hero(c)) statsOf(c).CrtDmg_DEF = levelCol(c, 18) + runeOption(15) + m_nStat[c][4] * kSmall + TW_COLL(15);
}
// The only flat total here besides the percentage kinds that takes both the basic and the option
// runes.
void C_DATA_MANAGER::setHP_RES(int c) {
    if (hero(c))
        statsOf(c).HP_RES =
            levelCol(c, 19) + itemSum(16) + runeBasic(16) + runeOption(16) + m_nStat[c][3] * kTiny + TW_COLL(16);
}
// This and the next three setters keep percentage figures, such as 15 for 15 percent, without
// scaling by kPercent.
void C_DATA_MANAGER::setPetAtkPer(int c) {
    if (hero(c)) statsOf(c).PetAtkPer = runeBasic(21) + runeOption(21) + TW_COLL(21);
}
void C_DATA_MANAGER::setAtkPer(int c) {
    if (hero(c)) statsOf(c).AtkPer = runeBasic(19) + runeOption(19) + TW_COLL(19);
}
void C_DATA_MANAGER::setAtk_Magic_Per(int c) {
    if (hero(c)) statsOf(c).AtkMagicPer = runeBasic(20) + runeOption(20) + TW_COLL(20);
}
// The rune option part of kind 22 is also a factor inside setHp, so HP already contains it.
void C_DATA_MANAGER::setHpPer(int c) {
    if (hero(c)) statsOf(c).HpPer = runeBasic(22) + runeOption(22) + TW_COLL(22);
}
// Kinds 23 to 27 lie past the 22 collection stats, so these five totals come from runes alone.
void C_DATA_MANAGER::setGoldInc(int c) {
    if (hero(c)) statsOf(c).GoldInc = runeBasic(23) + runeOption(23);
}
void C_DATA_MANAGER::setEnhanceStoneInc(int c) {
    if (hero(c)) statsOf(c).EnhanceStoneInc = runeBasic(24) + runeOption(24);
}
void C_DATA_MANAGER::setExpInc(int c) {
    if (hero(c)) statsOf(c).ExpInc = runeBasic(25) + runeOption(25);
}
void C_DATA_MANAGER::setGroceryInc(int c) {
    if (hero(c)) statsOf(c).GroceryInc = runeBasic(26) + runeOption(26);
}
void C_DATA_MANAGER::setMagicStoneInc(int c) {
    if (hero(c)) statsOf(c).MagicStoneInc = runeBasic(27) + runeOption(27);
}
void C_DATA_MANAGER::setMP_RES(int c) {
    if (hero(c)) statsOf(c).MP_RES = 0;
}
#undef TW_COLL

// No setter reads a total that another one wrote, so their order is free. A new stat has to be
// added here, or neither setStateAll nor setStateFromMemory will refresh it.
void C_DATA_MANAGER::calcAllStats(int c) {
    setHp(c);
    setATK_Min(c);
    setATK_Max(c);
    setMAGIC(c);
    setDEF(c);
    setACC(c);
    setDOD(c);
    setCRTP(c);
    setCrtDmg(c);
    setPEN(c);
    setPEN_Magic(c);
    setMagicDEF(c);
    setDIE(c);
    setDIE_DEF(c);
    setCRTP_DEF(c);
    setCrtDmg_DEF(c);
    setEffectResistance(c);
    setHP_RES(c);
    setPetAtkPer(c);
    setAtkPer(c);
    setAtk_Magic_Per(c);
    setHpPer(c);
    setGoldInc(c);
    setEnhanceStoneInc(c);
    setExpInc(c);
    setGroceryInc(c);
    setMagicStoneInc(c);
}

// The full path: items and runes are loaded first because the setters sum what the hooks hold, and
// the attack power comes last because it follows from the totals.
void C_DATA_MANAGER::setStateAll(int c) {
    if (!hero(c)) return;
    m_pHooks->loadItemData(c);
    m_pHooks->loadStoneData();
    calcAllStats(c);
    setAttackPower(c);
}

// Skips the reload and works from the items and runes already held by the hooks. Hero c should be
// the one loaded last, or another hero's equipment would be summed with c's level and points.
void C_DATA_MANAGER::setStateFromMemory(int c) {
    if (!hero(c)) return;
    calcAllStats(c);
    setAttackPower(c);
}

// Called with the key of a changed save member. The first key that matters raises the due mark and
// sends one notice; later ones are ignored until recountTotalsIfDue clears the mark, so a burst of
// writes costs a single recount.
void C_DATA_MANAGER::noteSaveMemberChanged(const std::string& key) {
    // Before the load the totals are not the player's yet; the load counts them.
    if (!m_bProgressLoaded || m_bTotalsRecountDue || !C_HERO_TOTALS::readsKey(key)) return;
    // Set before the notice goes out, so that a recount started from inside the call finds the
    // mark, and further writes there do not send a second notice.
    m_bTotalsRecountDue = true;
    m_pServerLink->onHeroTotalsDue();
}

void C_DATA_MANAGER::recountTotalsIfDue() {
    if (!m_bTotalsRecountDue) return;
    // Cleared before the recount, so a change reported while it runs can raise the mark again and
    // is not lost.
    m_bTotalsRecountDue = false;
    // Only the hero in use is recounted.
    setStateFromMemory(m_nCharacterType);
}

// Starts from the hooks' extra sums and adds the store's totals field by field, on a copy, so
// neither source changes. A bad index adds the empty totals. A field added to C_POWER_INPUT needs
// its own line here to include the store's part.
C_POWER_INPUT C_DATA_MANAGER::powerInputOf(int c) {
    C_POWER_INPUT in = m_pHooks->getPowerInput(c);
    const HeroStats& s = stats(c);
    in.HP += s.HP;
    in.MP += s.MP;
    in.Weight += s.Weight;
    in.ATK_Min += s.ATK_Min;
    in.ATK_Max += s.ATK_Max;
    in.MAGIC += s.MAGIC;
    in.ACC += s.ACC;
    in.DOD += s.DOD;
    in.DEF += s.DEF;
    in.MagicDEF += s.MagicDEF;
    in.CRTP += s.CRTP;
    in.CrtDmg += s.CrtDmg;
    in.PEN += s.PEN;
    in.PEN_Magic += s.PEN_Magic;
    in.DIE += s.DIE;
    in.DIE_DEF += s.DIE_DEF;
    in.CRTP_DEF += s.CRTP_DEF;
    in.CrtDmg_DEF += s.CrtDmg_DEF;
    in.ATK_TREE += s.ATK_TREE;
    in.ATK_WATER += s.ATK_WATER;
    in.ATK_FIRE += s.ATK_FIRE;
    in.ATK_LIGHT += s.ATK_LIGHT;
    in.ATK_DARK += s.ATK_DARK;
    return in;
}

// The comparison comes before initAttackPower, so a rise brought by the present change reaches the
// bests on the next call. With 500 held from before and a best of 450, this call lifts the best to
// 500.
void C_DATA_MANAGER::setAttackPower(int c) {
    if (!hero(c)) return;
    // The bests rise from the power worked out before this call.
    if (m_dAttackPower[c] > m_dAttackPowerMax[c]) {
        m_dAttackPowerMax[c] = m_dAttackPower[c];
        setAttackPowerMax(c);
        // The top is the best over all heroes, so it is tested only after this hero's own best has
        // risen.
        if (m_dAttackPowerMax[c] > m_dAttackPowerMaxTop) setAttackPowerMaxTop(m_dAttackPowerMax[c]);
    }
    initAttackPower();
}
double C_DATA_MANAGER::getAttackPowerMax(int c) const { return hero(c) ? m_dAttackPowerMax[c] : 0.0; }
// Takes no value: it writes the best already held in the member, which the caller must set first.
void C_DATA_MANAGER::setAttackPowerMax(int c) {
    if (hero(c)) jSetDouble(key("cha_%02d_attack_power_max", c + 1), m_dAttackPowerMax[c], false);
}
// Stores v as it comes, even if it is lower; setAttackPower makes the comparison before calling.
void C_DATA_MANAGER::setAttackPowerMaxTop(double v) {
    m_dAttackPowerMaxTop = v;
    jSetDouble("attack_power_max_top", v, false);
}

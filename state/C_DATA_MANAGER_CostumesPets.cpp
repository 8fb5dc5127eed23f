// Costume and paid-costume levels, what each hero wears, skins, pet levels and companions.
#include "state/C_DATA_MANAGER.h"

namespace {
// Highest level allowed, itself included; shared by costumes, paid costumes and pets.
const int kMaxLevel = 199;
// These three checks guard the level and selection arrays. Indexes start at 0, and a getter given
// a bad one returns 0 or false instead of reading outside the array.
bool costume(int n) { return n >= 0 && n < NAMEINFO::E_COSTUME_MAX; }
bool pet(int n) { return n >= 0 && n < 21; }
bool hero(int c) { return c >= 0 && c < 5; }
}  // namespace

void C_DATA_MANAGER::upgradeCostumeLv(int n, int k) {
    // A raise past the limit is refused whole, not cut short: from 195, adding 4 gives 199, while
    // adding 5 leaves 195.
    if (!costume(n) || m_nCostumeLv[n] + k > kMaxLevel) return;
    m_nCostumeLv[n] += k;
    // Saved without a flush, so a caller that needs the level on disk at once has to flush
    // afterwards.
    saveCostumeLv(n, false);
}
void C_DATA_MANAGER::saveCostumeLv(int n, bool flush) {
    if (costume(n)) jSetInt(key("costume_level_%02d", n), m_nCostumeLv[n], flush);
}
int C_DATA_MANAGER::getCostumeLv(int n) const { return costume(n) ? m_nCostumeLv[n] : 0; }
// Table rows start at 1 while costume indexes start at 0, hence n + 1.
int C_DATA_MANAGER::getCostumeUnlockLv(int n) { return costume(n) ? getXmlGameInt("costume_info", n + 1, 9) : 0; }
// Here the row is the current level, not the costume, so costumes at the same level cost the same.
double C_DATA_MANAGER::getCostumeUpgradeCost(int n) {
    return costume(n) ? getXmlGameDouble("costume", m_nCostumeLv[n], 2) : 0;
}
// The level picks the row and the costume picks the column, starting at column 3: costume 0 reads
// column 3, costume 4 reads column 7.
double C_DATA_MANAGER::getCostumeEffectValue(int n) {
    return costume(n) ? getXmlGameDouble("costume", m_nCostumeLv[n], n + 3) : 0;
}

// Paid costumes keep their own levels and save keys but read cost and effect from the same
// "costume" table as the others.
void C_DATA_MANAGER::upgradePurchaseCostumeLv(int n, int k) {
    if (!costume(n) || m_nPurchaseCostumeLv[n] + k > kMaxLevel) return;
    m_nPurchaseCostumeLv[n] += k;
    savePurchaseCostumeLv(n, false);
}
void C_DATA_MANAGER::savePurchaseCostumeLv(int n, bool flush) {
    if (costume(n)) jSetInt(key("purchase_costume_level_%02d", n), m_nPurchaseCostumeLv[n], flush);
}
int C_DATA_MANAGER::getPurchaseCostumeLv(int n) const { return costume(n) ? m_nPurchaseCostumeLv[n] : 0; }
int C_DATA_MANAGER::getPurchaseCostumeUnlockLv(int n) {
    return costume(n) ? getXmlGameInt("pay_costume_info", n + 1, 9) : 0;
}
double C_DATA_MANAGER::getPurchaseCostumeUpgradeCost(int n) {
    return costume(n) ? getXmlGameDouble("costume", m_nPurchaseCostumeLv[n], 2) : 0;
}
double C_DATA_MANAGER::getPurchaseCostumeEffectValue(int n) {
    return costume(n) ? getXmlGameDouble("costume", m_nPurchaseCostumeLv[n], n + 3) : 0;
}
void C_DATA_MANAGER::setPurchaseCostumeIsPayment(int n, bool owned) {
    jSetBool(key("purchase_costume_%02d_payment", n), owned, true);
}
bool C_DATA_MANAGER::getPurchaseCostumeIsPayment(int n) const { return jBool(key("purchase_costume_%02d_payment", n)); }
int C_DATA_MANAGER::getPurchaseCostumePrice(int n) { return getXmlGameInt("pay_costume_info", n + 1, 9); }
void C_DATA_MANAGER::buyPurchaseCostume(int n) {
    // minDia stops at 0 and does not report a shortfall, so the caller must check the balance
    // before buying. It is told not to flush because jFlush below saves the payment, the ownership
    // mark and the level together.
    minDia(getPurchaseCostumePrice(n), false);
    jSetBool(key("purchase_costume_%02d_payment", n), true, false);
    // Levels load as at least 1, so an unbought costume already reads 1: the purchase stores
    // level 1 rather than raising past it.
    if (costume(n)) {
        if (m_nPurchaseCostumeLv[n] < 1) upgradePurchaseCostumeLv(n, 1 - m_nPurchaseCostumeLv[n]);
        // Needed even when the level is already 1: the raise above is then skipped and would not
        // have stored anything.
        savePurchaseCostumeLv(n, false);
    }
    jFlush();
}

void C_DATA_MANAGER::setCostumeSelectedNum(int c, int n) {
    if (!hero(c)) return;
    m_nSelectedCostumeNum[c] = n;
    // Save keys count heroes from 1, so hero 0 is stored under "selected_costume_number_01".
    // Changing the offset would lose existing choices.
    jSetInt(key("selected_costume_number_%02d", c + 1), n, true);
}
int C_DATA_MANAGER::getCostumeSelectedNum(int c) {
    if (!hero(c)) return 0;
    // A number above 30 is reset to 0 in memory only; the stored value stays until the next
    // selection.
    if (m_nSelectedCostumeNum[c] > 30) m_nSelectedCostumeNum[c] = 0;
    return m_nSelectedCostumeNum[c];
}
void C_DATA_MANAGER::setIsSelectCostume(int n, bool on) {
    if (!hero(n)) return;
    m_bIsSelectCostume[n] = on;
    saveIsSelectCostume(n);
}
bool C_DATA_MANAGER::getIsSelectCostume(int n) const { return hero(n) && m_bIsSelectCostume[n]; }
void C_DATA_MANAGER::saveIsSelectCostume(int n) {
    if (hero(n)) jSetBool(key("is_select_costume_%02d", n + 1), m_bIsSelectCostume[n], false);
}
void C_DATA_MANAGER::setIsSelectPurchaseCostume(bool on) {
    m_bIsSelectPurchaseCostume = on;
    saveIsSelectPurchaseCostume();
}
void C_DATA_MANAGER::saveIsSelectPurchaseCostume() {
    jSetBool("is_select_purchase_costume", m_bIsSelectPurchaseCostume, true);
}
// Skin ownership has no member copy: it is written to and read from the store directly. Hero 1
// with skin 2 uses "skin_01_payment_02".
void C_DATA_MANAGER::setPurchaseSkinIsPayment(int c, int s, bool owned) {
    jSetBool(key("skin_%02d_payment_%02d", c, s), owned, true);
}
bool C_DATA_MANAGER::getPurchaseSkinIsPayment(int c, int s) const { return jBool(key("skin_%02d_payment_%02d", c, s)); }

void C_DATA_MANAGER::upgradePetLv(int n, int k) {
    if (!pet(n) || m_nPetLv[n] + k > kMaxLevel) return;
    m_nPetLv[n] += k;
    savePetLv(n, false);
    // Must follow the increase, since it compares the new level. With a recorded value of 4, a pet
    // reaching 5 moves the quest on, while another pet reaching 3 does not.
    if (getQuest_Story_Value(1) < m_nPetLv[n]) setQuest_Story_Value(1, 1);
}
void C_DATA_MANAGER::savePetLv(int n, bool flush) {
    if (pet(n)) jSetInt(key("pet_level_%02d", n), m_nPetLv[n], flush);
}
int C_DATA_MANAGER::getPetLv(int n) const { return pet(n) ? m_nPetLv[n] : 0; }
int C_DATA_MANAGER::getPetType(int n) { return pet(n) ? getXmlGameInt("pet", n + 1, 2) : 0; }
double C_DATA_MANAGER::getPetUpgradeCost(int n) {
    // Linear in the level: column 6 is the base and column 7 the step. A base of 100 and a step of
    // 20 at level 5 cost 200.
    return pet(n) ? getXmlGameDouble("pet", n + 1, 6) + getXmlGameDouble("pet", n + 1, 7) * m_nPetLv[n] : 0;
}
// Takes the level as an argument, so it also works for a pet whose level is not in this store.
// getPetAttackValue passes the stored level to the same formula.
double C_DATA_MANAGER::getPvpPetAttackValue(int n, int level) {
    return pet(n) ? getXmlGameDouble("pet", n + 1, 4) + getXmlGameDouble("pet", n + 1, 5) * level : 0;
}
double C_DATA_MANAGER::getPetAttackValue(int n) { return pet(n) ? getPvpPetAttackValue(n, m_nPetLv[n]) : 0; }
double C_DATA_MANAGER::getPetAddStatValue(int n) {
    return pet(n) ? getXmlGameDouble("pet", n + 1, 14) + getXmlGameDouble("pet", n + 1, 15) * m_nPetLv[n] : 0;
}
void C_DATA_MANAGER::setPetSelectBtn(int n, bool on, bool flush) { jSetBool(key("pet_select_btn_%02d", n), on, flush); }
bool C_DATA_MANAGER::getPetSelectBtn(int n) const { return jBool(key("pet_select_btn_%02d", n)); }
// The number is kept as given, with no range check, so code using it as an index must check it
// first.
void C_DATA_MANAGER::setPetSelectedNum(int n) {
    m_nSelectedPet = n;
    jSetInt("selected_pet_number", n, true);
}
void C_DATA_MANAGER::setPetisPayment(int n, bool owned) { jSetBool(key("pet_%02d_payment", n), owned, true); }
bool C_DATA_MANAGER::getPetisPayment(int n) const { return jBool(key("pet_%02d_payment", n)); }

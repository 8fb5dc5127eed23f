// The secret shop's six daily lots with their purchase and redraw marks, and the roulette's
// spin counters.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// Table rows run from 1 to this number. It must match the table's length, or some lots can't be
// drawn or missing rows are asked for.
constexpr int kSecretShopRows = 420;
constexpr int kSlots = 6;
// Random draws per slot before the lot is taken from a walk over the table instead.
constexpr int kMaxDraws = 4 * kSecretShopRows;
bool slotOk(int i) { return i >= 0 && i < kSlots; }
}  // namespace

void C_DATA_MANAGER::resetSecretShopList(bool flush) {
    bool loggedEmpty = false;
    for (int i = 0; i < kSlots; ++i) {
        // The remainder runs from 0 to 419, so the added one gives rows 1 to 420.
        int row = eng::crand() % kSecretShopRows + 1;
        int draws = 1;
        // An amount of 0 in column 4 marks a row with nothing to sell, so another is drawn. The
        // limit of 4 * 420 = 1680 draws keeps the loop finite when no row has an amount.
        while (getXmlGameInt("secret_shop", row, 4) == 0 && draws < kMaxDraws) {
            row = eng::crand() % kSecretShopRows + 1;
            ++draws;
        }
        if (getXmlGameInt("secret_shop", row, 4) == 0) {
            // Unlucky or a table without offers: take the first row that has an amount.
            int found = 0;
            for (int r = 1; r <= kSecretShopRows && !found; ++r)
                if (getXmlGameInt("secret_shop", r, 4) != 0) found = r;
            // Rows start at 1, so found == 0 means that no row qualifies. The slot then keeps its
            // last drawn row, and the log gets one line instead of six.
            if (found) row = found;
            else if (!loggedEmpty) {
                eng::log("secret shop: the table offers no lot with an amount");
                loggedEmpty = true;
            }
        }
        // Slots are filled independently, so the same row can turn up in two of them.
        m_nSecretShopList[i] = row;
    }
    // New lots and cleared purchase marks are written in the same pass, so a mark left from the
    // old lot can't make the new one look bought. The spelling "purchse" is part of the stored key
    // and has to match setIsPurchaseSecretShopList.
    for (int i = 0; i < kSlots; ++i) {
        jSetInt(key("secret_shop_list_%02d", i), m_nSecretShopList[i], false);
        jSetBool(key("secret_shop_is_purchse_%02d", i), false, false);
    }
    // Called after the marks are cleared in the store, not before, so that it finds the new state.
    initIsPurchaseSecretShopList();
    if (flush) jFlush();
    // Raised last, when the list and its stored marks are complete.
    m_bIsResetSecretShopList = true;
}

int C_DATA_MANAGER::getSecretShopListNum(int i) const { return slotOk(i) ? m_nSecretShopList[i] : 0; }
// This and the next three getters go through the slot's row number to the table, so a redraw
// changes all of them at once. A slot outside 0 to 5 gives 0.
int C_DATA_MANAGER::getSecretShopListGroceryType(int i) {
    return slotOk(i) ? getXmlGameInt("secret_shop", m_nSecretShopList[i], 3) : 0;
}
int C_DATA_MANAGER::getSecretShopListGroceryValue(int i) {
    return slotOk(i) ? getXmlGameInt("secret_shop", m_nSecretShopList[i], 4) : 0;
}
int C_DATA_MANAGER::getSecretShopListPurchaseDiaValue(int i) {
    return slotOk(i) ? getXmlGameInt("secret_shop", m_nSecretShopList[i], 5) : 0;
}
int C_DATA_MANAGER::getSecretShopListSaleValue(int i) {
    return slotOk(i) ? getXmlGameInt("secret_shop", m_nSecretShopList[i], 6) : 0;
}
// Flushed at once, unlike the redraw's own writes, so a bought lot doesn't wait for some later
// flush.
void C_DATA_MANAGER::setIsPurchaseSecretShopList(int i, bool b) {
    if (!slotOk(i)) return;
    m_bSecretShopIsPurchase[i] = b;
    jSetBool(key("secret_shop_is_purchse_%02d", i), b, true);
}
bool C_DATA_MANAGER::getIsPurchaseSecretShopList(int i) const { return slotOk(i) ? m_bSecretShopIsPurchase[i] : false; }
// The two redraw marks live in the store only, so the getters see a change immediately.
void C_DATA_MANAGER::setIsResetSecretShopListByDia(bool on, bool flush) { jSetBool("is_reset_secretshop_dia", on, flush); }
bool C_DATA_MANAGER::getIsResetSecretShopListByDia() const { return jBool("is_reset_secretshop_dia"); }
void C_DATA_MANAGER::setIsResetSecretShopListByRewardAD(bool on, bool flush) {
    jSetBool("is_reset_secretshop_ad", on, flush);
}
bool C_DATA_MANAGER::getIsResetSecretShopListByRewardAD() const { return jBool("is_reset_secretshop_ad"); }
// n is a signed change to the count, while the total goes up by one per call whatever n is: from
// 3, n = -1 leaves 2 and adds 1 to the total.
void C_DATA_MANAGER::setSecretShopAdsCount(int n) {
    m_nSecretShopAdsCount += n;
    jSetInt("secretshop_ads_count", m_nSecretShopAdsCount, true);
    setSecretShopAdsCountTotal(1);
}
void C_DATA_MANAGER::setSecretShopAdsCountTotal(int n) {
    m_nSecretShopAdsCountTotal += n;
    jSetInt("secretshop_ads_count_total", m_nSecretShopAdsCountTotal, true);
}
void C_DATA_MANAGER::resetSecretShopAdsCount() {
    // Assigned directly, because going through setSecretShopAdsCount would add the daily refill to
    // the lifetime total.
    m_nSecretShopAdsCount = 3;
    jSetInt("secretshop_ads_count", 3, true);
}
void C_DATA_MANAGER::setAdmobAdsTimeSecretShop(int t) {
    m_nAdmobAdsTimeSecretShop = t;
    saveAdmobAdsTimeSecretShop();
}
void C_DATA_MANAGER::saveAdmobAdsTimeSecretShop() {
    jSetInt("admob_ads_time_secretshop", m_nAdmobAdsTimeSecretShop, true);
}

// Works like the ad count: n changes the spins left and every call adds one to the spins used.
void C_DATA_MANAGER::setRouletteCountNow(int n) {
    m_nRouletteNowCount += n;
    jSetInt("roulette_now_count", m_nRouletteNowCount, true);
    setRouletteCountUseTotal(1);
}
void C_DATA_MANAGER::setRouletteCountUseTotal(int n) {
    m_nRouletteCountUseTotal += n;
    jSetInt("roulette_count_use_total", m_nRouletteCountUseTotal, true);
}
void C_DATA_MANAGER::resetRouletteCountNow() {
    // From 0 to 2 the count is set to 3, not raised by 3: 2 becomes 3, while 5 stays 5.
    if (m_nRouletteNowCount > 2) return;  // spins granted beyond the daily three are kept
    m_nRouletteNowCount = 3;
    jSetInt("roulette_now_count", 3, true);
}
// Each call also counts one ad in the total, so the daily refill must not come through here.
void C_DATA_MANAGER::setRouletteAdsCount(int n) {
    m_nRouletteAdsCount += n;
    jSetInt("roulette_ads_count", m_nRouletteAdsCount, true);
    setRouletteAdsCountTotal(1);
}
void C_DATA_MANAGER::setRouletteAdsCountTotal(int n) {
    m_nRouletteAdsCountTotal += n;
    jSetInt("roulette_ads_count_total", m_nRouletteAdsCountTotal, true);
}
void C_DATA_MANAGER::resetRouletteAdsCount() {
    // Set to 3 whatever was left, so unlike spins a higher ad count is not carried over.
    m_nRouletteAdsCount = 3;
    jSetInt("roulette_ads_count", 3, true);
}
void C_DATA_MANAGER::setAdmobAdsTime(int t) {
    m_nAdmobAdsTime = t;
    saveAdmobAdsTime();
}

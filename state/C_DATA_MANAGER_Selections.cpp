// Boss-stage progress and the shop's purchase counters (package stock, draw purchases with their
// ten-purchase rollover).
#include <algorithm>

#include "engine/core/Director.h"
#include "state/C_DATA_MANAGER.h"

namespace {
bool inRange(int i, int n) { return i >= 0 && i < n; }
}  // namespace

void C_DATA_MANAGER::setBossStage(int n) {
    // A step past stage 30 is refused whole: from 29, adding 1 gives 30 and adding 2 leaves 29
    // with nothing saved.
    if (m_nBossStage + n > 30) return;
    m_nBossStage += n;
    saveBossStage();
}

// The count is the stock left, so k is taken away: 5 minus 1 leaves 4. It stops at 0, so 1 minus 3
// gives 0.
void C_DATA_MANAGER::setPackagePurchaseCount(int n, int k) {
    if (!inRange(n, 10)) return;
    m_nPackagePurchaseCount[n] = std::max(0, m_nPackagePurchaseCount[n] - k);
    jSetInt(key("package_purchase_count_%02d", n), m_nPackagePurchaseCount[n], false);
}
int C_DATA_MANAGER::getPackagePurchaseCount(int n) const { return inRange(n, 10) ? m_nPackagePurchaseCount[n] : 0; }
void C_DATA_MANAGER::resetPackagePurchaseCountAll() {
    // The members catch up at the next reload; screens read the new stock after a scene change.
    for (int n = 0; n < 10; ++n) jSetInt(key("package_purchase_count_%02d", n), 5, false);
    jFlush();
}
// The package marks exist in the store only and n isn't checked, so each distinct n simply names
// its own key.
void C_DATA_MANAGER::setIsPackagePurchase(int n, bool on) { jSetBool(key("package_purchase_possible_%02d", n), on, true); }
bool C_DATA_MANAGER::getIsPackagePurchase(int n) const { return jBool(key("package_purchase_possible_%02d", n)); }
void C_DATA_MANAGER::setSuperPackagePurchase(int n, bool on, bool flush) {
    jSetBool(key("super_package_purchase_%02d", n), on, flush);
}
bool C_DATA_MANAGER::getSuperPackagePurchase(int n) const { return jBool(key("super_package_purchase_%02d", n)); }

namespace {
// Ten purchases make a round: the count starts again and the player is told.
int stepPurchase(C_DATA_MANAGER* dm, int count, int k) {
    // A negative k can lower the count, but not below 0.
    count = std::max(0, count + k);
    // Counts 0 to 9 are kept: 8 + 1 stays at 9, and 9 + 1 starts again at 0. Anything beyond ten
    // is dropped, so 9 + 5 also gives 0, with one popup.
    if (count > 9) {
        count = 0;
        // Without a UI layer only the popup is left out. The count starts again either way.
        if (eng::Node* ui = dm->getUILayer()) {
            const eng::Size win = eng::Director::getInstance()->getWinSize();
            dm->setSimplePopup(ui, eng::Vec2(win.width / 2, win.height / 2), 200, 40, dm->getTextData("TEXT_MAIN_263"),
                               1.0f, dm->getFontSize()[3], 0.0f);
        }
    }
    return count;
}
}  // namespace

void C_DATA_MANAGER::setStoneGachaPurchaseCount(int n, int k) {
    if (!inRange(n, 2)) return;
    // stepPurchase returns the new count without storing it, so the caller must put it in the
    // member before the member is saved. Both draw kinds share the step but keep separate counters
    // and keys.
    m_nStoneGachaPurchaseCount[n] = stepPurchase(this, m_nStoneGachaPurchaseCount[n], k);
    jSetInt(key("stonegacha_purchase_count_%02d", n), m_nStoneGachaPurchaseCount[n], true);
}
int C_DATA_MANAGER::getStoneGachaPurchaseCount(int n) const { return inRange(n, 2) ? m_nStoneGachaPurchaseCount[n] : 0; }
void C_DATA_MANAGER::setEquipmentGachaPurchaseCount(int n, int k) {
    if (!inRange(n, 2)) return;
    m_nEquipmentGachaPurchaseCount[n] = stepPurchase(this, m_nEquipmentGachaPurchaseCount[n], k);
    jSetInt(key("equipmentgacha_purchase_count_%02d", n), m_nEquipmentGachaPurchaseCount[n], true);
}
int C_DATA_MANAGER::getEquipmentGachaPurchaseCount(int n) const {
    return inRange(n, 2) ? m_nEquipmentGachaPurchaseCount[n] : 0;
}
// The server's figures are held in members of their own and never stored here. They replace the
// old value rather than add to it, and don't touch the player's local count or trigger a rollover.
void C_DATA_MANAGER::setStoneGachaPurchaseCount_Server(int n, int v) {
    if (inRange(n, 2)) m_nStoneGachaPurchaseCountServer[n] = v;
}
int C_DATA_MANAGER::getStoneGachaPurchaseCount_Server(int n) const {
    return inRange(n, 2) ? m_nStoneGachaPurchaseCountServer[n] : 0;
}
void C_DATA_MANAGER::setEquipmentGachaPurchaseCount_Server(int n, int v) {
    if (inRange(n, 2)) m_nEquipmentGachaPurchaseCountServer[n] = v;
}
int C_DATA_MANAGER::getEquipmentGachaPurchaseCount_Server(int n) const {
    return inRange(n, 2) ? m_nEquipmentGachaPurchaseCountServer[n] : 0;
}

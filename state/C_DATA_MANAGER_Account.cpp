// Device UUID, backup id and code, purchase points and the account facts the servers report.
#include <cstring>

#include "state/C_DATA_MANAGER.h"

// Each account string lives both in a member and in the save under its own key. The setters for
// the UUID, backup id and backup code change the member, write it with jSetString and then call
// the matching init method, so that call comes after both have been updated. A null pointer is
// stored as an empty string.
void C_DATA_MANAGER::setUUID(const char* uuid) {
    m_strUUID = uuid ? uuid : "";
    jSetString("user_uuid", m_strUUID, true);
    initUUID();
}
void C_DATA_MANAGER::saveUUID() { jSetString("user_uuid", m_strUUID, true); }

void C_DATA_MANAGER::setBackupId(const char* id) {
    m_strBackupId = id ? id : "";
    jSetString("backup_id", m_strBackupId, true);
    initBackupId();
}
void C_DATA_MANAGER::saveBackupId() { jSetString("backup_id", m_strBackupId, true); }

void C_DATA_MANAGER::setBackupCode(const char* code) {
    const std::string c = code ? code : "";
    if (c == m_strBackupCode) return;  // the same code again would only rewrite the file
    m_strBackupCode = c;
    jSetString("backup_code", m_strBackupCode, true);
    initBackupCode();
}
// Writes the key and runs initBackupCode even when the code is already empty, where setBackupCode
// would return early.
void C_DATA_MANAGER::resetBackupCode() {
    m_strBackupCode.clear();
    jSetString("backup_code", m_strBackupCode, true);
    initBackupCode();
}
void C_DATA_MANAGER::saveBackupCode() { jSetString("backup_code", m_strBackupCode, true); }

// n is added to the total, so a count of 3 and n = 2 saves 5.
void C_DATA_MANAGER::setPurchasePoint(int n, bool flush) {
    m_nPurchaseCount += n;
    jSetInt("purchase_count", m_nPurchaseCount, flush);
    m_bIsInAppPurchase = true;
}

// The gift number is padded to two digits, so gift 3 uses is_get_gift_thankspoint_03. The getter
// must build the same key.
void C_DATA_MANAGER::setIsGetThanksPointGift(int gift, bool taken) {
    jSetBool(key("is_get_gift_thankspoint_%02d", gift), taken, true);
}
bool C_DATA_MANAGER::getIsGetThanksPointGift(int gift) const {
    return jBool(key("is_get_gift_thankspoint_%02d", gift));
}
bool C_DATA_MANAGER::getIsPaid() const { return jBool("vip_version"); }

// Play time, the server clock, the stored time stamps, attendance values and the periodic
// server work the one-second tick drives.
#include "state/C_DATA_MANAGER.h"

namespace {
// Ticks between the automatic save, the data update with version check, and the backup-id check.
constexpr double kAutoSaveTicks = 600;
constexpr double kDataUpdateTicks = 300;
constexpr double kBackupIdCheckTicks = 60;
}  // namespace

// Counts calls, not seconds: the float argument is ignored, so play time is right only if this
// runs once a second. The three other counters are independent and each returns to 0 when it comes
// due.
void C_DATA_MANAGER::updatePlayTime(float) {
    m_dPlayTime += 1;
    m_dAutoSaveCounter += 1;
    m_dDataUpdateCounter += 1;
    m_dBackupIdCheckCounter += 1;
    // Counting from 0, the 600th call finds all three counters due, and the order is then
    // auto-save, data update with version check, backup-id check.
    if (m_dAutoSaveCounter >= kAutoSaveTicks) {
        m_dAutoSaveCounter = 0;
        m_pServerLink->onHttpPostUserDataAutoSave();
    }
    if (m_dDataUpdateCounter >= kDataUpdateTicks) {
        m_dDataUpdateCounter = 0;
        if (!getIsNeedUpdate()) m_pServerLink->onPostUserDataUpdate(getUILayer());
        if (!getIsVersionPopup()) m_pServerLink->onPostCheckVersion(getUILayer());
    }
    if (m_dBackupIdCheckCounter >= kBackupIdCheckTicks) {
        m_dBackupIdCheckCounter = 0;
        m_pServerLink->onPostBackupidCheck(getUILayer());
    }
}

// Reading the flag has a side effect: each call first goes through the server link's onHttpPost,
// so avoid polling this in a loop.
bool C_DATA_MANAGER::getIsServerConnect() {
    m_pServerLink->onHttpPost();
    return m_bIsServerConnect;
}

// The member is filled from the store after the write, not from t. If mayWriteKey refuses the
// write, the member shows the stored value instead of one that was never saved.
void C_DATA_MANAGER::setLoadTime(int t) {
    jSetTimeInt("data_load_time", t, true);
    m_nLoadTime = jTimeInt("data_load_time");
}
void C_DATA_MANAGER::setSaveTime(int t) {
    jSetTimeInt("data_save_time", t, true);
    m_nSaveTime = jTimeInt("data_save_time");
}
void C_DATA_MANAGER::setRankResetTime(int t) {
    jSetTimeInt("rank_reset_time", t, true);
    m_nRankResetTime = jTimeInt("rank_reset_time");
}
// Writes the member as it stands, with no read-back.
void C_DATA_MANAGER::saveLoadTime() { jSetTimeInt("data_load_time", m_nLoadTime, true); }
void C_DATA_MANAGER::saveRankResetTime() { jSetTimeInt("rank_reset_time", m_nRankResetTime, true); }

void C_DATA_MANAGER::setAttendanceMonth(int m) { jSetInt("attendance_month", m, true); }
int C_DATA_MANAGER::getAttendanceMonth() const { return jInt("attendance_month"); }
void C_DATA_MANAGER::setAttendanceDate(int d) { jSetInt("attendance_date", d, true); }
int C_DATA_MANAGER::getAttendanceDate() const { return jInt("attendance_date"); }
// Adds n to the stored value instead of replacing it: with 3 stored, passing 1 stores 4. The
// reward and total setters below work the same way.
void C_DATA_MANAGER::setAttendanceValue(int n) { jSetInt("attendance_value", jInt("attendance_value") + n, true); }
int C_DATA_MANAGER::getAttendanceValue() const { return jInt("attendance_value"); }
void C_DATA_MANAGER::setAttendanceRewardValue(int n) {
    jSetInt("attendance_reward_value", jInt("attendance_reward_value") + n, true);
}
int C_DATA_MANAGER::getAttendanceRewardValue() const { return jInt("attendance_reward_value"); }
void C_DATA_MANAGER::setAttendanceTotalValue(int n) {
    jSetInt("attendance_total_value", jInt("attendance_total_value") + n, false);
}
int C_DATA_MANAGER::getAttendanceTotalValue() const { return jInt("attendance_total_value"); }

// The player's stored settings and the run-time flags scenes leave for each other.
#include "state/C_DATA_MANAGER.h"

void C_DATA_MANAGER::setGameSpeed(float v) {
    m_fGameSpeed = v;
    jSetDouble("game_speed", v, false);
    // Read back from the store, so the speed in use is the one a later load would give, not merely
    // the one asked for.
    m_fGameSpeed = static_cast<float>(jDouble("game_speed"));
}
void C_DATA_MANAGER::saveGameSpeed(bool flush) { jSetDouble("game_speed", m_fGameSpeed, flush); }
void C_DATA_MANAGER::setIsBatterySaving(bool b) {
    m_bIsBatterySaving = b;
    jSetBool("is_battery_saving", b, false);
}
void C_DATA_MANAGER::setIsBurnInSaving(bool b) {
    m_bIsBurnInSaving = b;
    jSetBool("is_burn_in_saving", b, false);
}
void C_DATA_MANAGER::setIsOutPause(bool b) {
    m_bIsOutPause = b;
    // Flushed at once, while the neighbouring switches leave their write for a later flush.
    jSetBool("is_out_pause", b, true);
}
void C_DATA_MANAGER::setIsAutoPause(bool b) {
    m_bIsAutoPause = b;
    jSetBool("is_auto_pause", b, false);
}
void C_DATA_MANAGER::setIsDamageLog(bool b) {
    m_bIsDamageLog = b;
    jSetBool("is_damage_log", b, false);
}
void C_DATA_MANAGER::setIsHpBarView(bool b) {
    m_bIsHpBarView = b;
    jSetBool("is_hpbar_view", b, false);
}
// There are eleven places, 0 to 10, and any other n is ignored. Both coordinates are stored
// unflushed, so a series of moves costs no write of its own until saveJoystickPosition is called.
void C_DATA_MANAGER::setJoystickPosition(int n, const eng::Vec2& p) {
    if (n < 0 || n > 10) return;
    m_joystickPos[n] = p;
    jSetDouble(key("joystick_pos_%d_x", n), p.x, false);
    jSetDouble(key("joystick_pos_%d_y", n), p.y, false);
}
eng::Vec2 C_DATA_MANAGER::getJoystickPosition(int n) const {
    return (n >= 0 && n <= 10) ? m_joystickPos[n] : eng::Vec2();
}
// Writes no position itself. It only flushes what setJoystickPosition has already put in the
// store.
void C_DATA_MANAGER::saveJoystickPosition() { jFlush(); }
eng::Vec2 C_DATA_MANAGER::standardJoystickPosition(int n, float w) {
    // Measured from the left edge ('L'), the right edge ('R') or the middle ('M').
    static const struct {
        char from;
        float dx, y;
    } places[11] = {{'L', 90, 50},   {'R', -90, 50},  {'R', -58, 95},  {'R', -37, 57}, {'R', -138, 24}, {'R', -144, 63},
                    {'R', -121, 95}, {'R', -179, 24}, {'M', -20, 50},  {'M', 20, 50},  {'R', -189, 66}};
    if (n < 0 || n > 10) return eng::Vec2();
    // Only x follows the screen width w. With w = 480, place 0 lies at 90, place 1 at 480 - 90 =
    // 390 and place 8 at 240 - 20 = 220, while y comes straight from the table.
    const float base = places[n].from == 'L' ? 0 : places[n].from == 'R' ? w : w / 2;
    return eng::Vec2(base + places[n].dx, places[n].y);
}
// The member must be set first, since saveServerNumber writes the member and takes no value.
void C_DATA_MANAGER::setServerNumber(int n) {
    m_nServerNumber = n;
    saveServerNumber();
}
void C_DATA_MANAGER::saveServerNumber() { jSetInt("server_number", m_nServerNumber, true); }
void C_DATA_MANAGER::setIsUpdateItemNum(bool b) { jSetBool("is_update_item_number", b, true); }
bool C_DATA_MANAGER::getIsUpdateItemNum() const { return jBool("is_update_item_number"); }
// Stored under the type's number without a range check or a flush. The getter reads the same key,
// so the lock applies from the next call on.
void C_DATA_MANAGER::setIsSellItemPartsLock(int type, bool b) { jSetBool(key("is_sell_itemparts_lock_%02d", type), b, false); }
bool C_DATA_MANAGER::getIsSellItemPartsLock(int type) const { return jBool(key("is_sell_itemparts_lock_%02d", type)); }
// The key's spelling ("itema") is what stored files hold.
void C_DATA_MANAGER::setIsSellItemGradeLock(int grade, bool b) {
    jSetBool(key("is_sell_itema_grade_lock_%02d", grade), b, false);
}
bool C_DATA_MANAGER::getIsSellItemGradeLock(int grade) const {
    return jBool(key("is_sell_itema_grade_lock_%02d", grade));
}
// The automatic locks have keys of their own, so setting one leaves the manual lock for the same
// type as it was.
void C_DATA_MANAGER::setIsSellItemPartsLockAuto(int type, bool b) {
    jSetBool(key("is_sell_itemparts_lock_auto_%02d", type), b, false);
}
bool C_DATA_MANAGER::getIsSellItemPartsLockAuto(int type) const {
    return jBool(key("is_sell_itemparts_lock_auto_%02d", type));
}
// Pause flags are kept in memory only and are not saved. An index outside the array is ignored
// here and reads as false in the getter.
void C_DATA_MANAGER::setIsPause(int n, bool b) {
    if (n >= 0 && n < static_cast<int>(m_bIsPause.size())) m_bIsPause[n] = b;
}
bool C_DATA_MANAGER::getIsPause(int n) const {
    return (n >= 0 && n < static_cast<int>(m_bIsPause.size())) ? m_bIsPause[n] : false;
}

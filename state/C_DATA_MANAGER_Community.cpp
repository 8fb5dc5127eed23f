// Nickname, user number, sign-in marks, guild records and the chat block list.
#include "state/C_DATA_MANAGER.h"

namespace {
// Upper bound of the scans for matching, adding, removing and counting, which look at rows 0 to
// 29.
constexpr int kBlockRows = 30;

// The name cell decides whether a row is in use: it must be a non-empty string in an array of at
// least two cells. Blanking the name is therefore enough to free a row.
bool rowUsed(const Json::Value& list, int i) {
    if (!list.isArray() || i < 0 || i >= static_cast<int>(list.size())) return false;
    const Json::Value& row = list[i];
    return row.isArray() && row.size() >= 2 && row[0].isString() && !row[0].asString().empty();
}
// Gives an empty string for a missing row, a short row or a cell that is not a string, so callers
// need no checks of their own. The column is 0 for the name and 1 for the number.
std::string cell(const Json::Value& list, int i, int c) {
    if (!list.isArray() || i < 0 || i >= static_cast<int>(list.size())) return "";
    const Json::Value& row = list[i];
    if (!row.isArray() || static_cast<int>(row.size()) <= c || !row[c].isString()) return "";
    return row[c].asString();
}
}  // namespace

// A null name is stored as an empty string. initUserName comes last, once both keys have been
// written.
void C_DATA_MANAGER::setUserName(const char* name) {
    jSetString("user_name", name ? name : "", true);
    jSetBool("is_name", true, true);
    initUserName();
}
std::string C_DATA_MANAGER::getUserName() const { return jString("user_name"); }
// Reads the number back after writing, so the member follows the store even when the write was
// refused.
void C_DATA_MANAGER::setUserNumber(int n) {
    jSetInt("user_number", n, true);
    m_nUserNumber = jInt("user_number");
}
void C_DATA_MANAGER::setFriendCodeInsert(bool b) { jSetBool("is_friend_code", b, true); }
bool C_DATA_MANAGER::isFriendCodeInsert() const { return jBool("is_friend_code"); }
// The member is set first and then stored, so the new name applies in memory even if the store
// refuses the write. The guild setters below keep the same order.
void C_DATA_MANAGER::setLatestPvpUserName(const char* name) {
    m_strLatestPvpUserName = name ? name : "";
    jSetString("latest_pvp_user_name", m_strLatestPvpUserName, true);
}
void C_DATA_MANAGER::setLatestPvpUserNumber(int n) {
    m_nLatestPvpUserNumber = n;
    jSetInt("latest_pvp_user_number", n, true);
}
void C_DATA_MANAGER::setIsGoogleSignIn(bool b) { jSetBool("is_google_sign_in", b, true); }
bool C_DATA_MANAGER::getIsGoogleSignIn() const { return jBool("is_google_sign_in"); }
void C_DATA_MANAGER::setIsGuest(bool) { jSetBool("is_guest", true, true); }
bool C_DATA_MANAGER::getIsGuest() const { return jBool("is_guest"); }
void C_DATA_MANAGER::setIsUserNameInsert(bool b) { jSetBool("name_insert_first", b, true); }
bool C_DATA_MANAGER::getIsUserNameInsert() const { return jBool("name_insert_first"); }
void C_DATA_MANAGER::setAccountCreationDate(int t, bool flush) { jSetInt("account_create_time", t, flush); }
int C_DATA_MANAGER::getAccountCreationDate() const { return jInt("account_create_time"); }
void C_DATA_MANAGER::setIsExchangePossibleUserName(bool b) {
    m_bIsExchangePossibleUserName = b;
    jSetBool("is_exchange_possible_user_name", b, true);
}
void C_DATA_MANAGER::setIsGuildMake(bool b) {
    m_bIsGuildMake = b;
    jSetBool("is_guild_make", b, true);
}
void C_DATA_MANAGER::setGuildName(const char* name) {
    m_strGuildName = name ? name : "";
    jSetString("guild_name", m_strGuildName, true);
}
void C_DATA_MANAGER::setGuildMarkNum(int n) {
    m_nGuildMarkNum = n;
    jSetInt("guild_mark_num", n, true);
}
void C_DATA_MANAGER::setGuildLevel(int n) {
    m_nGuildLevel = n;
    jSetInt("guild_level", n, true);
}

// ------------------------------------------------------------------------------------ chat blocks

bool C_DATA_MANAGER::isChattingBlock(const char* number) const {
    // A null number matches nothing. Numbers are compared as text, so "007" and "7" are different
    // entries.
    if (!number) return false;
    for (int i = 0; i < kBlockRows; ++i)
        if (rowUsed(m_jChattingBlockList, i) && cell(m_jChattingBlockList, i, 1) == number) return true;
    return false;
}

void C_DATA_MANAGER::addChattingBlockList(const char* name, const char* number) {
    // Only the number identifies an entry: the same number under a new name is ignored and the old
    // name stays.
    if (!name || !number || isChattingBlock(number)) return;
    // Edits a copy; the member changes only when the list is read back from the store at the end.
    // A value that is not an array starts as an empty list.
    Json::Value list = m_jChattingBlockList.isArray() ? m_jChattingBlockList : Json::Value(Json::arrayValue);
    for (int i = 0; i < kBlockRows; ++i) {
        // Takes the first free row: with rows 0 and 1 in use, the entry goes into row 2 and the
        // array grows to hold it. With all thirty in use no row is changed.
        if (rowUsed(list, i)) continue;
        Json::Value row(Json::arrayValue);
        row.append(name);
        row.append(number);
        list[i] = row;
        break;
    }
    jSetArray("chatting_block_list", list, true);
    m_jChattingBlockList = jArray("chatting_block_list");
}

void C_DATA_MANAGER::removeChattingBlockList(const std::string& number) {
    Json::Value list = m_jChattingBlockList.isArray() ? m_jChattingBlockList : Json::Value(Json::arrayValue);
    for (int i = 0; i < kBlockRows; ++i) {
        // Stopping at the first match is enough, since adding refuses a number that is already
        // listed.
        if (rowUsed(list, i) && cell(list, i, 1) == number) {
            list[i][0] = "";
            list[i][1] = "";
            break;
        }
    }
    // Close the gap: used rows keep their order from row 0.
    Json::Value packed(Json::arrayValue);
    // Runs over the whole array, not just thirty rows, so used rows further down are kept too.
    // Removing B from A, B, C first blanks row 1, then packs the rest as A, C.
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (rowUsed(list, i)) packed.append(list[i]);
    jSetArray("chatting_block_list", packed, true);
    m_jChattingBlockList = jArray("chatting_block_list");
}

// An index past the end gives an empty string. After a removal the used rows are packed, so
// indexes from 0 up to the count less one are the ones to show.
std::string C_DATA_MANAGER::getChattingBlockListUserName(int i) const { return cell(m_jChattingBlockList, i, 0); }
std::string C_DATA_MANAGER::getChattingBlockListUserNum(int i) const { return cell(m_jChattingBlockList, i, 1); }
int C_DATA_MANAGER::getChattingBlockListTotalCount() const {
    int n = 0;
    for (int i = 0; i < kBlockRows; ++i)
        if (rowUsed(m_jChattingBlockList, i)) ++n;
    return n;
}

#pragma once
// Accounts and the identity checks every request family uses. All functions expect to run inside
// Database::read() or write().
#include <cstdint>
#include <optional>
#include <string>

#include "server/core/Database.h"
#include "server/core/FormBody.h"

namespace srv {

struct Account {
    int64_t userNum = 0;
    std::string uuid;
    std::string name;
    std::string backupId;
    std::string backupCode;
    std::string channel;
    int64_t codeDay = 0;
    int64_t codeCount = 0;
    int64_t lastActive = 0;
};

struct NewAccount {
    std::string name;  // empty: the generated "Player<num>"
    std::string osType, lanType, channel = "0";
    int isPaid = 0;
};

enum class IdCheck {
    Ok,
    Malformed,      // the number or uuid field is missing or not of its form
    UnknownUser,    // no such user_num
    WrongUuid,      // uuid does not belong to user_num
    StaleBackupId,  // a device whose backup id is no longer the account's
};

class Accounts {
public:
    static const char* schema();

    static std::optional<Account> byNum(Database& db, int64_t userNum);
    static std::optional<Account> byBackupCode(Database& db, const std::string& code);
    // The uuid alone (128 random bits) names the account for the mail lists and claims.
    static std::optional<Account> byUuid(Database& db, const std::string& uuid);

    // user_num + user_uuid; on Ok, userNum holds the account.
    static IdCheck pair(Database& db, const FormBody& form, int64_t& userNum);
    // pair + backup_id, which must be the account's current one.
    static IdCheck triple(Database& db, const FormBody& form, int64_t& userNum);

    // Marks the account active now; a gap of at least minGap seconds becomes its pending offline
    // time, which the offline check hands out once.
    static void touch(Database& db, int64_t userNum, int64_t now, int64_t minGap);

    // Creates an account with fresh credentials. Returns nullopt when the name is taken or the
    // number space is used up.
    static std::optional<Account> create(Database& db, const NewAccount& spec, int64_t now);

    // New backup id and code (other devices go stale, the old code stops working).
    static Account rotateBackupId(Database& db, int64_t userNum);
    static std::string rotateBackupCode(Database& db, int64_t userNum);
    // A fresh uuid that no account holds; the old one stops working at once.
    static std::string rotateUuid(Database& db, int64_t userNum);

    static bool isBannedForever(Database& db, int64_t userNum);

private:
    static IdCheck check(Database& db, const FormBody& form, int64_t& userNum, bool withBackupId);

public:
    static constexpr int64_t kFirstUserNum = 1000001;
    static constexpr int64_t kLastUserNum = 99999998;  // 99,999,999 is the chat's "nobody"
};

}  // namespace srv

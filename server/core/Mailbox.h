#pragma once
// Server-sent mail (rewards the client later claims from its mailbox). Every grant names its
// source, which is unique: the same claim can never mail twice.
#include <cstdint>
#include <string>

#include "server/core/Database.h"

namespace srv {

class Mailbox {
public:
    static const char* schema();
    static constexpr size_t kTextBytes = 512;
    static constexpr int64_t kKeepSeconds = 30 * 86400;

    enum class Box { Gift, Membership };

    // Only kinds the client's claim grants may be mailed: a claim of any other kind would take the
    // mail and give nothing. Kind 999 (package reset) is the operator's alone.
    static bool grantable(Box box, int giftType, bool byOperator = false);
    // Amounts the client reads as a 32-bit integer.
    static bool validAmount(int64_t giftValue) { return giftValue >= 1 && giftValue <= 2147483647; }

    // Inserts a mail; false when a mail of that source already exists or the kind or amount cannot
    // be granted. Title and body are cut to kTextBytes on a character boundary. Runs inside
    // Database::write().
    static bool send(Database& db, int64_t userNum, const std::string& title, const std::string& body, int giftType,
                     int64_t giftValue, int64_t now, const std::string& source, Box box = Box::Gift,
                     bool byOperator = false);
    // UTF-8-safe cut to at most maxBytes.
    static std::string bounded(const std::string& text, size_t maxBytes);
};

}  // namespace srv

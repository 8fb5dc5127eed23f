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

    // Inserts a gift mail; false when a mail of that source already exists. Title and body are cut
    // to kTextBytes on a character boundary. Runs inside Database::write().
    static bool send(Database& db, int64_t userNum, const std::string& title, const std::string& body, int giftType,
                     int64_t giftValue, int64_t now, const std::string& source);
    // UTF-8-safe cut to at most maxBytes.
    static std::string bounded(const std::string& text, size_t maxBytes);
};

}  // namespace srv

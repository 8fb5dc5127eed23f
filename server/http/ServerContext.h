#pragma once
// What every handler shares: storage, settings, the clock, name rules and the rate limiters.
#include <functional>
#include <memory>
#include <string>

#include "server/core/BufferedLog.h"
#include "server/core/Database.h"
#include "server/core/GameClock.h"
#include "server/core/NameRules.h"
#include "server/core/RateLimiter.h"
#include "server/core/Settings.h"

namespace srv {

struct ServerContext {
    explicit ServerContext(Settings s, std::unique_ptr<Database> database, std::string files, bool test);

    Settings settings;
    std::unique_ptr<Database> db;
    std::string filesDir;  // DIR/files: restore zips
    bool testMode;
    GameClock clock;
    NameRules names;
    RateLimiter accountLimiter;        // per source, per minute
    RateLimiter restoreSourceLimiter;  // failed restores per source, per minute
    RateLimiter restoreCodeLimiter;    // failed restores per code tried, per minute
    RateLimiter actionLimiter;         // per account, per minute

    // Standard error, buffered: whole lines, written in the background (BufferedLog).
    std::shared_ptr<BufferedLog> requestLog;
    // One log line; callers never pass keys, uuids, codes, backup ids or save data. Tests may
    // replace it to read the lines.
    std::function<void(const std::string&)> log;

    // Test-mode reset: empties every table and the files folder, clears limits and the clock offset.
    void resetState();
};

}  // namespace srv

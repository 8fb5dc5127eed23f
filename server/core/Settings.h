#pragma once
// Operator settings: DIR/settings.json (mode 0600, generated with fresh keys on first start),
// optionally overlaid by --settings F, then by environment variables. The six fixed keys travel
// in request bodies, the chat token in the chat server's identity look-ups; they live here,
// never in source, and never reach a log.
#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

namespace srv {

struct Reward {
    int kind = 1;
    int64_t amount = 0;
};

struct Settings {
    // The six keys; the environment overrides each with THORNWICK_SETTING_<NAME in capitals>, the
    // same variable the game client reads, so one place configures both.
    std::string clientKey;        // client_key: 8 lower-case letters + 4 digits
    std::string gameSettingKey;   // game_setting_key: 11 of lower-case letters, digits, one "-"
    std::string arenaResultKey;   // arena_result_key: 10 lower-case letters
    std::string raidResultKey;    // raid_result_key: 11 lower-case letters
    std::string towerResultKey;   // tower_result_key: 10 lower-case letters
    std::string attendanceKey;    // attendance_key: 8 lower-case letters + 2 digits
    // chat_verify_token: 32 hex digits the chat server sends with each identity look-up; empty
    // refuses every look-up.
    std::string chatVerifyToken;

    std::string version = "1.014";
    bool maintenance = false;
    int isGuildOpen = 1;
    int serverNowNumber = 1;
    int serverLatestNumber = 1;
    int64_t dayOffsetSeconds = 0;
    Json::Value events = Json::objectValue;  // member -> 0/1 or {"on":1,"from":t,"until":t}

    size_t saveCapBytes = 8u << 20;
    size_t updateCapBytes = 32u << 10;
    size_t otherCapBytes = 16u << 10;

    int accountsPerMinutePerSource = 30;
    // Failed restores (a code that names no account) per source and per code tried, a minute.
    int restorePerMinutePerSource = 10;
    int restorePerMinutePerCode = 5;
    int actionsPerMinute = 10;
    int reportsPerDay = 20;
    int backupCodesPerDay = 5;
    int64_t ticketSeconds = 600;
    int64_t resetWindowSeconds = 900;
    int64_t offlineMinSeconds = 600;
    int httpThreads = 512;              // requests served at once, a thread each
    int httpConnectionsPerPeer = 256;   // connections from one peer address
    // Waits on a connection (http_limits, in seconds): idle between requests, the request line and
    // headers, the whole request with its body, one write.
    double httpIdleSeconds = 5, httpHeaderSeconds = 5, httpRequestSeconds = 10, httpTransferSeconds = 10;
    // How long a connection just accepted or answered, or a request under way, is spared when room
    // is made (the time a client needs to send its next request, or the rest of one).
    double httpGraceSeconds = 1;

    std::vector<Reward> attendanceRewards;  // 28 rows
    std::vector<Reward> thanksRewards;      // 13 rows
    std::vector<std::string> reservedNames;

    Json::Value document;  // everything, for request families that read their own sections

    // Loads DIR/settings.json, creating it (0600) or filling in missing keys; overlays file when
    // not empty, then the environment. Throws std::runtime_error on an unreadable or invalid file.
    static Settings load(const std::string& dataDir, const std::string& overlayFile = {});
    // Builds from a document without touching disk (tests).
    static Settings fromJson(const Json::Value& doc);

    // Fresh key values of the right forms.
    static Json::Value generateKeys();
};

}  // namespace srv

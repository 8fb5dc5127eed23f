/*
 * Builds the server's settings in layers: the stored document, then an overlay file, then
 * environment variables, a later layer winning over an earlier one. load works on one JSON
 * document throughout; it fills in missing keys and writes the document back before the outer
 * layers are merged, so overlay and environment values never land in settings.json. fromJson then
 * turns the merged document into typed fields, with built-in defaults for absent members. One
 * table of keys drives the filling, the environment look-up and the copying into fields.
 */
#include "server/core/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "server/core/Secrets.h"

namespace srv {
namespace {

struct KeySpec {
    const char* name;
    std::string Settings::*field;
};

// A key added here needs a value in generateKeys too: without one load would store null, find no
// string there on the next start and rewrite the file each time.
const KeySpec kKeys[] = {
    {"client_key", &Settings::clientKey},           {"game_setting_key", &Settings::gameSettingKey},
    {"arena_result_key", &Settings::arenaResultKey}, {"raid_result_key", &Settings::raidResultKey},
    {"tower_result_key", &Settings::towerResultKey}, {"attendance_key", &Settings::attendanceKey},
    {"chat_verify_token", &Settings::chatVerifyToken},
};

constexpr std::string_view kLower = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kDigits = "0123456789";

std::string envName(const char* key) {
    std::string out = "THORNWICK_SETTING_";
    for (const char* p = key; *p; ++p) out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(*p))));
    return out;
}

Json::Value readJsonFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read settings " + path);
    std::stringstream ss;
    ss << in.rdbuf();
    Json::CharReaderBuilder b;
    Json::Value v;
    std::string errs;
    std::istringstream is(ss.str());
    if (!Json::parseFromStream(b, is, &v, &errs) || !v.isObject())
        throw std::runtime_error("settings " + path + " is not a JSON object: " + errs);
    return v;
}

// Writes with mode 0600 from the start, through a temporary file, so the keys are never readable
// by others and a failed write leaves the old file whole.
void writePrivate(const std::string& path, const Json::Value& v) {
    Json::StreamWriterBuilder w;
    w["indentation"] = "  ";
    std::string text = Json::writeString(w, v) + "\n";
    std::string tmp = path + ".tmp";
    // The mode passed to open counts only when the file is created, so fchmod sets it again in
    // case a temporary file was left behind; O_TRUNC drops that file's old text.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) throw std::runtime_error("cannot write settings " + tmp);
    ::fchmod(fd, 0600);
    size_t off = 0;
    while (off < text.size()) {
        ssize_t n = ::write(fd, text.data() + off, text.size() - off);
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            throw std::runtime_error("cannot write settings " + tmp);
        }
        off += static_cast<size_t>(n);
    }
    ::fsync(fd);
    ::close(fd);
    // Comes last, once the text is complete and synced: both names are in one directory, so the
    // rename swaps the file in one step.
    if (::rename(tmp.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot replace settings " + path);
}

// Objects merge member by member, while anything else replaces the base value whole: an overlay
// with only caps.other_bytes keeps the other caps, but an overlay's reserved_names list drops the
// base list.
void merge(Json::Value& base, const Json::Value& over) {
    for (const auto& name : over.getMemberNames()) {
        if (base[name].isObject() && over[name].isObject())
            merge(base[name], over[name]);
        else
            base[name] = over[name];
    }
}

// The row count must equal the fallback's, or the configured list is ignored as a whole: 27
// attendance rows give the 28 defaults. A missing section is null, not an array, and takes the
// fallback as well.
std::vector<Reward> rewards(const Json::Value& rows, std::vector<Reward> fallback) {
    if (!rows.isArray()) return fallback;
    std::vector<Reward> out;
    for (const auto& r : rows) {
        Reward w;
        w.kind = r.get("kind", 1).asInt();
        w.amount = r.get("amount", 0).asInt64();
        out.push_back(w);
    }
    return out.size() == fallback.size() ? out : fallback;
}

std::vector<Reward> defaultAttendance() {
    // Gold, diamonds and energy in turns, with a bigger diamond reward every seventh day.
    std::vector<Reward> out;
    for (int day = 1; day <= 28; ++day) {
        // The seventh-day test must stay first, as days 7 and 28 also leave 1 when divided by 3.
        // Gold grows by the week: day 1 gives 10000 * (7 / 7) = 10000, day 22 gives 10000 * (28 /
        // 7) = 40000.
        if (day % 7 == 0)
            out.push_back({2, 100});
        else if (day % 3 == 1)
            out.push_back({1, 10000LL * ((day + 6) / 7)});
        else if (day % 3 == 2)
            out.push_back({3, 10});
        else
            out.push_back({2, 20});
    }
    return out;
}

std::vector<Reward> defaultThanks() {
    std::vector<Reward> out;
    for (int tier = 1; tier <= 13; ++tier) out.push_back({2, 50LL * tier});
    return out;
}

}  // namespace

Json::Value Settings::generateKeys() {
    Json::Value k;
    k["client_key"] = Secrets::randomFrom(kLower, 8) + Secrets::randomFrom(kDigits, 4);
    std::string gs = Secrets::randomFrom(std::string(kLower) + std::string(kDigits), 10);
    // Five characters, the dash, five characters: 11 in all.
    gs.insert(5, "-");
    k["game_setting_key"] = gs;
    k["arena_result_key"] = Secrets::randomFrom(kLower, 10);
    k["raid_result_key"] = Secrets::randomFrom(kLower, 11);
    k["tower_result_key"] = Secrets::randomFrom(kLower, 10);
    k["attendance_key"] = Secrets::randomFrom(kLower, 8) + Secrets::randomFrom(kDigits, 2);
    k["chat_verify_token"] = Secrets::hex(16);
    return k;
}

// Reading a missing section of a const document yields null, and get on null returns its default,
// so absent caps, limits or windows leave the initial values in force. A key that is absent
// becomes an empty string; only load fills keys in.
Settings Settings::fromJson(const Json::Value& doc) {
    Settings s;
    s.document = doc;
    for (const auto& k : kKeys) s.*(k.field) = doc.get(k.name, "").asString();
    s.version = doc.get("version", s.version).asString();
    s.maintenance = doc.get("maintenance", false).asBool();
    s.isGuildOpen = doc.get("is_guild_open", s.isGuildOpen).asInt();
    s.serverNowNumber = doc.get("server_now_number", s.serverNowNumber).asInt();
    s.serverLatestNumber = doc.get("server_latest_number", s.serverLatestNumber).asInt();
    s.dayOffsetSeconds = doc.get("day_offset_seconds", 0).asInt64();
    if (doc["events"].isObject()) s.events = doc["events"];
    const Json::Value& caps = doc["caps"];
    s.saveCapBytes = caps.get("user_data_save_bytes", Json::UInt64(s.saveCapBytes)).asUInt64();
    s.updateCapBytes = caps.get("user_data_update_bytes", Json::UInt64(s.updateCapBytes)).asUInt64();
    s.otherCapBytes = caps.get("other_bytes", Json::UInt64(s.otherCapBytes)).asUInt64();
    const Json::Value& lim = doc["limits"];
    s.accountsPerMinutePerSource = lim.get("accounts_per_minute_per_source", s.accountsPerMinutePerSource).asInt();
    s.restorePerMinutePerSource = lim.get("restore_per_minute_per_source", s.restorePerMinutePerSource).asInt();
    s.restorePerMinutePerCode = lim.get("restore_per_minute_per_code", s.restorePerMinutePerCode).asInt();
    s.actionsPerMinute = lim.get("actions_per_minute", s.actionsPerMinute).asInt();
    s.reportsPerDay = lim.get("reports_per_day", s.reportsPerDay).asInt();
    s.backupCodesPerDay = lim.get("backup_codes_per_day", s.backupCodesPerDay).asInt();
    const Json::Value& win = doc["windows"];
    s.ticketSeconds = win.get("restore_ticket_seconds", Json::Int64(s.ticketSeconds)).asInt64();
    s.resetWindowSeconds = win.get("backup_id_reset_seconds", Json::Int64(s.resetWindowSeconds)).asInt64();
    s.offlineMinSeconds = win.get("offline_min_seconds", Json::Int64(s.offlineMinSeconds)).asInt64();
    s.httpThreads = doc.get("http_threads", s.httpThreads).asInt();
    s.httpConnectionsPerPeer = doc.get("http_connections_per_peer", s.httpConnectionsPerPeer).asInt();
    const Json::Value& http = doc["http_limits"];
    s.httpIdleSeconds = http.get("idle_seconds", s.httpIdleSeconds).asDouble();
    s.httpHeaderSeconds = http.get("header_seconds", s.httpHeaderSeconds).asDouble();
    s.httpRequestSeconds = http.get("request_seconds", s.httpRequestSeconds).asDouble();
    s.httpTransferSeconds = http.get("transfer_seconds", s.httpTransferSeconds).asDouble();
    s.httpGraceSeconds = http.get("grace_seconds", s.httpGraceSeconds).asDouble();
    s.attendanceRewards = rewards(doc["attendance_rewards"], defaultAttendance());
    s.thanksRewards = rewards(doc["thanks_rewards"], defaultThanks());
    for (const auto& w : doc["reserved_names"])
        if (w.isString()) s.reservedNames.push_back(w.asString());
    return s;
}

Settings Settings::load(const std::string& dataDir, const std::string& overlayFile) {
    std::string path = (std::filesystem::path(dataDir) / "settings.json").string();
    Json::Value doc(Json::objectValue);
    bool exists = std::filesystem::exists(path);
    if (exists) doc = readJsonFile(path);
    bool changed = !exists;
    Json::Value fresh = generateKeys();
    for (const auto& k : kKeys) {
        // An empty string counts as missing, so emptying a key in settings.json brings a new one;
        // the overlay, merged later, can still set it empty.
        if (!doc[k.name].isString() || doc[k.name].asString().empty()) {
            doc[k.name] = fresh[k.name];
            changed = true;
        }
    }
    if (changed) {
        writePrivate(path, doc);
    } else {
        // writePrivate already sets the mode, so an untouched file is checked here: 0644 & 077 is
        // 044, not zero, and the file goes back to 0600.
        struct stat st{};
        if (::stat(path.c_str(), &st) == 0 && (st.st_mode & 077)) ::chmod(path.c_str(), 0600);
    }
    if (!overlayFile.empty()) merge(doc, readJsonFile(overlayFile));
    for (const auto& k : kKeys)
        if (const char* v = std::getenv(envName(k.name).c_str()); v && *v) doc[k.name] = v;
    if (const char* v = std::getenv(envName("version").c_str()); v && *v) doc["version"] = v;
    // Only 1 turns maintenance on; any other non-empty text turns it off, even when the files say
    // true. An empty variable changes nothing.
    if (const char* v = std::getenv(envName("maintenance").c_str()); v && *v) doc["maintenance"] = std::string(v) == "1";
    return fromJson(doc);
}

}  // namespace srv

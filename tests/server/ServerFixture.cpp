/*
 * Runs a real game server inside the test process and talks to it over loopback HTTP. SetUp writes
 * a settings file into a temporary folder, and startServer opens a server on it and points the
 * client at the port it got. The request helpers all go through post, and the account helpers
 * build on call, so a TestAccount carries what later forms need. Free functions prepare databases
 * for start-up tests and handle encoding, JSON and memory readings.
 */
#include "tests/server/ServerFixture.h"

#include <json/json.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace server_test {

std::string TestAccount::pair() const { return "user_num=" + std::to_string(userNum) + "&user_uuid=" + uuid; }
std::string TestAccount::triple() const { return pair() + "&backup_id=" + backupId; }

Json::Value parseJson(const std::string& text) {
    Json::Value v;
    std::istringstream in(text);
    Json::parseFromStream(Json::CharReaderBuilder(), in, &v, nullptr);
    return v;
}

srv::ServerOptions olderDataFolder(const testing_support::TempDir& dir, const std::string& sql) {
    std::filesystem::create_directories(dir.file("data"));
    sqlite3* db = nullptr;
    // The checks here are EXPECT because gtest's ASSERT macros need a function returning void.
    EXPECT_EQ(sqlite3_open(dir.file("data/game.sqlite3").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Closed before returning, so the server that opens the folder next doesn't share the file
    // with this connection.
    sqlite3_close(db);
    srv::ServerOptions o;
    o.dataDir = dir.file("data");
    o.port = 0;
    return o;
}

void eachOfTwoStarts(const srv::ServerOptions& options, const std::function<void(srv::Database& db, int start)>& check) {
    for (int start = 0; start < 2; ++start) {
        // The server lives for one pass of the loop, so the second start opens what the first left
        // on disk. It is constructed but not started: check needs its database, not its port.
        srv::GameServer s(options);
        s.context().log = [](const std::string&) {};
        check(*s.context().db, start);
    }
}

long residentBytes() {
    // The second field of statm is the resident size in pages, hence the multiplication. If the
    // file can't be read, the result is 0.
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

std::string enc(const std::string& value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that bytes above 127 stay valid for isalnum and give table indexes from 0 to
    // 15. For example, "a b&" becomes "a+b%26", since '&' is 0x26.
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
            out.push_back(static_cast<char>(c));
        else if (c == ' ')
            out.push_back('+');
        else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

void ServerFixture::SetUp() {
    dir_ = std::make_unique<testing_support::TempDir>();
    Json::Value s;
    s["client_key"] = kClientKey;
    s["game_setting_key"] = kGameSettingKey;
    s["attendance_key"] = kAttendanceKey;
    Json::Value extra;
    Json::CharReaderBuilder b;
    std::string errs;
    std::istringstream in(extraSettings());
    ASSERT_TRUE(Json::parseFromStream(b, in, &extra, &errs)) << errs;
    // Extra settings go in last, so a subclass can replace one of the fixture's keys as well as
    // add new ones.
    for (const auto& k : extra.getMemberNames()) s[k] = extra[k];
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before startServer hands its path to the server.
    std::ofstream(dir_->file("overlay.json")) << Json::writeString(Json::StreamWriterBuilder(), s);
    startServer();
}

void ServerFixture::startServer(bool keepLog) {
    srv::ServerOptions o;
    o.dataDir = dataFolder();
    o.port = 0;
    o.settingsFile = dir_->file("overlay.json");
    o.testMode = true;
    server_ = std::make_unique<srv::GameServer>(o);
    if (keepLog) {
        // Set before start(), so lines logged while serving already come here. The lock is shared
        // with logLines(), which a test may call while the server is still logging.
        server_->context().log = [this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex_);
            log_.push_back(line);
        };
    } else {
        server_->context().log = [](const std::string&) {};
    }
    // Port 0 in the options asks for any free port, so the real one is known only from this return
    // value.
    port_ = server_->start();
    ASSERT_GT(port_, 0);
    client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
    client_->set_read_timeout(10, 0);
}

void ServerFixture::TearDown() {
    // The order matters: the client goes first, then the server, whose log callback uses this
    // fixture, and last the folder holding its data. The null check covers a SetUp that failed
    // before creating the server, as gtest still runs TearDown then.
    client_.reset();
    if (server_) server_->stop();
    server_.reset();
    dir_.reset();
}

httplib::Result ServerFixture::post(const std::string& script, const std::string& body, const std::string& base) {
    return client_->Post((base + script).c_str(), body, "application/x-www-form-urlencoded; charset=utf-8");
}

std::string ServerFixture::call(const std::string& script, const std::string& body) {
    auto r = post(script, body);
    EXPECT_TRUE(r) << script;
    // An empty result has no response to dereference, so the caller gets a text that its own
    // comparison should reject.
    if (!r) return "<no reply>";
    EXPECT_EQ(r->status, 200) << script;
    return r->body;
}

int ServerFixture::status(const std::string& script, const std::string& body) {
    auto r = post(script, body);
    return r ? r->status : -1;
}

TestAccount ServerFixture::namedAccount(const std::string& name) {
    TestAccount a = newAccount();
    EXPECT_EQ(call("user_name_change.php?",
                   "user_num=" + std::to_string(a.userNum) + "&change_name=" + name + "&user_uuid=" + a.uuid + "&backup_id=" + a.backupId),
              "possible_name");
    // newAccount stored the name the server first gave; guildPost identifies the player by this
    // field, so it must follow the rename.
    a.name = name;
    return a;
}

httplib::Result ServerFixture::guildPost(const std::string& script, const TestAccount& who, const std::string& rest) {
    return post(script, "user_name=" + enc(who.name) + "&user_uuid=" + who.uuid + "&" + rest, "/guild/");
}

int64_t ServerFixture::mailCount(const TestAccount& a) {
    return ctx().db->read([&] {
        auto st = ctx().db->prepare("SELECT COUNT(*) FROM mail WHERE user_num = ?");
        st.bind(1, a.userNum);
        st.step();
        return st.i64(0);
    });
}

TestAccount ServerFixture::newAccount(const std::string& channel) {
    std::string body = std::string("secret_key=") + kClientKey +
                       "&os_type=OS_LINUX&lan_type=EN&is_paid_version=0&channel=" + channel;
    std::string reply = call("user_name_first.php?", body);
    Json::Value v;
    Json::CharReaderBuilder b;
    std::string errs;
    std::istringstream in(reply);
    TestAccount a;
    if (!Json::parseFromStream(b, in, &v, &errs)) {
        // Records the failure without stopping the test; the caller gets an account with userNum 0
        // and empty strings.
        ADD_FAILURE() << "account reply is not JSON: " << reply;
        return a;
    }
    a.userNum = v["user_num"].asInt64();
    a.name = v["name"].asString();
    a.uuid = v["uuid"].asString();
    a.backupId = v["backup_id"].asString();
    a.backupCode = v["backup_code"].asString();
    return a;
}

// Sets the offset outright rather than adding to it: two calls with 60 leave 60, not 120. passTime
// adds the current offset itself.
void ServerFixture::shiftClock(int64_t seconds) {
    auto r = post("clock", "offset=" + std::to_string(seconds), "/__test/");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->status, 200);
    ASSERT_EQ(r->body, std::to_string(seconds));
}

int64_t ServerFixture::noonOffset() {
    int64_t now = time(nullptr);
    // Integer division drops the time of day. With now = 100000, midnight is 86400 and noon
    // 129600, so the offset is 29600; after noon it is negative.
    return now / 86400 * 86400 + 43200 - now;
}

// stoll throws when the reply doesn't begin with a number, as with call's "<no reply>".
int64_t ServerFixture::serverNow() { return std::stoll(call("test2.php")); }

std::vector<std::string> ServerFixture::logLines() {
    std::lock_guard<std::mutex> lock(logMutex_);
    // Returns a copy made under the lock, so the caller can walk it while new lines arrive.
    return log_;
}

}  // namespace server_test

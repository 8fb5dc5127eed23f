#pragma once
// A fresh server per test: its own temporary data folder, a free loopback port, test mode, and
// known keys so requests can carry them. Requests go through a real HTTP client.
#include <gtest/gtest.h>
#include <httplib.h>
#include <json/json.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/http/GameServer.h"
#include "tests/support/EngineFixture.h"

namespace server_test {

// Values the fixture's settings use for the six keys.
inline constexpr const char* kClientKey = "abcdefgh1234";
inline constexpr const char* kGameSettingKey = "qwert-12345";
inline constexpr const char* kAttendanceKey = "attendkk42";

struct TestAccount {
    int64_t userNum = 0;
    std::string name, uuid, backupId, backupCode;
    // "user_num=..&user_uuid=.." and the same with "&backup_id=.." appended.
    std::string pair() const;
    std::string triple() const;
};

class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Extra settings merged into the fixture's before the server starts (override in a subclass).
    virtual std::string extraSettings() const { return "{}"; }
    // Where the server keeps its data (override for a folder on a filesystem of the test's own).
    virtual std::string dataFolder() const { return dir_->file("data"); }

    // A server on the fixture's data folder and settings, started, and the client pointed at it;
    // its log lines kept for logLines(), or dropped (a test that starts many servers in turn).
    void startServer(bool keepLog = true);

    // POSTs body to base + script (a trailing "?" like the client's); nullptr on transport failure.
    httplib::Result post(const std::string& script, const std::string& body, const std::string& base = "/thornwick/");
    // POST expecting 200; returns the body.
    std::string call(const std::string& script, const std::string& body = "");
    int status(const std::string& script, const std::string& body = "");

    TestAccount newAccount(const std::string& channel = "1");
    // A new account renamed to name (the guild and arena pages look players up by name).
    TestAccount namedAccount(const std::string& name);
    // POSTs to the guild pages, which know a player by name and uuid; rest is appended to the form.
    httplib::Result guildPost(const std::string& script, const TestAccount& who, const std::string& rest = "");
    // How many mails the account's boxes hold, read from the database itself.
    int64_t mailCount(const TestAccount& a);
    void shiftClock(int64_t seconds);  // sets the test clock offset
    // Moves the test clock on by seconds: a fight of that length passes between two requests.
    void passTime(int64_t seconds) { shiftClock(ctx().clock.testOffset() + seconds); }
    // The offset that puts the server at 12:00 UTC of today, far from any day boundary.
    static int64_t noonOffset();
    int64_t serverNow();

    std::vector<std::string> logLines();
    srv::ServerContext& ctx() { return server_->context(); }

    std::unique_ptr<testing_support::TempDir> dir_;
    std::unique_ptr<srv::GameServer> server_;
    std::unique_ptr<httplib::Client> client_;
    int port_ = 0;

private:
    std::mutex logMutex_;
    std::vector<std::string> log_;
};

// A data folder `dir/data` whose database an older server left: `sql` makes its tables and rows.
// Server options that open it on a free port.
srv::ServerOptions olderDataFolder(const testing_support::TempDir& dir, const std::string& sql);
// Starts a server on that folder twice, one after the other (what a first start moved must hold
// on the next), and runs check on its database each time; `start` is 0, then 1.
void eachOfTwoStarts(const srv::ServerOptions& options, const std::function<void(srv::Database& db, int start)>& check);

// A reply body read as JSON; null when it is not JSON (the test's own checks then fail on it).
Json::Value parseJson(const std::string& text);

// Percent-encodes a form value the way the client does (unreserved bytes kept, space as "+").
std::string enc(const std::string& value);

// This process's resident memory, in bytes: the in-process server's with the test's own.
long residentBytes();

}  // namespace server_test

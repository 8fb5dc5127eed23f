#pragma once
// The game-server client against a real local server: a fresh thornwick-server child process
// per test (its own data folder, a free port, test mode), the client's settings pointed at it
// with the same keys the server was given, and fresh save and game-state stores.
#include <httplib.h>
#include <sys/types.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "engine/core/Node.h"
#include "engine/net/FakeTransport.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TableStore.h"

namespace net_client_test {

// One sender as a request body check sees it: what it is, how to send it, and the script and
// form body it must post.
struct RequestCase {
    const char* what;
    std::function<void()> send;
    const char* script;
    std::string body;
};

// The fixed keys both sides read, from this one table.
struct TestKeys {
    static constexpr const char* client = "abcdefgh1234";
    static constexpr const char* gameSetting = "qwert-12345";
    static constexpr const char* attendance = "attendkk42";
};

class ClientFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // Extra members of the server's settings (a JSON object text), for fixtures that need them.
    virtual std::string extraSettings() const { return "{}"; }
    // A seed fixture for the server (a JSON object text: bots, coupons, bosses ...); none when empty.
    virtual std::string seedFixture() const { return ""; }

    // Steps frames until every sent request was answered and no download runs; false on time-out.
    bool settle(double seconds = 10);

    // A node that lives until the test ends: a caller layer must outlive the frames its reply
    // takes (a bare create() is gone with the first frame's autorelease pass).
    eng::Node* keptNode();

    // Direct requests to the server (set-up and checks that are not the client's own).
    std::string raw(const std::string& path, const std::string& body);
    void shiftClock(long long seconds);
    // A new account made by the client itself; its identity is then in the store.
    void signUp();
    // Counts of the client's notices.
    int popups(int value) { return client->getNotices()->count("popup", value); }
    int toasts(const std::string& text);

    // A transfer as it went out: the whole address and the form body.
    struct Sent {
        std::string url, body;
    };
    // Puts a scripted transport in place of the network: every transfer lands in `sent`, then
    // answer replies to it.
    void recordTransfers(eng::FakeTransport::Responder answer);
    std::mutex sentMutex;
    std::vector<Sent> sent;
    std::shared_ptr<eng::FakeTransport> fake;

    C_SERVER_DATA_MANAGER* client = nullptr;
    C_DATA_MANAGER* dm = nullptr;
    int port = 0;
    std::unique_ptr<testing_support::TempDir> serverDir;

private:
    testing_support::ChildProcess server_;
    std::vector<eng::Node*> keptNodes_;
};

}  // namespace net_client_test

#pragma once
// Scripted stand-in for the network: answers each transfer from a list of rules (first match by
// URL substring wins), else from a responder function, else with the default reply (no
// connection). Used by unit tests that need no server and by the harness's --fake-network mode.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace eng {

class FakeTransport : public HttpTransport {
public:
    using Responder = std::function<HttpTransferResult(const HttpTransfer&)>;

    // A reply with this status and body for URLs containing `urlPart` ("" matches all).
    // `once` rules are used up by their first match.
    void addReply(const std::string& urlPart, long status, const std::string& body, bool once = false);
    // No connection (code -1) for matching URLs.
    void addFailure(const std::string& urlPart, const std::string& error, bool once = false);
    void setResponder(Responder fn);
    void setDefault(HttpTransferResult r);
    void clearRules();
    size_t ruleCount() const;

    HttpTransferResult perform(const HttpTransfer& t, const std::atomic<bool>& cancel) override;

    static HttpTransferResult reply(long status, const std::string& body);
    static HttpTransferResult failure(const std::string& error);

private:
    struct Rule {
        std::string urlPart;
        HttpTransferResult result;
        bool once = false;
    };
    mutable std::mutex mutex_;
    std::vector<Rule> rules_;
    Responder responder_;
    HttpTransferResult default_ = failure("no scripted reply");
};

}  // namespace eng

/*
 * Answers transfers from scripted state instead of a network. The setters and perform(), which a
 * client calls on its worker thread, share the rule list, the responder and the default result, so
 * each takes the mutex. perform() looks for a matching rule first, then for a responder, and falls
 * back to the default.
 */
#include "engine/net/FakeTransport.h"

namespace eng {

HttpTransferResult FakeTransport::reply(long status, const std::string& body) {
    HttpTransferResult r;
    r.completed = true;
    r.status = status;
    r.body.assign(body.begin(), body.end());
    return r;
}

HttpTransferResult FakeTransport::failure(const std::string& error) {
    HttpTransferResult r;
    r.completed = false;
    r.status = -1;
    r.error = error;
    return r;
}

// Rules are appended and the earliest match wins, so a once rule of 500 followed by a lasting 200
// for the same part answers 500 first and 200 from then on.
void FakeTransport::addReply(const std::string& urlPart, long status, const std::string& body, bool once) {
    std::lock_guard<std::mutex> lock(mutex_);
    rules_.push_back({urlPart, reply(status, body), once});
}

void FakeTransport::addFailure(const std::string& urlPart, const std::string& error, bool once) {
    std::lock_guard<std::mutex> lock(mutex_);
    rules_.push_back({urlPart, failure(error), once});
}

void FakeTransport::setResponder(Responder fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    responder_ = std::move(fn);
}

void FakeTransport::setDefault(HttpTransferResult r) {
    std::lock_guard<std::mutex> lock(mutex_);
    default_ = std::move(r);
}

// The default reply stays as it was set.
void FakeTransport::clearRules() {
    std::lock_guard<std::mutex> lock(mutex_);
    rules_.clear();
    responder_ = nullptr;
}

size_t FakeTransport::ruleCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return rules_.size();
}

HttpTransferResult FakeTransport::perform(const HttpTransfer& t, const std::atomic<bool>&) {
    Responder responder;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = rules_.begin(); it != rules_.end(); ++it) {
            if (t.url.find(it->urlPart) == std::string::npos) continue;
            // Copied before the erase, which destroys the rule.
            HttpTransferResult r = it->result;
            if (it->once) rules_.erase(it);
            return r;
        }
        if (!responder_) return default_;
        // A copy, so setResponder() or clearRules() may change the member while the old function
        // still runs.
        responder = responder_;
    }
    return responder(t);  // outside the lock: a responder may block to hold a reply back
}

}  // namespace eng

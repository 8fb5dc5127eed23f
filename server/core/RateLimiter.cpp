/*
 * Keeps a queue of event times per key, all under one mutex. allow() and record() add to a queue
 * that live() has just trimmed, and full() only counts it; with a limit of 0 or less none of the
 * three touches the map.
 */
#include "server/core/RateLimiter.h"

namespace srv {

std::deque<int64_t>& RateLimiter::live(const std::string& key, int64_t now) {
    if (events_.size() > 100000) events_.clear();  // a flood of distinct keys must not grow memory forever
    // With a window of 60 at time 100, the event of 40 goes and that of 41 stays.
    auto& q = events_[key];
    while (!q.empty() && (q.front() <= now - window_ || q.front() > now)) q.pop_front();
    return q;
}

bool RateLimiter::allow(const std::string& key, int64_t now) {
    if (limit_ <= 0) return true;
    std::lock_guard<std::mutex> lock(mutex_);
    auto& q = live(key, now);
    if (static_cast<int>(q.size()) >= limit_) return false;
    q.push_back(now);
    return true;
}

bool RateLimiter::full(const std::string& key, int64_t now) {
    if (limit_ <= 0) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    // live() would create an entry for a key merely asked about.
    auto found = events_.find(key);
    if (found == events_.end()) return false;
    return static_cast<int>(live(key, now).size()) >= limit_;
}

void RateLimiter::record(const std::string& key, int64_t now) {
    if (limit_ <= 0) return;
    std::lock_guard<std::mutex> lock(mutex_);
    live(key, now).push_back(now);
}

void RateLimiter::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.clear();
}

}  // namespace srv

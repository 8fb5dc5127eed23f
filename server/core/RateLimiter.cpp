#include "server/core/RateLimiter.h"

namespace srv {

bool RateLimiter::allow(const std::string& key, int64_t now) {
    if (limit_ <= 0) return true;
    std::lock_guard<std::mutex> lock(mutex_);
    if (events_.size() > 100000) events_.clear();  // a flood of distinct keys must not grow memory forever
    auto& q = events_[key];
    while (!q.empty() && (q.front() <= now - window_ || q.front() > now)) q.pop_front();
    if (static_cast<int>(q.size()) >= limit_) return false;
    q.push_back(now);
    return true;
}

void RateLimiter::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.clear();
}

}  // namespace srv

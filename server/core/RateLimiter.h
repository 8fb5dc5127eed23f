#pragma once
// Counts events per key in a sliding window (account creation per source, restore attempts,
// confirmed actions per account). Times come from the caller so the test clock applies.
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace srv {

class RateLimiter {
public:
    RateLimiter(int limit, int64_t windowSeconds) : limit_(limit), window_(windowSeconds) {}

    // Records an event for key at time now when fewer than limit happened in the window; returns
    // whether it was allowed. A limit of 0 or less allows everything.
    bool allow(const std::string& key, int64_t now);
    // The two halves of allow(), for limits that count only some outcomes (failures): whether
    // key has used up its window, and recording one event for it.
    bool full(const std::string& key, int64_t now);
    void record(const std::string& key, int64_t now);
    void clear();

private:
    // The key's events still in the window (expired ones dropped); call with the mutex held.
    std::deque<int64_t>& live(const std::string& key, int64_t now);

    int limit_;
    int64_t window_;
    std::mutex mutex_;
    std::unordered_map<std::string, std::deque<int64_t>> events_;
};

}  // namespace srv

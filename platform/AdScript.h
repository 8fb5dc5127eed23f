#pragma once
// How the next desktop "ad" ends: the stand-ins play an ad for a set time of game time and then
// report it completed, skipped or failed, as the harness or a test scripted it.
#include <deque>

namespace platform {

enum class AdOutcome { COMPLETED, SKIPPED, FAILED };

class AdScript {
public:
    static AdScript& instance();
    // Outcomes queued for the next ads; when empty, ads complete.
    void pushOutcome(AdOutcome o) { queue_.push_back(o); }
    AdOutcome nextOutcome();
    void setPlaySeconds(float s) { playSeconds_ = s < 0 ? 0 : s; }
    float playSeconds() const { return playSeconds_; }
    void reset() { queue_.clear(); playSeconds_ = 2.0f; }

private:
    std::deque<AdOutcome> queue_;
    float playSeconds_ = 2.0f;
};

}  // namespace platform

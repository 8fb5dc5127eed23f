/*
 * Hands out scripted ad endings in the order they were queued, one per ad.
 */
#include "platform/AdScript.h"

namespace platform {

AdScript& AdScript::instance() {
    static AdScript s;
    return s;
}

AdOutcome AdScript::nextOutcome() {
    if (queue_.empty()) return AdOutcome::COMPLETED;
    AdOutcome o = queue_.front();
    queue_.pop_front();
    return o;
}

}  // namespace platform

/*
 * Keeps named callbacks in the order they were first added and runs them; tick works on a
 * snapshot, so a service removed by an earlier one still runs in that frame.
 */
#include "engine/core/FrameServices.h"

namespace eng {

FrameServices& FrameServices::instance() {
    static FrameServices s;
    return s;
}

void FrameServices::add(const std::string& name, TickFn fn) {
    for (auto& [n, f] : services_)
        if (n == name) {
            // The service keeps its place in the running order.
            f = std::move(fn);
            return;
        }
    services_.emplace_back(name, std::move(fn));
}

void FrameServices::remove(const std::string& name) {
    for (auto it = services_.begin(); it != services_.end(); ++it)
        if (it->first == name) {
            services_.erase(it);
            return;
        }
}

void FrameServices::tick(double dt) {
    // Copy: a service may register or remove others while it runs.
    auto copy = services_;
    for (auto& [n, f] : copy)
        if (f) f(dt);
}

}  // namespace eng

/*
 * Drives a node's opacity and height from the time elapsed since runOn, computed afresh on each
 * call, so a long frame skips ahead instead of stretching the fade.
 */
#include "state/C_TIMED_FADE.h"

#include <algorithm>
#include <memory>

float C_TIMED_FADE::total() const { return delay + std::max(fadeIn, riseTime) + hold + fadeOut; }

void C_TIMED_FADE::runOn(eng::Node* node) const {
    if (!node) return;
    node->setOpacity(0);
    // The callback outlives this call, so it works on a copy of the timings.
    const C_TIMED_FADE t = *this;
    const eng::Vec2 start = node->getPosition();
    auto elapsed = std::make_shared<double>(0.0);
    node->schedule(
        [node, t, start, elapsed](float dt) {
            *elapsed += dt;
            const double e = *elapsed - t.delay;
            // With fadeIn 0.1, riseTime 0.3, hold 1 and fadeOut 0.5 the node is opaque from 0.1 to
            // 1.3 after the delay and removed at 1.8.
            const double appear = std::max(t.fadeIn, t.riseTime);
            double op = 0;
            if (e <= 0) op = 0;
            else if (e < t.fadeIn) op = e / t.fadeIn;
            else if (e < appear + t.hold) op = 1;
            else if (e < appear + t.hold + t.fadeOut) op = 1 - (e - appear - t.hold) / t.fadeOut;
            if (t.riseBy != 0 && e > 0) {
                const double k = t.riseTime > 0 ? std::min(1.0, e / t.riseTime) : 1.0;
                node->setPosition(eng::Vec2(start.x, start.y + static_cast<float>(t.riseBy * k)));
            }
            node->setOpacity(static_cast<uint8_t>(std::clamp(op, 0.0, 1.0) * 255 + 0.5));
            if (e >= appear + t.hold + t.fadeOut) {
                // Kept alive to the end of the frame: this callback belongs to the node.
                node->retain();
                node->autorelease();
                node->removeFromParent();
            }
        },
        "timed_fade");
}

#pragma once
// Pieces many popups are built from: the invisible full-window catcher under a popup's content,
// whose release closes or answers the popup, the guide pointer the tutorial lays over a button,
// a button's release handler, and the close of a popup that may have nobody to report to.
#include <functional>
#include <string>

namespace eng { class Node; class Ref; class SkeletonNode; }
class C_Button;
class Custom_Pop;

class C_POPUP_PARTS {
public:
    // A transparent button over the whole window, lowest in `popup`; `onRelease` runs when a
    // touch ends on it (a touch that hits nothing above it).
    static C_Button* addCatcher(eng::Node* popup, std::function<void()> onRelease);
    // A see-through, silent button of the white square scaled to `scaleX` x `scaleY` (its side
    // is kClearSide), not yet placed: the catchers and blockers of the reward notices.
    static constexpr float kClearSide = 128;
    static C_Button* clearButton(float scaleX, float scaleY);
    // The looping guide pointer (time scale 2, scale 0.2), not yet placed.
    // The looping picture mark of list cells and tabs ("free", "hot" on the icon slot).
    static eng::SkeletonNode* aniIconMark(const char* attachment, const char* animation, float scale);
    static eng::SkeletonNode* guideMark();
    // `fn` runs when a touch ends on `button` (not when it is cancelled).
    static void onRelease(C_Button* button, std::function<void()> fn);
    // Reports `popup`'s result to its listener; with none the popup closes itself, since
    // nobody else would ever close it.
    static void reportOrClose(Custom_Pop* popup);
    // Minus and plus buttons that keep stepping while held: `first` runs when the touch begins
    // and, when it stepped, `repeat` runs `delay` s later and then every `interval` s under
    // `key` on `owner` until the touch ends or is cancelled.
    static void holdToRepeat(C_Button* button, eng::Node* owner, const std::string& key, std::function<bool()> first,
                             std::function<void(float)> repeat, float delay, float interval);
    // One repeated step's end: the click when it stepped, else the repeat `key` stops.
    static void repeatStepped(bool stepped, eng::Node* owner, const std::string& key);
    // The close of the older windowed popups, made to stay inside the older hub: the popup stops
    // taking touches and the back key, hides, gives the layer under it its touch back and marks
    // the stats changed (all the older hub's refresh does). It stays on the popup stack.
    static void hideInPlace(Custom_Pop* popup);
    // A child popup's answer to `self`: logged as "TagNum %d", the child closed, and its tag
    // `relayTag` reported on as `self`'s own result.
    static void closeChildAndRelay(Custom_Pop* self, eng::Ref* child, int relayTag);
    // The level-up sparks over the middle of `node`, gone when they end; none while the player
    // saves battery.
    static void levelUpSparks(eng::Node* node);
};

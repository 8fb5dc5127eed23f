#pragma once
// Pieces many popups are built from: the invisible full-window catcher under a popup's content,
// whose release closes or answers the popup, the guide pointer the tutorial lays over a button,
// a button's release handler, and the close of a popup that may have nobody to report to.
#include <functional>

namespace eng { class Node; class SkeletonNode; }
class C_Button;
class Custom_Pop;

class C_POPUP_PARTS {
public:
    // A transparent button over the whole window, lowest in `popup`; `onRelease` runs when a
    // touch ends on it (a touch that hits nothing above it).
    static C_Button* addCatcher(eng::Node* popup, std::function<void()> onRelease);
    // The looping guide pointer (time scale 2, scale 0.2), not yet placed.
    static eng::SkeletonNode* guideMark();
    // `fn` runs when a touch ends on `button` (not when it is cancelled).
    static void onRelease(C_Button* button, std::function<void()> fn);
    // Reports `popup`'s result to its listener; with none the popup closes itself, since
    // nobody else would ever close it.
    static void reportOrClose(Custom_Pop* popup);
    // The level-up sparks over the middle of `node`, gone when they end; none while the player
    // saves battery.
    static void levelUpSparks(eng::Node* node);
};

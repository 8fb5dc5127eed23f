#pragma once
// The top bar the automatic fights and the arenas share: level and experience, gold and
// diamonds, the VIP and experience boosts with their times, the enhance-roll and soul-stone
// counts and the pause button. The scene keeps the parts and keeps them current.
#include <functional>
#include <string>

namespace eng {
class Label;
class Node;
class ProgressTimer;
class Sprite;
}  // namespace eng
class C_Button;

class C_MAIN_TOP_BAR {
public:
    struct Parts {
        eng::Sprite* bar = nullptr;
        C_Button* vipButton = nullptr;
        eng::Label* vipTimeLabel = nullptr;
        C_Button* expButton = nullptr;
        eng::Label* expTimeLabel = nullptr;
        eng::Label* goldLabel = nullptr;
        eng::Sprite* goldIcon = nullptr;
        eng::Label* diaLabel = nullptr;
        eng::Sprite* diaIcon = nullptr;
        C_Button* pauseButton = nullptr;
        eng::Label* levelLabel = nullptr;
        eng::ProgressTimer* expBar = nullptr;
        eng::Label* expLabel = nullptr;
        eng::Sprite* enhanceRollIcon = nullptr;
        eng::Label* enhanceRollLabel = nullptr;
        eng::Sprite* soulStoneIcon = nullptr;
        eng::Label* soulStoneLabel = nullptr;
        // The gold amount's full x-scale (a fight may narrow a long first text once).
        float goldScaleX = 1;

        // The currencies, level and experience from the store (absent parts are passed over).
        void showValues() const;
        // Every amount and time of the bar narrowed to the room its neighbours in the bar leave
        // it: a long text would otherwise run over the next icon.
        void fitTexts() const;
        // Each boost's icon and time shown while the store has it running.
        void showBoosts() const;
        // One real second of the VIP (0) and experience (1) boosts, their seconds left in
        // `vipLeft` and `expLeft`: a running boost counts down; a time out of range ends it; a
        // boost with time left that the store has off starts. `changed` hears every start and end.
        void tickBoosts(int& vipLeft, int& expLeft, const std::function<void(int boost, bool started)>& changed) const;
    };
    // The store keeps boost end times far in the future when a boost is bought for good; a count
    // above this is treated as over.
    static constexpr int kBoostLimit = 18000000;
    struct Setup {
        int vipSecondsLeft = 0;
        int expSecondsLeft = 0;
        std::string expText;          // the experience line as first shown
        bool pauseTouchable = true;   // some fights build the pause box for a later use only
        std::function<void(const std::string& hintKey)> onBoostHint;  // a release on a boost icon
        std::function<void()> onPause;
    };

    // Builds the bar at the top of the visible area on `layer` and hands the store the icons
    // its payouts fly to.
    static Parts build(eng::Node* layer, const Setup& setup);
};

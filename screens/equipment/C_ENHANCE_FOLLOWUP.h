#pragma once
// What an item detail does with the enhancements its children ask for (tag 12 one attempt,
// 13 and 15 up to the goal): the attempt, the 1.5-s overlay, then the sound, the refreshed cell
// and values, and while the automatic-run flag is set the next attempt 1 s later, until the flag
// clears, the rolls run short or the item reaches the maximum. The equipment item detail and the
// older item detail share it; each says how its controls and values follow through Hooks.
//
// Every attempt it starts raises the item-was-enhanced flag, so the screen under the detail
// redraws the "+n" of its cells. A single attempt (12) checks the cost and the maximum first:
// the item manager spends with a floor at 0, so an attempt short of rolls would be free.
#include <functional>

class C_ITEM;
class Custom_Pop;

class C_ENHANCE_FOLLOWUP {
public:
    struct Hooks {
        // Controls off while an attempt runs, back on after it (each detail knows which).
        std::function<void(bool on)> setControls;
        // The cell's "+n" and the values after an attempt.
        std::function<void()> refresh;
        // Extra look of an attempt's end (the older detail's outcome picture).
        std::function<void(bool succeeded)> attemptShown;
    };

    void attach(Custom_Pop* host, Hooks hooks);

    // Tags 12, 13 and 15 of a child's result; false for any other tag (the detail handles it).
    // Tag 12 leaves the child open, 13 too, 15 closes it first.
    bool handleChildResult(Custom_Pop* child, int tag);

    // The end of one attempt: sound, refresh, and 1 s later the next step of a run.
    void setUpgrade();
    // The next step of an automatic run.
    void setAutoItemUpgrade();
    // The end of a run to the goal: sound, refresh, the summary popup.
    void setUpgradeAtOnceResult();

    bool lastSucceeded() const { return m_bSucceeded; }
    // The cost of the item's next attempt: "item_upgrade_dia" at row nEnhance + 1, column nLv + 1.
    static double costOf(const C_ITEM& item);

    static constexpr float kOverlaySeconds = 1.5f;
    static constexpr float kNextStepSeconds = 1.0f;

private:
    C_ITEM* item() const;
    void attempt();
    void openOverlay();
    void after(float seconds, std::function<void()> step);

    Custom_Pop* m_pHost = nullptr;
    Hooks m_hooks;
    bool m_bSucceeded = false;
};

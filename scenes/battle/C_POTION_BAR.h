#pragma once
// The six potions a battle carries into the fight: the counts are the battle's own copy of the
// store's (using one never writes a count back), with the effect values, the buttons on their
// bases with the counts, and the four buff icons with their times. The stage and the automatic
// fights place the bar differently and share the rest: the hand's use with its toast, the
// automatic use and the buff display.
#include <array>
#include <cstddef>
#include <functional>

#include "engine/core/Math.h"

namespace eng {
class Label;
class Node;
class Sprite;
}  // namespace eng
class C_Button;
class C_UNIT;

class C_POTION_BAR {
public:
    static constexpr int kKinds = 6;
    static constexpr int kBuffs = 4;

    // Where the pieces go: base k's centre and scale, buff icon j's centre, and whether the bar
    // starts hidden behind a faint glow (the stage builds it so).
    struct Layout {
        std::function<eng::Vec2(int k, const eng::Size& baseSize)> base;
        float baseScale = 1.0f;
        std::function<eng::Vec2(int j)> buffIcon;
        bool hiddenWithGlow = false;
        // A faint cover over each base, hidden (the shared bosses' bars carry one that nothing shows).
        bool hiddenCovers = false;
    };

    // The counts and effect values from the store.
    void load();
    // Builds the bar on `layer`; a release on button k calls `onRelease(k)`.
    void build(eng::Node* layer, const Layout& layout, std::function<void(int)> onRelease, C_UNIT* hero);
    // One potion of kind k to the hero: count, label, the hero's potion and the sparkle. False,
    // and nothing changes, when none is left.
    bool use(int k, C_UNIT* hero);
    // The hand's use: the kind's toast after a use, "TEXT_MAIN_113" when none is left (the count
    // then reads 0), each 160 x 30 at `at` on `layer` for 0.5 s.
    bool drinkByHand(int k, C_UNIT* hero, eng::Node* layer, const eng::Vec2& at);
    // One tick of the automatic use, in order: the HP potion when `hpAllowed` and HP is under
    // 0.8 of the maximum less its effect, the MP potion likewise, then each buff potion whose
    // buff is not running, `afterBuff` after each. False when no potion is left at all.
    bool autoUse(C_UNIT* hero, bool hpAllowed, const std::function<void()>& afterBuff);
    // The buff icons and times follow the hero's buffs; `afterEach` after each of the four.
    void refreshBuffs(C_UNIT* hero, const std::function<void()>& afterEach);
    // The potion sparkle on a button, unless battery saving is on.
    static void sparkle(C_Button* button);
    // Under `limit` by the rule of the automatic use (the factor taken in single precision).
    static bool below(double value, double max, double effect);

    bool anyLeft() const;
    int count(int k) const { return m_count[static_cast<size_t>(k)]; }
    void setCount(int k, int n) { m_count[static_cast<size_t>(k)] = n; }
    double effect(int k) const { return m_effect[static_cast<size_t>(k)]; }
    void setEffect(int k, double v) { m_effect[static_cast<size_t>(k)] = v; }
    C_Button* button(int k) const { return m_button[static_cast<size_t>(k)]; }
    eng::Label* countLabel(int k) const { return m_label[static_cast<size_t>(k)]; }
    eng::Sprite* base(int k) const { return m_base[static_cast<size_t>(k)]; }
    eng::Sprite* cover(int k) const { return m_cover[static_cast<size_t>(k)]; }
    eng::Sprite* buffIcon(int j) const { return m_buffIcon[static_cast<size_t>(j)]; }
    eng::Label* buffTime(int j) const { return m_buffTime[static_cast<size_t>(j)]; }
    // Touch on or off for the six buttons.
    void setTouch(bool on);

private:
    // The count stands this far left of and over its base's middle.
    static constexpr float kCountLift = 12;
    // The count of kind i on its label, and a buff's seconds on theirs, fitted to their room.
    void showCount(size_t i);
    void fitBuffTime(size_t i);

    std::array<int, kKinds> m_count{};
    std::array<double, kKinds> m_effect{};
    std::array<eng::Sprite*, kKinds> m_base{};
    std::array<eng::Sprite*, kKinds> m_cover{};
    std::array<C_Button*, kKinds> m_button{};
    std::array<eng::Label*, kKinds> m_label{};
    std::array<eng::Sprite*, kBuffs> m_buffIcon{};
    std::array<eng::Label*, kBuffs> m_buffTime{};
};

#pragma once
// The player's side of a fight's HUD under the battle: fifteen stat cells (combat power and
// fourteen stats) whose icons and name plates swap with a help box, the hero's HP and MP gauges
// with their numbers, and the auto button in the middle of the gauge frame with its effect and
// caption. The arenas build it; the scene decides what the auto button starts and stops.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng {
class Label;
class Node;
class ProgressTimer;
class Sprite;
}  // namespace eng
class C_Button;
class C_UNIT;

class C_ABILITY_PANEL {
public:
    static constexpr int kRows = 15;
    // A help box centred 150 under the middle would sit under a 270-high screen's edge: it is
    // kept where its text shows.
    static constexpr float kHintLowestY = 20.0f;
    enum Row { POWER, WEIGHT, ACCURACY, EVASION, ATK, MAGIC, RESISTANCE, DEATH, DIE_DEF, CRITICAL, CRITICAL_DAMAGE,
               DEF, PENETRATION, CRT_DEF, CRTDMG_DEF };

    // Builds the panel at (visible middle, origin y + 94) and the gauges at origin y + 148 on
    // `layer`; the help boxes go on `hintLayer`; a release on the auto button calls `onAuto`.
    void build(eng::Node* layer, eng::Node* hintLayer, C_UNIT* hero, std::function<void()> onAuto);
    // A touch on a row's icon (icon true) or name plate: swap the two and show the row's help.
    void touch(int row, bool icon);
    // The values from the hero (its fighting figures) and the store, the HP and MP numbers.
    void refresh(C_UNIT* hero);
    // The auto button's look for a stored auto type: 1 and 2 on with the effect, else off.
    void showAutoType(int type, bool image = true);

    // What a stat row shows: its cell's offset, icon (none for power), caption, help text and the
    // format of its built value. The automatic fights lay their own panel out from the same rows.
    struct StatRow {
        const char* name;
        float dx, dy;
        const char* icon;
        const char* caption;
        const char* hint;
        const char* format;
    };
    static const StatRow& statRow(int row);
    // The value a row shows when built (from the store) and after a refresh.
    static std::string builtValue(int row, int character);
    static std::string liveValue(int row, int character, C_UNIT* hero);

    eng::Label* value(int row) const { return m_value[static_cast<size_t>(row)]; }
    C_Button* icon(int row) const { return m_icon[static_cast<size_t>(row)]; }
    C_Button* name(int row) const { return m_name[static_cast<size_t>(row)]; }
    eng::ProgressTimer* hpBar() const { return m_hpBar; }
    eng::ProgressTimer* mpBar() const { return m_mpBar; }
    eng::Label* hpText() const { return m_hpText; }
    eng::Label* mpText() const { return m_mpText; }
    C_Button* autoButton() const { return m_autoButton; }
    eng::Node* autoEffect() const { return m_autoEffect; }
    eng::Label* autoLabel() const { return m_autoLabel; }

private:
    eng::Node* m_hintLayer = nullptr;
    std::array<C_Button*, kRows> m_icon{};
    std::array<C_Button*, kRows> m_name{};
    std::array<eng::Label*, kRows> m_value{};
    eng::ProgressTimer* m_hpBar = nullptr;
    eng::ProgressTimer* m_mpBar = nullptr;
    eng::Label* m_hpText = nullptr;
    eng::Label* m_mpText = nullptr;
    C_Button* m_autoButton = nullptr;
    eng::Node* m_autoEffect = nullptr;
    eng::Label* m_autoLabel = nullptr;
};

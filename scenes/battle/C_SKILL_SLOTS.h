#pragma once
// The four quick-bar skill slots next to the action buttons, as the stage and the town show them:
// which skills fill them, the empty and locked slots, a cast's dimmed button with its blocker and
// radial sweep, the cool-down count and its labels, and putting every slot back to ready. The
// scenes keep the slots' storage; these steps work on it through a view, so each scene keeps its
// own read-outs while the rules live here once.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class C_Button;
class C_UNIT;
namespace eng {
class Label;
class Node;
class ProgressTimer;
class Sprite;
}  // namespace eng

class C_SKILL_SLOTS {
public:
    static constexpr int kSlots = 4;
    static constexpr int kSkillKinds = 18;
    static constexpr uint8_t kCoolingOpacity = 50;

    // A scene's slot storage.
    struct View {
        std::array<int, kSlots>& ids;
        int& count;
        std::array<C_Button*, kSlots>& buttons;
        std::array<eng::Sprite*, kSlots>& icons;
        std::array<eng::ProgressTimer*, kSlots>& timers;
        std::array<eng::Label*, kSlots>& labels;
        std::array<bool, kSlots>& cooling;
        std::array<float, kSlots>& times;
    };

    // How a scene dresses its closed slots.
    struct Style {
        bool dressHiddenButton = false;  // the stage also gives the hidden button the closed picture
        uint8_t lockedButtonOpacity = 255;
    };

    // The icon frame format of a character's skills ("" for no character).
    static std::string iconFormat(int character);
    // The character's quick-bar preset into the slots in ascending skill number; the count.
    static int pick(int character, std::array<int, kSlots>& ids);
    // Slots past the count are empty; below the level of the fourth slot, slot 4 shows the lock
    // and "Lv.20" and only slots up to 3 are looked at.
    static void applyLocks(const View& v, int character, const Style& style);
    // A slot's cast on screen: label shown, cooling, the dimmed button, the blocker and the sweep
    // over `layer`; `done` runs with the sweep when it fills.
    static void startCooling(const View& v, int slot, eng::Node* layer, const std::string& frame, float scale,
                             std::function<void(int n, eng::Node* sweep)> done);
    // The sweep of slot number n (1-based) filled: the button bright, blocker and sweep gone (a
    // number past the four slots only clears its blocker and sweep).
    static void endCooling(const View& v, eng::Node* layer, int n, eng::Node* sweep);
    // The cool-down count of a frame: a slot whose time runs below 0 hides its label and takes
    // the hero's cool time again.
    static void countDown(const View& v, float dt, C_UNIT* hero);
    // Every slot ready at once: no blocker, sweep or label, the time back to the cool time, the
    // button bright (`reopen`: also shown and touchable).
    static void readyAll(const View& v, eng::Node* layer, C_UNIT* hero, bool reopen);
    // The hero's cool time of each slot's skill.
    static void readCoolTimes(const View& v, C_UNIT* hero);
    // The sweeps stand still while their layer is hidden.
    static void holdSweeps(const View& v, bool running);
    // Each label shows its slot's time with one decimal.
    static void refreshLabels(const View& v);
    // The empty-slot picture.
    static constexpr const char* kEmptyFrame = "11_battle_interaction.png";
    static constexpr const char* kLockedFrame = "11_Battle_locked.png";
};

#pragma once
// The 440 kingdom stages on their five scrolling maps (stages 1-240, 241-320, 321-400, 401-420
// and 421-440), shared by the kingdom screen and the dark-stage map: the stacked pictures, a
// button per stage at its "kingdom_map" place with its flag and "- %03d -" number, the bobbing
// marker on the stage to play next, the scroll to it, and the refresh after a clear.
// A stage below the kingdom count is cleared, the one at it is current, those above are locked.
#include <array>
#include <functional>

namespace eng { class Label; class SkeletonNode; class Sprite; namespace ui { class ScrollView; } }
class C_Button;

class C_KINGDOM_MAPS {
public:
    static constexpr int kMaps = 5;
    static constexpr int kStages = 440;
    static constexpr int kPictureHeight = 338;
    static constexpr int kBossEvery = 20;

    enum class State { CLEARED, CURRENT, LOCKED };
    // Map m's stage indices [first, end), its pictures and its boss buttons.
    struct MapInfo {
        int first, end;
        int firstPicture, pictures;
        const char* bossOn;
        const char* bossOff;
    };
    static const MapInfo& info(int m);
    // The map holding stage index i (0-based).
    static int mapOf(int i);
    static State stateOf(int i, int cleared);
    static bool isBoss(int i) { return (i + 1) % kBossEvery == 0; }
    // The button picture of stage i in a state.
    static const char* buttonFrame(int i, State s);
    // The flag: "kingdom_flag_000.png" once cleared, else one flag a twenty stages (1..22).
    static const char* flagFrame(int i, State s);
    // The vertical scroll percent that brings a button at `y` of a container `height` tall in view.
    static float scrollPercent(float y, float height);

    // `lastPicture`: the picture map 5 stacks (the dark stage reuses map 1's last, 12).
    explicit C_KINGDOM_MAPS(int lastPicture = 22) : m_nLastPicture(lastPicture) {}
    // Builds map m into `view` for the stored count; `tapped` gets a stage number.
    void build(int m, eng::ui::ScrollView* view, std::function<void(int)> tapped);
    // The textures, touch and flags for the stored count; the marker moved (or made) onto the
    // current stage and its map scrolled there. Gives the map of the current stage (-1: none).
    int refresh();

    eng::ui::ScrollView* getView(int m) const { return m_view[m]; }
    C_Button* getButton(int i) const { return m_button[i]; }
    eng::Sprite* getFlag(int i) const { return m_flag[i]; }
    eng::Label* getLabel(int i) const { return m_label[i]; }
    eng::SkeletonNode* getMarker(int m) const { return m_marker[m]; }
    eng::Sprite* getArrow(int m) const { return m_arrow[m]; }
    // The picture file of map m's k-th picture.
    const char* pictureFile(int m, int k) const;

private:
    void placeMarker(int m, int i);
    void scrollTo(int m, int i);

    int m_nLastPicture;
    std::array<eng::ui::ScrollView*, kMaps> m_view{};
    std::array<C_Button*, kStages> m_button{};
    std::array<eng::Sprite*, kStages> m_flag{};
    std::array<eng::Label*, kStages> m_label{};
    std::array<eng::SkeletonNode*, kMaps> m_marker{};
    std::array<eng::Sprite*, kMaps> m_arrow{};
};

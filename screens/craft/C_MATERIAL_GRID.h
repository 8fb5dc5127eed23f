#pragma once
// The material grid of the craft screens: five rows of five places in a list 219 high, one
// cell for each material the player holds (in material order, so a material sold out leaves
// no gap), whose detail reports to the screen that owns the grid. The live craft screen draws a
// frame in every place and lays the cells over them; the older popups show a placeholder in a
// place without a cell.
namespace eng { class Node; namespace ui { class ScrollView; } }

class C_MATERIAL_GRID {
public:
    enum class Look { FRAMED, PLACEHOLDERS };
    static constexpr int kRows = 5;
    static constexpr int kColumns = 5;
    static constexpr float kHeight = 219;

    // Rebuilds the material cells for `owner` and lays them out in `list` (emptied first).
    static void fill(eng::ui::ScrollView* list, eng::Node* owner, Look look);
};

/*
 * Rebuilds the material cells through the shared cell manager and places them row by row in the
 * caller's list. Both looks use the same cell order and differ in their spacing and in what marks
 * a place. The list is emptied on each fill, so callers can run it again after the materials
 * change.
 */
#include "screens/craft/C_MATERIAL_GRID.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Sprite.h"
#include "items/C_GROCERY_MGR.h"
#include "screens/equipment/C_Grocery_Slot.h"

namespace {
constexpr const char* kFrame = "06_inventory_inventory_suqare_02.png";
constexpr const char* kPlaceholder = "item_line_e.png";

// Rows count down from the top of the list while y grows upwards. With a 40 by 40 frame, row 1,
// column 2 lies at x = 15 + 84 + 10.5 = 109.5 and y = 219 - 62 = 157.
eng::Vec2 framedPlace(int r, int c, const eng::Size& s) {
    return eng::Vec2(15 + (s.width + 2) * c + 10.5f, C_MATERIAL_GRID::kHeight - ((s.height + 2) * r + s.height / 2));
}
// The column step is a fixed 43, so cells and placeholders of different widths still line up;
// column 2 is at x = 114.
eng::Vec2 windowPlace(int r, int c, const eng::Size& s) {
    return eng::Vec2(28 + 43.0f * c, C_MATERIAL_GRID::kHeight - ((s.height + 2) * r + s.height / 2));
}
}  // namespace

void C_MATERIAL_GRID::fill(eng::ui::ScrollView* list, eng::Node* owner, Look look) {
    C_GROCERY_MGR* cells = C_GROCERY_MGR::init();
    // Runs before the null check, so the cells are reloaded for the owner even when there is no
    // list to show them.
    cells->loadSlotAll(owner);
    if (!list) return;
    cells->setGroceryScrollView(list);
    list->setInnerContainerSize(eng::Size(list->getContentSize().width, kHeight));
    list->removeAllChildrenWithCleanup(true);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            // Row 2, column 3 asks for cell 13; a null result marks a place without a material.
            C_Grocery_Slot* cell = cells->getSlot(kColumns * r + c);
            if (cell) cell->setPopupType(0);
            if (look == Look::FRAMED) {
                eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName(kFrame);
                frame->setOpacity(100);
                const eng::Vec2 at = framedPlace(r, c, frame->getContentSize());
                frame->setPosition(at);
                // The frame goes in before the cell, which shares its position and has to lie on
                // top.
                list->addChild(frame);
                if (cell) {
                    cell->setPosition(at);
                    list->addChild(cell);
                }
                continue;
            }
            if (cell) {
                cell->setPosition(windowPlace(r, c, cell->getSlot()->getContentSize()));
                list->addChild(cell);
                continue;
            }
            eng::Sprite* empty = eng::Sprite::createWithSpriteFrameName(kPlaceholder);
            empty->setOpacity(100);
            empty->setPosition(windowPlace(r, c, empty->getContentSize()));
            list->addChild(empty);
        }
}

#pragma once
// Where the cells find the picture of a record: an item's icon in its part's table (the hero's
// column), a rune's in "stone", a material's in "grocery". Every item, rune and material cell
// reads its icon through here.
#include <string>

class C_ITEM;
class C_STONE;

class C_ITEM_ICON {
public:
    // The table of an item part: "weapon" .. "necklaces" for 0..7, "grocery" for 8 and 9, ""
    // for any other part.
    static const char* tableOf(int part);
    // The icon frame of an item: its part table at row nNum, column 14 + hero. An item of no
    // known part logs "Item data is crash!!!" and has none ("").
    static std::string itemFrame(const C_ITEM& item);
    // "stone" at row type + 5 x grade, column 6.
    static std::string runeFrame(const C_STONE& rune);
    // "grocery" at row = the material kind, column 12.
    static std::string materialFrame(int kind);
};

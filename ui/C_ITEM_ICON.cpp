/*
 * Turns an item, rune or material into a table name, row and column, and reads the icon's frame
 * name from the game data through one shared lookup.
 */
#include "ui/C_ITEM_ICON.h"

#include "engine/core/Log.h"
#include "items/C_ITEM.h"
#include "items/C_STONE.h"
#include "state/C_DATA_MANAGER.h"

namespace {
std::string cell(const std::string& table, int row, int column) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    return dm ? dm->getXmlGameData(table, row, column) : "";
}
}  // namespace

const char* C_ITEM_ICON::tableOf(int part) {
    if (part == 8 || part == 9) return "grocery";
    return ITEM::partTable(part);
}

std::string C_ITEM_ICON::itemFrame(const C_ITEM& item) {
    const std::string table = tableOf(item.eType);
    if (table.empty()) {
        eng::log("Item data is crash!!!");
        return {};
    }
    return cell(table, item.nNum, item.nCharacterType + 14);
}

// Each grade is a block of five types: type 2 at grade 3 reads row 2 + 3 * 5 = 17.
std::string C_ITEM_ICON::runeFrame(const C_STONE& rune) { return cell("stone", rune.eType + rune.eGrade * 5, 6); }

std::string C_ITEM_ICON::materialFrame(int kind) { return cell("grocery", kind, 12); }

/*
 * Fills in PopupClearResult's virtual methods with values read from C_DATA_MANAGER at each call,
 * so this class keeps no state. The store's boss week number, counted from 0, picks the table, its
 * difficulty row and the texts, so it must still name the dungeon just played when the screen is
 * built.
 */
#include "screens/stages/PopupClearWeekDungeon.h"

#include <algorithm>
#include <cstdio>

#include "core/C_TEXT_FORMAT.h"
#include "state/C_DATA_MANAGER.h"

PopupClearWeekDungeon* PopupClearWeekDungeon::create() { return eng::createWithInit<PopupClearWeekDungeon>(); }

bool PopupClearWeekDungeon::onInit() {
    PopupClearResult::onInit();
    setName("PopupClearWeekDungeon");
    return true;
}

std::string PopupClearWeekDungeon::materialTable() const {
    char table[64];
    // Table names count from 01, so boss week number 0 reads the table ending in _01.
    std::snprintf(table, sizeof table, "thorn_wick_stage_weekdungeon_%02d", C_DATA_MANAGER::init()->getBossWeekNum() + 1);
    return table;
}

int PopupClearWeekDungeon::materialRow() const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    return dm->getBossWeekDifficulty(dm->getBossWeekNum());
}

int PopupClearWeekDungeon::clearSeconds() const { return C_DATA_MANAGER::init()->getWeekDungeonClearTimeNow(); }
int PopupClearWeekDungeon::comboShown() const { return C_DATA_MANAGER::init()->getWeekDungeonClearComboNow(); }

// The difficulty played, the dragon fought and the call to the next difficulty, in the player's
// language.
std::string PopupClearWeekDungeon::missionText(int k) const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Held to 0..4 so that the title keys stay within 01 to 05: a stored 7 becomes 4 and asks for
    // the 05 title.
    const int dungeon = std::clamp(dm->getBossWeekNum(), 0, 4);
    if (k == 0) return C_TEXT_FORMAT::format(dm->getTextData("TEXT_DIFFICULTY_WEEK"), {dm->getBossWeekDifficulty(dungeon)});
    if (k == 1) {
        char title[40];
        std::snprintf(title, sizeof title, "TEXT_POP_DAYDUNGEON_%02d_TITLE", dungeon + 1);
        return C_TEXT_FORMAT::format(dm->getTextData("TEXT_WEEK_CLEAR_DEFEATED"), {dm->getTextData(title)});
    }
    return dm->getTextData("TEXT_WEEK_CLEAR_NEXT");
}

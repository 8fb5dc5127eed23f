#include "screens/stages/PopupClearWeekDungeon.h"

#include <cstdio>

#include "state/C_DATA_MANAGER.h"

namespace {
// Looked up as text keys; the text table holds none of them, so they show as they are.
const char* const kMissionLines[3] = {"난이도 : 1", "암석 드래곤(자수정) 처치 완료", "다음 난이도에 도전해보세요!"};
}  // namespace

PopupClearWeekDungeon* PopupClearWeekDungeon::create() { return eng::createWithInit<PopupClearWeekDungeon>(); }

bool PopupClearWeekDungeon::onInit() {
    PopupClearResult::onInit();
    setName("PopupClearWeekDungeon");
    return true;
}

std::string PopupClearWeekDungeon::materialTable() const {
    char table[64];
    std::snprintf(table, sizeof table, "thorn_wick_stage_weekdungeon_%02d", C_DATA_MANAGER::init()->getBossWeekNum() + 1);
    return table;
}

int PopupClearWeekDungeon::materialRow() const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    return dm->getBossWeekDifficulty(dm->getBossWeekNum());
}

int PopupClearWeekDungeon::clearSeconds() const { return C_DATA_MANAGER::init()->getWeekDungeonClearTimeNow(); }
int PopupClearWeekDungeon::comboShown() const { return C_DATA_MANAGER::init()->getWeekDungeonClearComboNow(); }

std::string PopupClearWeekDungeon::missionText(int k) const {
    return C_DATA_MANAGER::init()->getTextData(kMissionLines[k]);
}

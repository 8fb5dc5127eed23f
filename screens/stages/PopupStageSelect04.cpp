/*
 * Gives the shared area screen four cards, types 17 to 20, with images numbered from 1 and no
 * dividers or locks.
 */
#include "screens/stages/PopupStageSelect04.h"

const PopupStageSelect::Settings PopupStageSelect04::kSettings = {17, 4, 1, "WORLD_MAP_NAME_04", false, 480, 0, false, 1, 0};

PopupStageSelect04* PopupStageSelect04::create() { return eng::createWithInit<PopupStageSelect04>(); }

bool PopupStageSelect04::onInit() {
    PopupStageSelect::onInit();
    setName("PopupStageSelect04");
    return true;
}

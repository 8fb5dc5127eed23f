/*
 * Gives the shared area screen six cards from type 7, their images also numbered from 7, under
 * unlock rule 2.
 */
#include "screens/stages/PopupStageSelect02.h"

const PopupStageSelect::Settings PopupStageSelect02::kSettings = {7, 6, 7, "WORLD_MAP_NAME_02", true, 720, 2, false, 2, 1};

PopupStageSelect02* PopupStageSelect02::create() { return eng::createWithInit<PopupStageSelect02>(); }

bool PopupStageSelect02::onInit() {
    PopupStageSelect::onInit();
    setName("PopupStageSelect02");
    return true;
}

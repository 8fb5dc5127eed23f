/*
 * Gives the shared area screen four cards from type 13, whose images start again at 1, with no
 * unlock rule.
 */
#include "screens/stages/PopupStageSelect03.h"

const PopupStageSelect::Settings PopupStageSelect03::kSettings = {13, 4, 1, "WORLD_MAP_NAME_03", false, 480, 0, false, 1, 0};

PopupStageSelect03* PopupStageSelect03::create() { return eng::createWithInit<PopupStageSelect03>(); }

bool PopupStageSelect03::onInit() {
    PopupStageSelect::onInit();
    setName("PopupStageSelect03");
    return true;
}

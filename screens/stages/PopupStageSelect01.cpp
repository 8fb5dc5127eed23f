/*
 * Gives the shared area screen six cards from type 1, with unlock rule 1 and the guide parts on.
 */
#include "screens/stages/PopupStageSelect01.h"

const PopupStageSelect::Settings PopupStageSelect01::kSettings = {1, 6, 1, "WORLD_MAP_NAME_01", true, 720, 1, true, 1, 0};

PopupStageSelect01* PopupStageSelect01::create() { return eng::createWithInit<PopupStageSelect01>(); }

bool PopupStageSelect01::onInit() {
    PopupStageSelect::onInit();
    setName("PopupStageSelect01");
    return true;
}

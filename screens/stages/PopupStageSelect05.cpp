/*
 * Gives the shared area screen the single card of type 21, in a row whose content is still 480
 * wide.
 */
#include "screens/stages/PopupStageSelect05.h"

const PopupStageSelect::Settings PopupStageSelect05::kSettings = {21, 1, 1, "WORLD_MAP_NAME_05", false, 480, 0, false, 1, 0};

PopupStageSelect05* PopupStageSelect05::create() { return eng::createWithInit<PopupStageSelect05>(); }

bool PopupStageSelect05::onInit() {
    PopupStageSelect::onInit();
    setName("PopupStageSelect05");
    return true;
}

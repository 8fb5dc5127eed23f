/*
 * Gives the shared area screen one card of type 22; its settings differ from the fifth map's in
 * type and title only.
 */
#include "screens/stages/PopupStageSelect06.h"

const PopupStageSelect::Settings PopupStageSelect06::kSettings = {22, 1, 1, "WORLD_MAP_NAME_06", false, 480, 0, false, 1, 0};

PopupStageSelect06* PopupStageSelect06::create() { return eng::createWithInit<PopupStageSelect06>(); }

bool PopupStageSelect06::onInit() {
    PopupStageSelect::onInit();
    setName("PopupStageSelect06");
    return true;
}

#include "scenes/hub/MainScene.h"

#include "state/C_DATA_MANAGER.h"

void MainScene::viewPopup(int, int, bool) { C_DATA_MANAGER::init()->setStatChange(true); }

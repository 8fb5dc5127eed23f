#include "battle/effects/C_GOODS_03.h"

#include <cstdio>

#include "core/C_SOUND_MGR.h"
#include "state/C_DATA_MANAGER.h"

void C_GOODS_03::setUpgradeStone(double count, eng::Vec2 pos) {
    m_nCount = static_cast<int>(count);
    dropBox("upgrade_stone.png", 0.5f, pos);
}

int C_GOODS_03::update1(float dt) { return updateBox(dt); }

void C_GOODS_03::setEffect() {
    burst();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    char text[256];
    std::snprintf(text, sizeof text, "%s : %d", dm ? dm->getTextData("TEXT_UPGRADE_STONE").c_str() : "", m_nCount);
    toast("upgrade_stone.png", text, eng::Color3B(255, 255, 255));
    C_SOUND_MGR::getInstance()->playEffect("sounds/getitem.mp3");
}

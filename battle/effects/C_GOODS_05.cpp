/*
 * Drops a material box and, once it is collected, looks up the material's icon and name by the
 * number kept at the drop. The feedback reads only these stored values, so setGrocery must come
 * first.
 */
#include "battle/effects/C_GOODS_05.h"

#include <cstdio>

#include "battle/units/C_BLOW_ROLLS.h"
#include "core/C_SOUND_MGR.h"
#include "state/C_DATA_MANAGER.h"

void C_GOODS_05::setGrocery(int num, double count, eng::Vec2 pos) {
    m_nGroceryNum = num;
    m_nCount = C_BLOW_ROLLS::whole(count);
    m_strNameKey = "TEXT_GROCERY_01_%02d";
    dropBox("11_battle_materialbox.png", 0.75f, pos);
}

int C_GOODS_05::update1(float dt) { return updateBox(dt); }

void C_GOODS_05::setEffect() {
    burst();
    // Without the data manager the toast is skipped, but the burst and the sound still happen.
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) {
        const std::string icon = dm->getXmlGameData("grocery", m_nGroceryNum, 12);
        char key[64];
        std::snprintf(key, sizeof key, "TEXT_GROCERY_01_%02d", m_nGroceryNum);
        char text[256];
        std::snprintf(text, sizeof text, "%s : %d", dm->getTextData(key).c_str(), m_nCount);
        toast(icon, text, eng::Color3B(255, 255, 255));
    }
    C_SOUND_MGR::getInstance()->playEffect("sounds/getitem.mp3");
}

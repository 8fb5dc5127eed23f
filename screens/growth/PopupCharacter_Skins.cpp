// The character screen's skins tab: three skin cells per hero, made through the skin manager so
// one press can move the worn mark across them.
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "screens/growth/C_SKIN_MGR.h"
#include "screens/growth/PopupCharacter.h"

namespace {
constexpr float kSkinArea = 180;  // the skins tab's inner height
}

void PopupCharacter::setCharacterSkin01() { buildSkinTab(0); }
void PopupCharacter::setCharacterSkin02() { buildSkinTab(1); }

void PopupCharacter::buildSkinTab(int hero) {
    eng::ui::ScrollView* view = tabScroll[hero][2];
    view->setInnerContainerSize(eng::Size(view->getContentSize().width, kSkinArea));
    C_SKIN_MGR* skins = C_SKIN_MGR::init();
    for (int i = 0; i < kSkins; ++i) {
        C_Skin_Warrior_Slot* cell = hero == 0 ? skins->createWarriorSlot() : skins->createArcherSlot();
        if (!cell) continue;
        cell->setLayer(this);
        cell->setSlot(i);
        cell->setScale(1.75f);
        const eng::Size s = cell->getSlot()->getContentSize();
        cell->setPosition(s.width + 2 + (2 * s.width - 4) * i, kSkinArea - (s.height - 6));
        cell->setName(eng::stringFormat("skin_cell_%d", i));
        view->addChild(cell);
        skinCell[hero][i] = cell;
    }
}

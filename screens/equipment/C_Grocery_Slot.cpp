#include "screens/equipment/C_Grocery_Slot.h"

#include "engine/ui/ImageView.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

C_Grocery_Slot* C_Grocery_Slot::create() { return eng::createWithInit<C_Grocery_Slot>(); }

bool C_Grocery_Slot::init() { return eng::ui::Layout::init(); }

void C_Grocery_Slot::setSlot(int material) {
    m_nMaterial = material;
    m_pFrame = eng::ui::ImageView::create("06_inventory_inventory_suqare_02.png", eng::ui::TextureResType::PLIST);
    if (!m_pFrame) return;
    addChild(m_pFrame);
    C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance();
    if (!d) return;
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(d->getXmlGameData("grocery", material, 12));
    const eng::Size s = m_pFrame->getContentSize();
    icon->setPosition(s.width / 2, s.height / 2);
    m_pFrame->addChild(icon);
}

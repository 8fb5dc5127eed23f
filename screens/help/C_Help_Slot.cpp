#include "screens/help/C_Help_Slot.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

C_Help_Slot* C_Help_Slot::create() { return eng::createWithInit<C_Help_Slot>(); }

void C_Help_Slot::setSlot(int row) {
    m_nRow = row;
    m_pImage = eng::ui::ImageView::create("popup_back_c.png", eng::ui::TextureResType::PLIST);
    addChild(m_pImage);
    const eng::Size s = m_pImage->getContentSize();
    m_pImage->setPosition(eng::Vec2(s.width / 2, s.height / 2));
    const int topic = std::atoi(C_DATA_MANAGER::init()->getXmlGameData("help_text", row, 4));
    m_pTitle = addLabel(m_pImage, text(eng::stringFormat("TEXT_HELP_TITLE_%d", topic)), 3,
                        {s.width / 2 - 58, s.height / 2 + 11});
    m_pTitle->setAnchorPoint({0, 0.5f});
    m_pDesc = addLabel(m_pImage, text(eng::stringFormat("TEXT_HELP_DESC_%d", topic)), 2,
                       {s.width / 2 - 58, s.height / 2 + 5}, {206, 201, 179}, false);
    m_pDesc->setAnchorPoint({0, 1});
}

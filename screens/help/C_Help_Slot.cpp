/*
 * Turns one row of the help table into a visible strip. setSlot does all the building: the
 * background is created first, and the picture, title and description become its children, placed
 * from its size. The owner reaches that background through getSlot to position the whole row. Each
 * call adds another background, so a cell is meant to be filled once.
 */
#include "screens/help/C_Help_Slot.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "state/C_DATA_MANAGER.h"
#include "state/NAMEINFO.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

C_Help_Slot* C_Help_Slot::create() { return eng::createWithInit<C_Help_Slot>(); }

void C_Help_Slot::setSlot(int row) {
    m_nRow = row;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_pImage = eng::ui::ImageView::create("popup_back_c.png", eng::ui::TextureResType::PLIST);
    addChild(m_pImage);
    const eng::Size s = m_pImage->getContentSize();
    m_pImage->setPosition(eng::Vec2(s.width / 2, s.height / 2));

    // An empty picture cell names no frame: it shows as "default" does.
    const char* picture = dm->getXmlGameData("help_text", row, 2);
    m_strPicture = picture && *picture ? picture : "default";
    // The name "default" is kept for getPictureName, but the picture drawn for it is blank.png.
    m_pPicture = addButton(m_pImage, m_strPicture == "default" ? "blank.png" : m_strPicture, {23, s.height / 2}, [] {});
    if (m_pPicture) {
        m_pPicture->setName("picture");
        m_pPicture->setScale(static_cast<float>(dm->getXmlGameDouble("help_text", row, 3)));
        m_pPicture->setTouchEnabled(false);
    }

    // The texts follow the topic number in column 4, not the row: topic 7 reads TEXT_HELP_TITLE_7
    // and TEXT_HELP_DESC_7.
    const int topic = std::atoi(dm->getXmlGameData("help_text", row, 4));
    m_pTitle = addLabel(m_pImage, text(eng::stringFormat("TEXT_HELP_TITLE_%d", topic)), 3,
                        {s.width / 2 - 58, s.height / 2 + 11});
    m_pTitle->setName("title");
    m_pTitle->setAnchorPoint({0, 0.5f});
    m_pDesc = addLabel(m_pImage, text(eng::stringFormat("TEXT_HELP_DESC_%d", topic)), 2,
                       {s.width / 2 - 58, s.height / 2 + 5}, {206, 201, 179}, false);
    m_pDesc->setName("description");
    // Anchored at its top left corner, so longer text grows downward and leaves the title's place
    // alone.
    m_pDesc->setAnchorPoint({0, 1});
    switch (dm->getLangType()) {
        case NAMEINFO::E_LANGUAGE_KOREAN:
            m_pTitle->setScaleX(0.9f);
            m_pDesc->setScaleX(0.9f);
            break;
        case NAMEINFO::E_LANGUAGE_ENGLISH: m_pDesc->setScaleX(0.75f); break;
        default: break;
    }
}

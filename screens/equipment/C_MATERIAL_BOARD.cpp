/*
 * Builds the panel for one material out of sprites, labels and buttons, and keeps pointers to the
 * parts that popups change or connect later. build must come first: it creates the price label
 * that setPrice writes to and the buttons that the getters return. Texts and stock come from
 * C_DATA_MANAGER, while shared label, bar and button styles come from C_ITEM_PANEL. The parts hang
 * under the board node, so the kept pointers are useful just as long as that node lives.
 */
#include "screens/equipment/C_MATERIAL_BOARD.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_ITEM_ICON.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
}  // namespace

// atof reads the number at the start of the text and gives 0 when there is none, so a cell without
// a number means a price of 0.
double C_MATERIAL_BOARD::unitPrice(int material) { return std::atof(sdm()->getXmlGameData("grocery", material, 11)); }

// Positions are in the board's own 220 by 220 space, where x 110 is the middle. Call it once per
// object: a second call adds another board and points the members at the new parts.
void C_MATERIAL_BOARD::build(eng::Node* parent, const eng::Vec2& at, int material, const std::string& title) {
    C_DATA_MANAGER* dm = sdm();
    m_pBoard = eng::Scale9Sprite::createWithSpriteFrameName("04_character__stat_box_gray.png");
    m_pBoard->setContentSize(eng::Size(220, 220));
    m_pBoard->setPosition(at);
    m_pBoard->setName("material_board");
    parent->addChild(m_pBoard);
    eng::Scale9Sprite* inner = eng::Scale9Sprite::createWithSpriteFrameName("04_character__stat_box_00_100.png");
    inner->setContentSize(eng::Size(214, 170));
    inner->setPosition(110, 117);
    m_pBoard->addChild(inner);
    eng::Sprite* band = eng::Sprite::createWithSpriteFrameName("04_character_stat_level.png");
    band->setPosition(110, 120);
    band->setOpacity(50);
    band->setScaleX(2);
    m_pBoard->addChild(band);

    m_pTitle = C_ITEM_PANEL::label(title, 3, eng::Color3B(220, 220, 220));
    m_pTitle->setPosition(110, 208);
    m_pBoard->addChild(m_pTitle);
    m_pCross = C_Button::create("12_map_exit.png", "", "", eng::ui::TextureResType::PLIST);
    m_pCross->setScale(0.8f);
    m_pCross->setPosition(208, 209);
    m_pCross->setName("material_cross");
    m_pBoard->addChild(m_pCross);

    eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName("06_inventory_inventory_suqare_02.png");
    frame->setScale(1.25f);
    frame->setPosition(110, 160);
    m_pBoard->addChild(frame);
    // Icon and stock are children of the frame and are placed in its unscaled size. They also take
    // on its scale, so their 0.8 times 1.25 comes out at 1.0 on the board.
    const eng::Size f = frame->getContentSize();
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(C_ITEM_ICON::materialFrame(material));
    icon->setScale(0.8f);
    icon->setPosition(f.width / 2, f.height / 2);
    frame->addChild(icon);
    // The stock is read once, so the label does not follow later changes. A stock of 25 reads "x
    // 25".
    m_pStock = eng::Label::createWithBMFont("fonts/font.fnt", eng::stringFormat("x %.0f", dm->getGroceryValue(material)));
    m_pStock->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pStock->setScale(0.8f);
    m_pStock->setPosition(f.width / 2, f.height / 2 - 13);
    frame->addChild(m_pStock);

    const std::pair<const char*, float> headings[2] = {{"TEXT_CRAFT_16", 60}, {"TEXT_CRAFT_17", 160}};
    for (const auto& [key, x] : headings) {
        eng::Label* h = C_ITEM_PANEL::label(dm->getTextData(key), 2, eng::Color3B(255, 255, 255));
        h->setPosition(x, 110);
        m_pBoard->addChild(h);
    }
    // The keys carry the material number: material 3 uses "TEXT_GROCERY_DESC_3" and
    // "TEXT_GROCERY_DESC2_3". The x values match those of the headings, which keeps each text
    // under its own heading.
    const std::pair<std::string, float> descriptions[2] = {
        {eng::stringFormat("TEXT_GROCERY_DESC_%d", material), 60}, {eng::stringFormat("TEXT_GROCERY_DESC2_%d", material), 160}};
    for (const auto& [key, x] : descriptions) {
        eng::Label* d = C_ITEM_PANEL::label(dm->getTextData(key), 1, eng::Color3B(216, 211, 189));
        d->setAlignment(eng::TextHAlignment::CENTER);
        // Anchored at the top, so a longer description grows downwards and does not run up into
        // the heading.
        d->setAnchorPoint(eng::Vec2(0.5f, 1));
        d->setPosition(x, 103);
        m_pBoard->addChild(d);
    }

    C_ITEM_PANEL::BarLook price;
    price.captionKey = "TEXT_CRAFT_18";
    // The label returned here is the one setPrice changes; until a popup calls that, the bar keeps
    // the text cashBar gave it.
    m_pPrice = C_ITEM_PANEL::cashBar(m_pBoard, eng::Vec2(178, 40), price);

    // No handler is attached to the buttons or the cross here, so a popup has to connect them
    // through the getters. The two buttons stand 35 to either side of the middle.
    m_pLeft = C_ITEM_PANEL::captioned("06_inventory_btn_sell.png", "TEXT_POP_ITEM_5");
    m_pLeft->setPosition(75, 17);
    m_pLeft->setName("material_sell");
    m_pBoard->addChild(m_pLeft);
    m_pRight = C_ITEM_PANEL::captioned("06_inventory_btn_upgrade.png", "TEXT_POP_ITEM_8");
    m_pRight->setPosition(145, 17);
    m_pRight->setName("material_close");
    m_pBoard->addChild(m_pRight);
    dm->setPopupAnimation(m_pBoard);
}

void C_MATERIAL_BOARD::setPrice(const std::string& text) {
    // Before build there is no label, and the text is dropped, not kept for later.
    if (m_pPrice) m_pPrice->setString(text);
}

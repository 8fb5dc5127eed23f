/*
 * Supplies what a world map screen needs around its map: background, title row, top bar, the
 * opening of an area and the way back to the lobby. Areas open as popups over this one and report
 * back through popCallback_Ok, which closes them.
 */
#include "screens/stages/C_WORLD_MAP_FRAME.h"

#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "engine/visuals/TextureCache.h"
#include "screens/stages/C_STAGE_PARTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"

using namespace C_STAGE_PARTS;

eng::Sprite* C_WORLD_MAP_FRAME::addBackground(eng::Node* parent) {
    const eng::Size win = winSize();
    eng::Sprite* bg = eng::Sprite::create(kBackground);
    bg->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    bg->setPosition(win.width / 2, win.height / 2);
    bg->setScale(2.45f);
    parent->addChild(bg);
    return bg;
}

void C_WORLD_MAP_FRAME::addFrame() {
    addTopRow(this, text("TEXT_WORLD_MAP"), 3, 3, [this] { close(); });
    m_bar.build(this);
}

void C_WORLD_MAP_FRAME::openMap(int i) {
    // The index counts from 0 and is stored before the popup is created; the popup ids must follow
    // one another, so 2 opens POPUP_STAGE_SELECT_01 + 2.
    C_DATA_MANAGER::init()->setSelectMapNum(i);
    if (Custom_Pop* area = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_STAGE_SELECT_01 + i))
        area->showPopup(this);
}

void C_WORLD_MAP_FRAME::close() {
    C_POPUP_MGR* popups = C_POPUP_MGR::init();
    // Fetched before the deletion, after which no member of this popup may be used.
    eng::Node* lobby = popups->getLobbyLayer();
    popups->deletePopup(this);
    if (lobby) lobby->setVisible(true);
}

void C_WORLD_MAP_FRAME::draw(eng::DrawContext&) {
    // Skips the refresh while the bar has no gold label to write to.
    if (m_bar.goldLabel) m_bar.refresh();
}

void C_WORLD_MAP_FRAME::onExit() {
    eng::TextureCache::getInstance()->removeTextureForKey(kBackground);
    eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName(kBackground);
    Custom_Pop::onExit();
}

void C_WORLD_MAP_FRAME::setTutorial1() {
    openTutorialOnce(7, this, [this](eng::Ref* sender) { popCallback_Ok(sender); });
}

void C_WORLD_MAP_FRAME::popCallback_Ok(eng::Ref* sender) { closeChild(sender); }

void C_WORLD_MAP_FRAME::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

/*
 * Shows a box with a code field and a restore button, and hands a code of the right length to the
 * server client. The field and the button work through m_strCode: editBoxReturn stores the text
 * when editing ends, and restore checks and sends what is stored, not what the field shows. Both
 * refuse a wrong length with the same message.
 */
#include "screens/system/PopupBackup.h"

#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/system/C_CODE_FIELD.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr size_t kCodeBytes = 10;
}

PopupBackup* PopupBackup::create() { return eng::createWithInit<PopupBackup>(); }

bool PopupBackup::onInit() {
    setName("PopupBackup");
    // The typed text is a backup code.
    setSecretText(true);
    C_SERVER_DATA_MANAGER::init();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size win = winSize();
    m_pBox = addSprite(this, "00_box_L.png", {win.width / 2, win.height / 2});
    m_pBox->setName("backup_box");
    const eng::Size b = m_pBox->getContentSize();
    addLabel(m_pBox, text("TEXT_MAIN_187"), 4, {b.width / 2, b.height - 50}, {166, 161, 139});
    if (C_Button* close = addButton(m_pBox, "12_map_exit.png", {b.width - 32, b.height - 31}, [this] { closeSelf(); }))
        close->setName("close_button");
    m_pButton = addButton(m_pBox, "box_select_orange_L.png", {b.width / 2, b.height / 2 - 60}, [this] { restore(); }, 200);
    if (m_pButton) {
        m_pButton->setName("restore_button");
        addCaption(m_pButton, text("TEXT_MAIN_188"), 3);
    }
    // The block as it stands when the box opens; it is not counted down here.
    std::string block;
    // Type 2 is a block with time left and type 3 one with a fixed text; other types leave the
    // line empty.
    if (dm->getBlockType() == 2)
        block = C_TEXT_FORMAT::format(text("TEXT_MAIN_156"), {C_STATIC_CLASS::getInstance()->intToTimeFormat2(
                                                                 static_cast<int>(dm->getGameBlockTime()))});
    else if (dm->getBlockType() == 3)
        block = text("TEXT_MAIN_159");
    m_pBlockLine = addLabel(m_pBox, block, 3, {b.width / 2, b.height / 2 + 14}, {230, 230, 230});
    m_pBlockLine->setName("block_line");
    m_pBlockLine->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    addLabel(m_pBox, text("TEXT_MAIN_218"), 2, {b.width / 2, b.height / 2 - 28}, {0, 168, 255});
    m_pEditBox = C_CODE_FIELD::create(this, eng::ui::EditBox::KeyboardReturnType::DONE, "     ID:");
    m_pEditBox->setName("code_field");
    m_pEditBox->setPosition(eng::Vec2(b.width / 2, b.height / 2 - 5));
    m_pBox->addChild(m_pEditBox, 2);
    dm->setPopupAnimation(static_cast<eng::Node*>(m_pBox));
    return true;
}

// Leaves the box open, so the code can be typed again.
void PopupBackup::refuse() { centreBox(this, text("TEXT_MAIN_186"), 7, 1.5f); }


void PopupBackup::editBoxReturn(eng::ui::EditBox* box) {
    const std::string typed = box ? box->getText() : "";
    // Only the lower bound is checked here. The field limits characters, not bytes, so ten
    // characters of three bytes each are stored as 30 bytes and refused later by restore.
    if (longerThan(typed, kCodeBytes - 1)) {
        m_strCode = typed;
        return;
    }
    refuse();
}

void PopupBackup::restore() {
    // With nothing entered the size is 0, so the button refuses that as well.
    if (m_strCode.size() != kCodeBytes) {
        refuse();
        return;
    }
    // The request is given the title scene's layer, not this box, because the box closes right
    // after.
    C_SERVER_DATA_MANAGER::init()->onPostUserDataBackup(C_DATA_MANAGER::init()->getMainLoadingSceneLayer(), m_strCode);
    closeSelf();
}

/*
 * Shows one notice as a mail row and opens its full text in a message box. The short text must be
 * set before setSlot, which copies it into the row, while the long text, the date and the layer
 * are read when the box opens.
 */
#include "screens/mail/C_Notice_Slot.h"

#include "engine/ui/Text.h"
#include "engine/visuals/Sprite.h"
#include "screens/mail/C_MAIL_ROW.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_PLAIN_POP.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/PopupOk.h"

C_Notice_Slot* C_Notice_Slot::create() { return eng::createWithInit<C_Notice_Slot>(); }

void C_Notice_Slot::setSlot(int index) {
    m_nIndex = index;
    setName("notice_slot");
    m_row = C_MAIL_ROW::build(
        this, {"option_btn_credit.png", 0.5f, "[ThornWick]", m_strShortDesc, "TEXT_POP_POST_62", "04.skill_upgrade.png", 130,
               "TEXT_POP_POST_63"},
        [this] { openNotice(); });
}

Custom_Pop* C_Notice_Slot::openNotice() {
    C_POPUP_MGR* mgr = C_POPUP_MGR::init();
    auto* box = dynamic_cast<PopupOk*>(mgr->createPopup(C_POPUP_MGR::POPUP_OK, nullptr,
                                                       eng::Sprite::createWithSpriteFrameName("04_character_box_00.png")));
    // The cast also gives null when no popup was made, so one test covers both cases.
    if (!box) return nullptr;
    // The owner's result handler closes the box.
    auto* owner = dynamic_cast<C_PLAIN_POP*>(m_pLayer);
    box->setCallBackFunc2([owner](eng::Ref* sender, int) {
        if (owner) owner->popCallback_Ok(sender);
        else if (C_POPUP_MGR* m = C_POPUP_MGR::getInstance()) m->deletePopup(static_cast<Custom_Pop*>(sender));
    });
    box->addButton("04.skill_upgrade.png", "", "", eng::ui::TextureResType::PLIST, {0, -70}, C_SCREEN_PARTS::text("TEXT_MAIN_51"), 1);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const std::string font = dm->getFontList();
    const C_FONT_SIX size = dm->getFontSize();

    box->setTitleString(C_SCREEN_PARTS::text("TEXT_POP_POST_2"));
    // The offset is added to the position the box gave the text, so it must be applied once per
    // box: here the title moves up by 10.
    if (eng::ui::Text* t = box->getTitleString()) box->setPosition_Title(t->getPosition() + eng::Vec2(0, 10));
    box->setFontName_Title(font);
    box->setFontSize_Title(static_cast<int>(size[4]));
    box->setColor_Title({166, 161, 139});

    // The long text reads from the left edge of the box, the date sits at the right.
    box->setMessageString(m_strLongDesc);
    box->setFontName_Msg(font);
    box->setFontSize_Msg(static_cast<int>(size[2]));
    box->setColor_Msg({196, 191, 169});
    if (eng::ui::Text* m = box->getMessageString()) {
        // Moving 120 to the left and anchoring at the left edge go together: the anchor makes the
        // lines start at that point instead of spreading around it.
        box->setPosition_Msg(m->getPosition() + eng::Vec2(-120, -2));
        m->setTextHorizontalAlignment(0);
        m->setAnchorPoint({0, 0.5f});
    }
    box->setMessageString1(m_strCreateTime);
    box->setFontName_Msg1(font);
    box->setFontSize_Msg1(static_cast<int>(size[2]));
    box->setColor_Msg1({200, 200, 200});
    if (eng::ui::Text* d = box->getMessageString1()) box->setPosition_Msg1(d->getPosition() + eng::Vec2(120, 8));
    // Shown last, when its texts, fonts and positions are set.
    box->showPopup(m_pLayer);
    return box;
}

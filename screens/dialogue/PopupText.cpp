/*
 * Shows one fixed text on the shared dialogue layout and changes the princess's look at each skip.
 * There are no table rows here: skip goes straight to viewAllText, which steps the look and then
 * lets the base class show the line.
 */
#include "screens/dialogue/PopupText.h"

#include "engine/core/Log.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Label.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

const char* const PopupText::kTestText =
    "테스트 글자 입니다. 문자출력을 진행중입니다.\n어디까지 진행되는지 한번 볼까요?\n네 어디까지 써지는지 한 번 봅시다.\n응? 여기까지?";

PopupText* PopupText::create() { return eng::createWithInit<PopupText>(); }

bool PopupText::onInit() {
    setName("PopupText");
    // Kept from opening so that onBtnClickCallbackFnc can write the same value back, whatever was
    // stored in between.
    m_nRestartStage = C_DATA_MANAGER::init()->getItemAutoRestartStage();
    const eng::Size w = winSize();
    Look look;
    look.upperAt = {w.width / 2, w.height / 2 - 140};
    look.closeFrame = "blank.png";
    look.closeAt = {270 - 20, -10};
    look.princessTitle = false;
    look.princessAt = {w.width / 2 - 100, w.height / 2 - 330};
    look.lowerAt = {w.width / 2, w.height / 2 - 150};
    look.skipScale = 1;
    look.skipInset = 20;
    look.skipTag = -1;
    look.textX = -80;
    buildLayout(look, -1, [this] { closeSelf(); });
    m_nLook = 1;
    if (m_pPrincess) {
        m_pPrincess->setAttachment("mon_01", eng::stringFormat("princess_%02d", m_nLook));
        m_pPrincess->setAnimation(0, "idle", true);
    }
    if (m_pNameLabel) m_pNameLabel->setString(text("TEXT_TUTORIAL_1"));
    // Once typed to its end the test text is gone: a later skip shows an empty line.
    m_writer.setOnLineEnd([this] {
        m_writer.clearShownText();
        m_writer.setFullText("");
    });
    m_writer.start(kTestText, kLetterInterval, kFirstLetterDelay);
    return true;
}

void PopupText::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    // One tap sends several touch events; only the release counts.
    if (type != eng::ui::TouchEventType::ENDED) return;
    C_DATA_MANAGER::init()->setItemAutoRestartStage(m_nRestartStage);
    C_DIALOGUE_BOX::onBtnClickCallbackFnc(sender, type);
}

void PopupText::popCallback_Sell(eng::Ref* sender) {
    auto* child = dynamic_cast<Custom_Pop*>(sender);
    // Tag 1 passes the answer on to this box's own opener as 14 and does not close the child here.
    if (child && child->getTagNum() == 1) {
        setTagNum(14);
        onCallBackFunc();
        return;
    }
    if (C_POPUP_MGR* mgr = C_POPUP_MGR::getInstance()) mgr->deletePopup(child);
}

void PopupText::viewAllText() {
    // Counts 1 to 12 and wraps: look 11 goes to 12, and 12 goes back to 1. The number is padded to
    // two digits, so look 3 is "princess_03".
    m_nLook = m_nLook >= kLooks ? 1 : m_nLook + 1;
    if (m_pPrincess) m_pPrincess->setAttachment("mon_01", eng::stringFormat("princess_%02d", m_nLook));
    C_DIALOGUE_BOX::viewAllText();
}

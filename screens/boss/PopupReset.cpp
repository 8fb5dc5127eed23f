/*
 * Builds the reset confirmation on the shared confirm frame: the captions and tags go into a Look,
 * buildFrame turns it into the box, and the text lines are added after that. The building is kept
 * apart from onInit so that a derived popup can reuse it under another name.
 */
#include "screens/boss/PopupReset.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

PopupReset* PopupReset::create() { return eng::createWithInit<PopupReset>(); }

bool PopupReset::onInit() {
    setName("PopupReset");
    buildResetBox();
    return true;
}

void PopupReset::buildResetBox() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    Look look;
    look.popupName = "infinity_stage";
    look.title = text("TEXT_INFINITY_STAGE_43");
    look.okCaption = text("TEXT_INFINITY_STAGE_43");
    look.cancelCaption = text("TEXT_INFINITY_STAGE_33");
    look.okTag = kOkTag;
    look.okFrame = "button_short_on_blue.png";
    look.cancelReports = false;
    buildFrame(look);
    // Without a frame there is nothing to measure or animate, so the box stays without its lines.
    if (!m_pFrame) return;
    addLine("soul_stones", C_TEXT_FORMAT::format(text("TEXT_INFINITY_STAGE_40"), {dm->getSoulStoneValueFromReset()}), 12, 3,
            {230, 230, 230});
    addLine("line_48", text("TEXT_INFINITY_STAGE_48"), -10, 3, {166, 161, 139});
    addLine("line_49", text("TEXT_INFINITY_STAGE_49"), -34, 2, {0, 168, 255});
    const eng::Size f = m_pFrame->getContentSize();
    // This offset follows the frame's height, unlike the fixed ones above: a frame 200 high gives
    // -103.
    addLine("line_50", text("TEXT_INFINITY_STAGE_50"), -3 - f.height / 2, 2, {255, 187, 44});
    dm->setPopupAnimation(static_cast<eng::Node*>(m_pFrame));
}

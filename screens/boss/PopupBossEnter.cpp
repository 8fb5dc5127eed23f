/*
 * Builds the confirmation box for entering a boss stage. onInit describes the title, captions and
 * OK tag in a Look, lets the base build the frame from it, then hangs the selected boss's lines
 * and two checkboxes on that frame. The checkboxes take their first picture from the data manager,
 * and each press handler stores the flipped setting there before swapping the picture, so the box
 * keeps no copy of the state.
 */
#include "screens/boss/PopupBossEnter.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
const char* checkFrame(bool on) { return on ? "00_checkbox02.png" : "00_checkbox01.png"; }
}  // namespace

PopupBossEnter* PopupBossEnter::create() { return eng::createWithInit<PopupBossEnter>(); }

bool PopupBossEnter::onInit() {
    setName("PopupBossEnter");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int n = dm->getBossNum();
    Look look;
    look.popupName = "boss_stage";
    look.title = text("TEXT_BOSS_STAGE_54");
    look.okCaption = text("TEXT_BOSS_STAGE_55");
    look.cancelCaption = text("TEXT_BOSS_STAGE_47");
    look.okTag = kOkTag;
    buildFrame(look);
    // Every later row needs the frame as its parent, so without one the box stays empty but still
    // counts as initialised.
    if (!m_pFrame) return true;
    // The boss number counts from 0 and the texts from 1: number 4 reads TEXT_BOSS_STAGE_5 and
    // shows "BOSS STAGE 05". getBossCount below takes the zero-based number.
    const std::string name = text(eng::stringFormat("TEXT_BOSS_STAGE_%d", n + 1));
    addLine("name", eng::stringFormat("<< %s >>", name.c_str()), 15, 5, {226, 221, 199});
    addLine("number", eng::stringFormat("BOSS STAGE %02d", n + 1), 30, 3, {166, 166, 166});
    addLine("message", text("TEXT_BOSS_STAGE_56"), -15, 3, {166, 161, 139});
    addLine("entries", C_TEXT_FORMAT::format(text("TEXT_BOSS_STAGE_52"), {dm->getBossCount(n)}), -30, 2, {0, 168, 255});
    const eng::Size f = m_pFrame->getContentSize();
    const float w = f.width, y = f.height / 2 - 32.5f;
    m_pAutoRestartLabel = addLabel(m_pFrame, text("TEXT_INFINITY_STAGE_55"), 2, {w / 2 - 90, y}, {166, 161, 139});
    // Anchored at its left edge, 10 right of the checkbox's centre, so a longer text grows away
    // from the box.
    m_pAutoRestartLabel->setAnchorPoint({0, 0.5f});
    m_pAutoRestart = addButton(m_pFrame, checkFrame(dm->getIsAutoRestart_Boss()), {w / 2 - 100, y},
                               [this] { pressAutoRestart(); });
    if (m_pAutoRestart) {
        m_pAutoRestart->setName("auto_restart");
        m_pAutoRestart->setScale(0.85f);
    }
    m_pAutoNextLabel = addLabel(m_pFrame, text("TEXT_BOSS_STAGE_58"), 2, {w / 2 + 80, y}, {166, 161, 139});
    m_pAutoNextLabel->setAnchorPoint({0, 0.5f});
    m_pAutoNext = addButton(m_pFrame, checkFrame(dm->getIsAutoNext_Boss()), {w / 2 + 70, y}, [this] { pressAutoNext(); });
    if (m_pAutoNext) {
        m_pAutoNext->setName("auto_next");
        m_pAutoNext->setScale(0.85f);
    }
    dm->setPopupAnimation(static_cast<eng::Node*>(m_pFrame));
    return true;
}

void PopupBossEnter::pressAutoRestart() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The new value is worked out once and used for both the setting and the picture, so the two
    // agree.
    const bool on = !dm->getIsAutoRestart_Boss();
    dm->setIsAutoRestart_Boss(on, true);
    if (m_pAutoRestart) m_pAutoRestart->loadTextureNormal(checkFrame(on), eng::ui::TextureResType::PLIST);
}

void PopupBossEnter::pressAutoNext() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const bool on = !dm->getIsAutoNext_Boss();
    dm->setIsAutoNext_Boss(on, true);
    if (m_pAutoNext) m_pAutoNext->loadTextureNormal(checkFrame(on), eng::ui::TextureResType::PLIST);
}

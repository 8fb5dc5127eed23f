// The automatic fights' ability panel (the shared stat rows, gauges and auto button) and the
// auto button's steps through the auto modes.
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "scenes/battle/C_ABILITY_PANEL.h"
#include "scenes/battle/C_AUTO_BATTLE_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"

using namespace eng;

namespace {
using DM = C_DATA_MANAGER;
}  // namespace

void C_AUTO_BATTLE_SCENE::setHpMpBar() {
    m_panel.build(m_pUiLayer, this, m_pHero.get(), [this] {
        onAutoButton();
        controlUsed(Control::Auto, 0);
    });
    // The endless stage shows its accuracy to a tenth.
    DM* dm = DM::init();
    if (isEndless()) {
        if (Label* acc = m_panel.value(C_ABILITY_PANEL::ACCURACY))
            acc->setString(stringFormat("%.1f", dm->getACC(dm->getCharacterType())));
    }
}

void C_AUTO_BATTLE_SCENE::onStatTouch(int row, bool icon) { m_panel.touch(row, icon); }

void C_AUTO_BATTLE_SCENE::onAutoButton() {
    DM* dm = DM::init();
    const int mode = dm->getAutoType();
    const char* hint = nullptr;
    // Once the fight has its outcome the button only keeps the mode for the next fight.
    const bool fighting = m_nOutcome == 0;
    if (mode == 0) {
        dm->setAutoType(1);
        if (fighting) schedule(&C_AUTO_BATTLE_SCENE::autoPotion, 0.05f);
        hint = "TEXT_MAIN_134";
    } else if (mode == 1) {
        dm->setAutoType(2);
        if (fighting) schedule(&C_AUTO_BATTLE_SCENE::autoSkill, 1.0f);
        hint = "TEXT_MAIN_135";
    } else if (mode == 2) {
        dm->setAutoType(0);
        unschedule(&C_AUTO_BATTLE_SCENE::autoPotion);
        unschedule(&C_AUTO_BATTLE_SCENE::autoSkill);
        hint = "TEXT_MAIN_136";
    } else {
        return;
    }
    // Mode 1 to 2 keeps the button's picture: both are "on".
    m_panel.showAutoType(dm->getAutoType(), mode != 1);
    const Size w = Director::getInstance()->getWinSize();
    dm->setSimplePopup(this, Vec2(w.width / 2, w.height / 2), 200, 40, dm->getTextData(hint), 1.0f, 9, 0);
    eng::log("auto mode %d", dm->getAutoType());
}

void C_AUTO_BATTLE_SCENE::setStat() {
    m_panel.refresh(m_pHero.get());
    m_top.showBoosts();
}

/*
 * Turns a child popup's request into enhancement attempts and plays out what follows as delayed
 * steps on the host popup. The outcome is settled and kept in m_bSucceeded before the overlay
 * opens, so the delay only holds back the showing of it. An automatic run has no loop in code:
 * attempt, setUpgrade and setAutoItemUpgrade schedule or call one another until a stop condition
 * is met. The selected item is looked up again at each step instead of being kept. attach has to
 * come first, because the steps use the host without a check.
 */
#include "screens/equipment/C_ENHANCE_FOLLOWUP.h"

#include <cstdlib>

#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "items/C_ITEM_MGR.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/Custom_Pop.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
void effect(const char* file) { C_SOUND_MGR::getInstance()->playEffect(file, false, 1.0f, nullptr); }
}  // namespace

void C_ENHANCE_FOLLOWUP::attach(Custom_Pop* host, Hooks hooks) {
    m_pHost = host;
    m_hooks = std::move(hooks);
}

// Null without an item manager or a selection. attempt passes the result on unchecked, so its
// callers test it beforehand.
C_ITEM* C_ENHANCE_FOLLOWUP::item() const {
    C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
    return im ? im->getSelectItemFromNum() : nullptr;
}

double C_ENHANCE_FOLLOWUP::costOf(const C_ITEM& item) {
    // An item at nEnhance 4 and nLv 2 reads row 5, column 3. Text that doesn't start with a number
    // costs 0.
    return std::atoi(sdm()->getXmlGameData("item_upgrade_dia", item.nEnhance + 1, item.nLv + 1));
}

void C_ENHANCE_FOLLOWUP::after(float seconds, std::function<void()> step) {
    // The step belongs to the host's actions, so stopping those cancels it. Steps capture this
    // object, which must therefore outlive them.
    m_pHost->runAction(eng::Sequence::create(eng::DelayTime::create(seconds), eng::CallFunc::create(std::move(step))));
}

void C_ENHANCE_FOLLOWUP::openOverlay() { C_POPUP_OWNER::openChild(C_POPUP_MGR::POPUP_ITEM_UPGRADE_ANI, m_pHost); }

void C_ENHANCE_FOLLOWUP::attempt() {
    sdm()->setIsEnhanced(true);
    m_bSucceeded = C_ITEM_MGR::getInstance()->enhanceItem(item()) == 1;
    openOverlay();
    after(kOverlaySeconds, [this] { setUpgrade(); });
}

bool C_ENHANCE_FOLLOWUP::handleChildResult(Custom_Pop* child, int tag) {
    C_ITEM* it = item();
    if (tag < 12 || tag > 15 || tag == 14) return false;
    // With nothing selected the child is closed whichever of the three tags came, and true keeps
    // the caller from handling the tag again.
    if (!it) {
        if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(child);
        return true;
    }
    C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
    if (tag == 12) {
        // Checked here: the attempt itself spends with a floor at 0.
        if (sdm()->getEnhanceRoll() < costOf(*it)) {
            C_ITEM_PANEL::textBox(m_pHost, "TEXT_MAIN_44");
            return true;
        }
        if (it->nEnhance >= sdm()->getEnhanceSettingMaxValue()) {
            C_ITEM_PANEL::textBox(m_pHost, "TEXT_MAIN_83");
            return true;
        }
        // Only this path switches the controls off here; setAutoItemUpgrade switches them back on
        // at each of its stops.
        if (m_hooks.setControls) m_hooks.setControls(false);
        attempt();
        return true;
    }
    if (tag == 15) {
        if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(child);
    }
    sdm()->setIsEnhanced(true);
    m_bSucceeded = im->enhanceItemAtOnce(it) == 1;
    openOverlay();
    // Tag 13 ends in setUpgrade and so still passes through the automatic-run check; tag 15 ends
    // at the summary popup.
    if (tag == 13)
        after(kOverlaySeconds, [this] { setUpgrade(); });
    else
        after(kOverlaySeconds, [this] { setUpgradeAtOnceResult(); });
    return true;
}

void C_ENHANCE_FOLLOWUP::setUpgrade() {
    effect(m_bSucceeded ? "sounds/upgrade_success.mp3" : "sounds/upgrade_fail.mp3");
    if (m_hooks.refresh) m_hooks.refresh();
    if (m_hooks.attemptShown) m_hooks.attemptShown(m_bSucceeded);
    // Scheduled after a single attempt too, since the next step is also what gives the controls
    // back.
    after(kNextStepSeconds, [this] { setAutoItemUpgrade(); });
}

void C_ENHANCE_FOLLOWUP::setAutoItemUpgrade() {
    C_DATA_MANAGER* dm = sdm();
    C_ITEM* it = item();
    if (!dm->getIsAutoUpgrade() || !it) {
        // Clears everything still pending on the host, not just the steps started here.
        m_pHost->stopAllActions();
        if (m_hooks.setControls) m_hooks.setControls(true);
        return;
    }
    // The cost is read anew at every step because it depends on the current nEnhance.
    if (dm->getEnhanceRoll() < costOf(*it)) {
        if (m_hooks.setControls) m_hooks.setControls(true);
        // A flag left set would make the next single attempt continue as a run.
        dm->setIsAutoUpgrade(false);
        C_ITEM_PANEL::textBox(m_pHost, "TEXT_MAIN_44");
        return;
    }
    // With a maximum of 10, an item at 9 gets another attempt and one at 10 falls through to the
    // message.
    if (it->nEnhance < dm->getEnhanceSettingMaxValue()) {
        attempt();
        return;
    }
    if (m_hooks.setControls) m_hooks.setControls(true);
    dm->setIsAutoUpgrade(false);
    C_ITEM_PANEL::textBox(m_pHost, "TEXT_MAIN_83");
}

void C_ENHANCE_FOLLOWUP::setUpgradeAtOnceResult() {
    effect("sounds/upgrade_success.mp3");
    if (m_hooks.refresh) m_hooks.refresh();
    C_POPUP_OWNER::openChild(C_POPUP_MGR::POPUP_AUTO_UPGRADE_RESULT, m_pHost);
    sdm()->setIsEnhanced(true);
}

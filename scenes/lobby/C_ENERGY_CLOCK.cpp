/*
 * Turns the server time since the last stamp into energy and keeps the countdown the lobby shows.
 * The amount, the stamp and the full flag live in the store, while the clock holds the seconds
 * left and the full flag as it last saw it. An opening runs check or resume to settle missed
 * steps, then tick counts down and redraws through show. Reaching the cap raises the full flag,
 * which stops the countdown until the flag is cleared.
 */
#include "scenes/lobby/C_ENERGY_CLOCK.h"

#include <algorithm>

#include "core/C_JSON_MGR.h"
#include "core/C_STATIC_CLASS.h"
#include "engine/visuals/Label.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_CURRENCY_BAR.h"

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
}  // namespace

void C_ENERGY_CLOCK::attach(C_CURRENCY_BAR* bar, eng::Label* countdown, const std::string& fullText) {
    m_bar = bar;
    m_label = countdown;
    m_fullText = fullText;
}

void C_ENERGY_CLOCK::reset() {
    m_left = kInterval;
    m_interval = kInterval;
    m_wasFull = false;
}

void C_ENERGY_CLOCK::show(bool countdown) {
    if (m_bar) m_bar->refreshEnergy();
    if (m_label) m_label->setString(countdown ? C_STATIC_CLASS::init()->intToTimeFormat(m_left) : m_fullText);
}

// Writes the cap instead of adding a step, so 95 energy ends at 100 and not 105. Both callers save
// afterwards.
void C_ENERGY_CLOCK::fillToCap() {
    C_DATA_MANAGER* dm = store();
    C_JSON_MGR::getInstance()->setDoubleForKey("power_roll", kCap, false);
    dm->initPowerRoll();
    dm->setPowerChargeTime(static_cast<unsigned>(dm->getServerTime()));
    dm->setIsPowerCharge(true);
}

void C_ENERGY_CLOCK::check() {
    C_DATA_MANAGER* dm = store();
    const int I = kInterval;
    if (!dm->getIsServerConnect()) {
        m_left = I;
        m_wasFull = dm->getIsPowerCharge();
        return;
    }
    // A stamp ahead of the server clock counts as no time passed. With 40 energy and 1500 s
    // elapsed, steps is 2, gain is 20 and m_left becomes 600 - 300 = 300.
    const int elapsed = std::max(0, dm->getServerTime() - dm->getPowerChargeTime());
    const unsigned steps = static_cast<unsigned>(elapsed) / static_cast<unsigned>(I);
    const double gain = kStep * static_cast<double>(steps);
    if (dm->getPowerRoll() >= kCap) {
        dm->setIsPowerCharge(true);
        m_left = 0;
    } else if (dm->getPowerRoll() + gain >= kCap) {
        fillToCap();
        m_left = 0;
        C_JSON_MGR::getInstance()->saveAndKeep();
        if (m_bar) m_bar->refreshEnergy();
    } else {
        if (gain >= kStep) {
            dm->addPowerRoll(gain);
            dm->setPowerChargeTime(static_cast<unsigned>(dm->getServerTime()));
        }
        m_left = I - elapsed % I;
        dm->setIsPowerCharge(false);
    }
    m_left = std::max(m_left, 0);
    m_wasFull = dm->getIsPowerCharge();
}

void C_ENERGY_CLOCK::resume() {
    C_DATA_MANAGER* dm = store();
    m_interval = kInterval;
    m_wasFull = dm->getIsPowerCharge();
    if (m_wasFull) {
        m_left = 0;
        return;
    }
    const int now = dm->getServerTime();
    const int elapsed = std::max(0, now - static_cast<int>(dm->getPowerChargeTime()));
    const int steps = elapsed / kInterval;
    if (steps > 0 && dm->getPowerRoll() < kCap) {
        dm->addPowerRoll(std::min(kCap - dm->getPowerRoll(), kStep * static_cast<double>(steps)));
        // The stamp moves back by the unfinished part: after 1500 s two steps are paid and the
        // stamp lies 300 s in the past, so those seconds still count at the next opening.
        dm->setPowerChargeTime(static_cast<unsigned>(now - elapsed % kInterval));
    }
    if (dm->getPowerRoll() >= kCap) {
        dm->setIsPowerCharge(true);
        m_wasFull = true;
        m_left = 0;
    } else {
        m_left = kInterval - elapsed % kInterval;
    }
    if (steps > 0) C_JSON_MGR::getInstance()->saveAndKeep();
}

void C_ENERGY_CLOCK::tick() {
    C_DATA_MANAGER* dm = store();
    if (dm->getIsPowerCharge()) {
        m_wasFull = true;
        show(false);
        return;
    }
    if (m_wasFull) {
        // A spender took energy while it was full and stamped the moment: the recharge starts a
        // fresh interval from there instead of finding the countdown run out.
        m_wasFull = false;
        const int elapsed = dm->getServerTime() - dm->getPowerChargeTime();
        // A stamp 3 s old gives 597. The clamp keeps the result between 0 and a whole interval,
        // even for a stamp in the future or long past.
        m_left = std::clamp(m_interval - elapsed, 0, m_interval);
        show(true);
        return;
    }
    if (m_left >= 1) {
        --m_left;
        show(true);
        return;
    }
    // Reached with no seconds left. The two full branches put m_left back to 0, since no countdown
    // runs at the cap.
    m_left = m_interval;
    const unsigned now = static_cast<unsigned>(dm->getServerTime());
    if (dm->getPowerRoll() >= kCap) {
        m_left = 0;
        show(false);
        dm->setIsPowerCharge(true);
        dm->setPowerChargeTime(now);
    } else if (dm->getPowerRoll() >= kCap - kStep) {
        m_left = 0;
        fillToCap();
        show(false);
    } else {
        dm->addPowerRoll(kStep);
        dm->setPowerChargeTime(now);
        dm->setIsPowerCharge(false);
        show(true);
    }
    C_JSON_MGR::getInstance()->saveAndKeep();
}

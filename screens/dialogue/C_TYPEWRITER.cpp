/*
 * Types a line into a label one letter per timer tick: start resets the progress and schedules
 * writeLetter on the owner, and the timer runs until the text ends or viewAllText cuts it short.
 */
#include "screens/dialogue/C_TYPEWRITER.h"

#include "core/C_SOUND_MGR.h"
#include "engine/core/Node.h"
#include "engine/visuals/Label.h"
#include "scenes/boot/Utf8Letters.h"

// Leaves the complete flag as it is, so a caller that relies on the flag clears it before the next
// line.
void C_TYPEWRITER::start(const std::string& full, float interval, float delay) {
    m_strFull = full;
    m_strShown.clear();
    m_nCount = 0;
    if (!m_pOwner) return;
    m_pOwner->unschedule(kTimerKey);
    m_pOwner->schedule([this](float) { writeLetter(); }, kTimerKey, interval, eng::kRepeatForever, delay);
}

void C_TYPEWRITER::writeLetter() {
    const bool done = appendNextLetter(m_strFull, m_strShown, m_nCount);
    if (m_pLabel) m_pLabel->setString(m_strShown);
    if (!done) return;
    stop();
    m_nCount = 0;
    m_strShown.clear();
    m_bComplete = true;
    // Called last, so a handler can empty the full text without the reset above undoing its work.
    if (m_onLineEnd) m_onLineEnd();
}

void C_TYPEWRITER::viewAllText() {
    stop();
    if (C_SOUND_MGR* sound = C_SOUND_MGR::getInstance()) sound->stopAllEffects();
    if (m_pLabel) m_pLabel->setString(m_strFull);
}

void C_TYPEWRITER::stop() {
    if (m_pOwner) m_pOwner->unschedule(kTimerKey);
}

bool C_TYPEWRITER::isRunning() const { return m_pOwner && m_pOwner->isScheduled(kTimerKey); }

int C_TYPEWRITER::getNthChar_UTF8(const char* text, int n) { return text ? utf8PrefixBytes(text, n) : 0; }

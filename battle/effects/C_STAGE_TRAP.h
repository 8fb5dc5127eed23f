#pragma once
// What the two timed floor traps share: idle, a warning about a second before they turn active,
// an active time that strikes whoever stands in them every 0.1 s, then idle again. After their
// long life they freeze in whatever phase they were in; only the registry's deleteAll removes
// them, so they never destroy themselves.
#include <string>

#include "battle/effects/C_BULLET.h"

class C_STAGE_TRAP : public C_BULLET {
public:
    C_STAGE_TRAP();
    int update1(float dt) override;
    // The traps stay until the battle ends.
    void setDie() override {}

    bool isActive() const { return m_isActive; }

protected:
    // The length of the next idle phase and what the trap does to a unit standing in it.
    virtual float idleLength() = 0;
    virtual void strikeUnit(C_UNIT* u) = 0;
    // Set by the kinds' setBullet.
    float m_fActiveLength = 1;
    std::string m_strWarning, m_strIdle;

    bool m_isActive = false;
    float m_fIdleTime = 0;
    float m_fActiveTime = 0;
    float m_fCoolTime = 0;
    float m_fWarningTime = 1;
};

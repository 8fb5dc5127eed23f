#pragma once
// The battle's slow motion and its normal speed. Hit pauses, parries, deaths and skill impacts
// change the scheduler's global time scale; every one of them comes back to the normal speed
// kept here, so a battle played at the game speed stays at that speed after its first hit
// pause. Scenes that play at the game speed record it (setNormalSpeed) when they build and when
// the speed changes; a scene that records nothing runs with the normal speed 1.0.
class C_BATTLE_CLOCK {
public:
    static void setTimeScale(float scale);
    static float getTimeScale();

    static void setNormalSpeed(float speed) {
        s_fNormalSpeed = speed;
        s_isRecorded = true;
    }
    static float getNormalSpeed() { return s_fNormalSpeed; }
    // Whether a scene recorded its speed since the last reset.
    static bool hasNormalSpeed() { return s_isRecorded; }
    // Forgets the recorded speed (the battle scenes call it when they end).
    static void resetNormalSpeed() {
        s_fNormalSpeed = 1.0f;
        s_isRecorded = false;
    }

    // Back to the normal speed after a pause of any kind.
    static void restoreNormalSpeed() { setTimeScale(s_fNormalSpeed); }
    // A skill impact ends a half-speed slow motion: only when the time scale is exactly 0.5
    // and the normal speed is not itself 0.5; returns whether it changed the time scale.
    static bool releaseHalfSpeed();
    // A falling body starts half speed only from exactly 1.0; returns whether it did.
    static bool startHalfSpeed();
    // Falling bodies that started the half speed were stopped or cleared before their impact:
    // back to the normal speed while the time scale is still exactly 0.5.
    static void endCancelledHalfSpeed();

private:
    static float s_fNormalSpeed;
    static bool s_isRecorded;
};

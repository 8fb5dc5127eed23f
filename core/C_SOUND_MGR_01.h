#pragma once
// The older sound wrapper over the engine's simple player (one music channel plus effects).
// Kept for code that still calls it; the game plays through C_SOUND_MGR.
class C_SOUND_MGR_01 {
public:
    static C_SOUND_MGR_01* init();
    static C_SOUND_MGR_01* getInstance();
    static void release();

    // Re-reads the three switches from the save store.
    void setIsSound();
    void preloadBgsound(const char* file);
    void preloadEfsound(const char* file);
    // Once, not looping, when music is on.
    void playBgsound(const char* file);
    // Looping whatever the switch; paused while music is off.
    void playBgsound(const char* file, bool loop);
    void playEfsound(const char* file);
    void playEfsound(const char* file, bool loop);
    void pauseEfsound();
    void resumeEfsound();
    void stopAllEfsound();
    void pauseBgsound();
    void resumeBgsound();
    void stopBgsound();
    void stopBgsound(bool release);
    void vibrate(float seconds);

    bool isBgOn() const { return m_bBg; }
    bool isEfOn() const { return m_bEf; }
    bool isVibrateOn() const { return m_bVibrate; }

private:
    C_SOUND_MGR_01();
    static C_SOUND_MGR_01* m_pStaticSinglton;
    bool m_bBg = false, m_bEf = false, m_bVibrate = false;
};

#pragma once
// Music and effects by file name over the engine's audio player. The manager remembers which
// audio ids play under which file, so callers stop, pause or resume by name, change the volume
// of everything that plays, and hear when a sound ends by itself. It also applies the player's
// sound settings and drives the vibration.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "core/CSingletonBase.h"

class C_SOUND_MGR : public CSingletonBase<C_SOUND_MGR> {
public:
    using FinishCallback = std::function<void(int audioId, const std::string& file)>;
    static const int INVALID_AUDIO_ID;
    static const double TIME_UNKNOWN;

    // Case-folded FNV-style key of a file name: names differing only in ASCII case share it.
    static uint32_t nameKey(const std::string& name);

    // Reads "bgsound", "effectsound", "vibrate", "bg_volum", "effect_volum" and applies them to
    // what plays; every scene calls it so it plays with the stored settings.
    bool init();
    void setBgmOn(bool on) { m_bBgmOn = on; }
    void setEffectOn(bool on);
    void setVibrateOn(bool on) { m_bVibrateOn = on; }
    bool isBgmOn() const { return m_bBgmOn; }
    bool isEffectOn() const { return m_bEffectOn; }
    bool isVibrateOn() const { return m_bVibrateOn; }
    // Clamped to 0..1 and applied to every id of the group.
    void setBgmVolume(float v);
    void setEffectVolume(float v);
    float getBgmVolume() const { return m_fBgmVolume; }
    float getEffectVolume() const { return m_fEffectVolume; }
    void setVibrate(float seconds);
    void setMaxAudioInstance(int n);

    // --- Music: a name that already plays is not restarted; its id comes back.
    int playBgm(const std::string& name, bool loop = true, bool stopOthers = true, float volume = 1.0f,
                FinishCallback done = nullptr);
    // Every music whose key differs from `except`'s ("" stops all).
    void stopAllBgms(const std::string& except = "");
    void stopBgm(int id);
    void stopBgm(const std::string& name);
    void pauseBgm(int id);
    void pauseBgm(const std::string& name);
    void pauseAllBgm();
    void resumeBgm(int id);
    void resumeBgm(const std::string& name);
    void resumeAllBgm();
    bool isBgmPlaying(int id) const;
    bool isBgmPlaying(const std::string& name) const;
    bool isAnyBgmPlaying() const;
    // End of a music id; `file` is empty when a stop ended it (no caller callback then).
    void bgmPlayFinishedCallback(int id, const std::string& file);

    // --- Effects: every call starts a new sound.
    int playEffect(const std::string& name, bool loop = false, float volume = 1.0f, FinishCallback done = nullptr);
    void stopEffect(int id);
    void stopEffect(const std::string& name);
    void stopAllEffects();
    void pauseEffect(int id);
    void pauseEffect(const std::string& name);
    void pauseAllEffects();
    void resumeEffect(int id);
    void resumeEffect(const std::string& name);
    void resumeAllEffects();
    void effectPlayFinishedCallback(int id, const std::string& file);

    // --- Files
    void preloadAudioFile(const std::string& name);
    void preloadAudioFiles(const std::vector<std::string>& names);
    void uncacheAudioFile(const std::string& name);
    void uncacheAllAudioFiles();
    const std::set<std::string>& preloadedFiles() const { return m_preloaded; }

    // Ids the manager records for a group (tests and the harness).
    std::vector<int> bgmIds() const;
    std::vector<int> effectIds() const;

    // Back to a fresh instance's state (tests): stops everything and forgets the ids.
    void resetForTest();

private:
    friend class CSingletonBase<C_SOUND_MGR>;
    C_SOUND_MGR();
    ~C_SOUND_MGR();

    struct Group {
        mutable std::mutex lock;
        std::multimap<uint32_t, int> byKey;
        std::map<int, uint32_t> keyOf;
        std::map<int, FinishCallback> onFinish;
    };
    int start(Group& g, const std::string& name, bool loop, float volume, FinishCallback done, bool music);
    void finished(Group& g, int id, const std::string& file);
    void stopByName(Group& g, const std::string& name, bool music);
    void stopAll(Group& g, bool music);
    void stopOne(Group& g, int id, bool music);
    void forEachId(const Group& g, const std::function<void(int)>& fn) const;
    void forEachIdOf(const Group& g, const std::string& name, const std::function<void(int)>& fn) const;

    bool m_bBgmOn = true;
    bool m_bEffectOn = true;
    bool m_bVibrateOn = true;
    float m_fBgmVolume = 1.0f;
    float m_fEffectVolume = 1.0f;
    std::set<std::string> m_preloaded;
    Group m_bgm;
    Group m_effect;
};

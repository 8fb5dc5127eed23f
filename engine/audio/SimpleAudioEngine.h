#pragma once
// The simple audio player: one background-music channel and any number of effects, over the
// audio engine. Pitch and pan are accepted and not applied (the device has neither); gain
// scales the effect volume.
#include <set>
#include <string>

namespace eng {

class SimpleAudioEngine {
public:
    static SimpleAudioEngine* getInstance();
    // Stops everything this player started.
    static void end();

    void preloadBackgroundMusic(const char* file);
    // Replaces the music that plays (the same file starts again from its beginning).
    void playBackgroundMusic(const char* file, bool loop = false);
    // With releaseData the file also leaves the cache.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    // 0..1, applied to the music that plays.
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float v);

    // The audio id, or kInvalidEffect when nothing starts.
    static constexpr unsigned kInvalidEffect = 0xffffffffu;
    unsigned playEffect(const char* file, bool loop = false, float pitch = 1.0f, float pan = 0.0f, float gain = 1.0f);
    void pauseEffect(unsigned id);
    void pauseAllEffects();
    void resumeEffect(unsigned id);
    void resumeAllEffects();
    void stopEffect(unsigned id);
    void stopAllEffects();
    void preloadEffect(const char* file);
    void unloadEffect(const char* file);
    // 0..1 for effects started later and those that play.
    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float v);

private:
    // Effects that ended by themselves leave the set here.
    void prune();
    int music_ = -1;
    std::string musicFile_;
    bool musicLoop_ = false;
    float musicVolume_ = 1, effectsVolume_ = 1;
    struct Effect {
        int id;
        float gain;
        bool operator<(const Effect& o) const { return id < o.id; }
    };
    std::set<Effect> effects_;
};

}  // namespace eng

/*
 * Forwards play, pause, stop and preload calls to the engine's simple player, with three on/off
 * switches read from the JSON store. The play and vibrate calls read the switches again first, so
 * a changed setting counts from the next call, while pause, resume and stop reach the player
 * whatever the switches say. init() has to run before getInstance(), which answers null until then
 * and again after release().
 */
#include "core/C_SOUND_MGR_01.h"

#include "core/C_JSON_MGR.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/device/Device.h"

using eng::SimpleAudioEngine;

C_SOUND_MGR_01* C_SOUND_MGR_01::m_pStaticSinglton = nullptr;

C_SOUND_MGR_01::C_SOUND_MGR_01() { setIsSound(); }

C_SOUND_MGR_01* C_SOUND_MGR_01::init() {
    // The constructor reads the switches for a new object and the other branch refreshes them for
    // an existing one, so both return current settings.
    if (!m_pStaticSinglton) m_pStaticSinglton = new C_SOUND_MGR_01();
    else m_pStaticSinglton->setIsSound();
    return m_pStaticSinglton;
}

C_SOUND_MGR_01* C_SOUND_MGR_01::getInstance() { return m_pStaticSinglton; }

void C_SOUND_MGR_01::release() {
    // Deleting null does nothing, so a second release() or one before init() is harmless.
    delete m_pStaticSinglton;
    m_pStaticSinglton = nullptr;
}

void C_SOUND_MGR_01::setIsSound() {
    C_JSON_MGR* store = C_JSON_MGR::init();
    m_bBg = store->getBoolForKey("bgsound");
    m_bEf = store->getBoolForKey("effectsound");
    m_bVibrate = store->getBoolForKey("vibrate");
}

void C_SOUND_MGR_01::preloadBgsound(const char* file) { SimpleAudioEngine::getInstance()->preloadBackgroundMusic(file); }
void C_SOUND_MGR_01::preloadEfsound(const char* file) { SimpleAudioEngine::getInstance()->preloadEffect(file); }

void C_SOUND_MGR_01::playBgsound(const char* file) {
    setIsSound();
    if (m_bBg) SimpleAudioEngine::getInstance()->playBackgroundMusic(file, false);
}

void C_SOUND_MGR_01::playBgsound(const char* file, bool loop) {
    setIsSound();
    auto* player = SimpleAudioEngine::getInstance();
    // Started even while music is off and then paused, so a later resumeBgsound() has a track to
    // continue.
    player->playBackgroundMusic(file, true);
    if (m_bBg) player->resumeBackgroundMusic();
    else player->pauseBackgroundMusic();
}

void C_SOUND_MGR_01::playEfsound(const char* file) { playEfsound(file, false); }

void C_SOUND_MGR_01::playEfsound(const char* file, bool loop) {
    setIsSound();
    if (m_bEf) SimpleAudioEngine::getInstance()->playEffect(file, loop, 1.0f, 0.0f, 1.0f);
}

void C_SOUND_MGR_01::pauseEfsound() { SimpleAudioEngine::getInstance()->pauseAllEffects(); }
void C_SOUND_MGR_01::resumeEfsound() { SimpleAudioEngine::getInstance()->resumeAllEffects(); }
void C_SOUND_MGR_01::stopAllEfsound() { SimpleAudioEngine::getInstance()->stopAllEffects(); }
void C_SOUND_MGR_01::pauseBgsound() { SimpleAudioEngine::getInstance()->pauseBackgroundMusic(); }
void C_SOUND_MGR_01::resumeBgsound() { SimpleAudioEngine::getInstance()->resumeBackgroundMusic(); }
void C_SOUND_MGR_01::stopBgsound() { SimpleAudioEngine::getInstance()->stopBackgroundMusic(false); }
void C_SOUND_MGR_01::stopBgsound(bool release) { SimpleAudioEngine::getInstance()->stopBackgroundMusic(release); }

void C_SOUND_MGR_01::vibrate(float seconds) {
    setIsSound();
    if (m_bVibrate) eng::Device::vibrate(seconds);
}

/*
 * Hands typed reads and writes by key to the engine's UserDefault store, which it fetches anew for
 * each call. The wrapper holds no values, so init and release affect only the object, not the
 * settings. Callers need init first, because getInstance gives null before it and after release.
 */
#include "core/CustomPrefs.h"

#include "engine/files/UserDefault.h"

CustomPrefs* CustomPrefs::m_pInstance = nullptr;

CustomPrefs* CustomPrefs::init() {
    if (!m_pInstance) m_pInstance = new CustomPrefs();
    return m_pInstance;
}

CustomPrefs* CustomPrefs::getInstance() { return m_pInstance; }

void CustomPrefs::release() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

// No default is passed, so what a key never set reads as is the store's choice.
bool CustomPrefs::getBoolForKey(const char* key) { return eng::UserDefault::getInstance()->getBoolForKey(key); }
int CustomPrefs::getIntegerForKey(const char* key) { return eng::UserDefault::getInstance()->getIntegerForKey(key); }
float CustomPrefs::getFloatForKey(const char* key) { return eng::UserDefault::getInstance()->getFloatForKey(key); }
double CustomPrefs::getDoubleForKey(const char* key) { return eng::UserDefault::getInstance()->getDoubleForKey(key); }
std::string CustomPrefs::getStringForKey(const char* key) { return eng::UserDefault::getInstance()->getStringForKey(key); }
void CustomPrefs::setBoolForKey(const char* key, bool v) { eng::UserDefault::getInstance()->setBoolForKey(key, v); }
void CustomPrefs::setIntegerForKey(const char* key, int v) { eng::UserDefault::getInstance()->setIntegerForKey(key, v); }
void CustomPrefs::setFloatForKey(const char* key, float v) { eng::UserDefault::getInstance()->setFloatForKey(key, v); }
void CustomPrefs::setDoubleForKey(const char* key, double v) { eng::UserDefault::getInstance()->setDoubleForKey(key, v); }
// No setter here asks the store to save; each only hands over the value.
void CustomPrefs::setStringForKey(const char* key, const std::string& v) {
    eng::UserDefault::getInstance()->setStringForKey(key, v);
}

/*
 * Declares typed getters and setters for settings by key, used through one shared object.
 */
#pragma once
// A thin wrapper over the engine's settings store, created with the formatting helpers.
#include <string>

class CustomPrefs {
public:
    static CustomPrefs* init();
    static CustomPrefs* getInstance();
    static void release();

    bool getBoolForKey(const char* key);
    int getIntegerForKey(const char* key);
    float getFloatForKey(const char* key);
    double getDoubleForKey(const char* key);
    std::string getStringForKey(const char* key);
    void setBoolForKey(const char* key, bool v);
    void setIntegerForKey(const char* key, int v);
    void setFloatForKey(const char* key, float v);
    void setDoubleForKey(const char* key, double v);
    void setStringForKey(const char* key, const std::string& v);

private:
    // Private, so outside code gets the object from init or getInstance; a pointer kept from
    // either dangles after release.
    CustomPrefs() = default;
    static CustomPrefs* m_pInstance;
};

#pragma once
// Deployment settings: values that differ between builds or installs and must not be spelled out
// in game logic (the save salt, client keys, the game mode). Every name has a built-in default; a
// deployment overrides it with the environment variable THORNWICK_SETTING_<NAME in upper case>,
// and tests or the launch handler override it with set(). Values are never logged.
#include <map>
#include <string>

class C_SETTINGS {
public:
    static C_SETTINGS* init();
    static C_SETTINGS* getInstance();
    static void release();

    // The value of `name`: an override set(), else the environment, else the built-in default,
    // else "".
    std::string getString(const std::string& name) const;
    int getInt(const std::string& name) const;
    void set(const std::string& name, const std::string& value);
    // Drops every set() override (tests).
    void resetOverrides() { m_overrides.clear(); }
    // Adds or replaces a built-in default (modules that own a setting register theirs at start-up).
    void setDefault(const std::string& name, const std::string& value) { m_defaults[name] = value; }

private:
    C_SETTINGS();
    static C_SETTINGS* m_pSettings;
    std::map<std::string, std::string> m_defaults;
    std::map<std::string, std::string> m_overrides;
};

#include "core/C_SETTINGS.h"

#include <cctype>
#include <cstdlib>

C_SETTINGS* C_SETTINGS::m_pSettings = nullptr;

C_SETTINGS::C_SETTINGS() {
    // Salt of the save file's digest: every build that must read the same saves keeps this value.
    m_defaults["save_salt"] = "r4kq8wz1mt6vj2n";
    // 2 selects the test servers and the developer controls; 1 the live servers.
    m_defaults["game_mode"] = "2";
}

C_SETTINGS* C_SETTINGS::init() {
    if (!m_pSettings) m_pSettings = new C_SETTINGS();
    return m_pSettings;
}

C_SETTINGS* C_SETTINGS::getInstance() { return m_pSettings; }

void C_SETTINGS::release() {
    delete m_pSettings;
    m_pSettings = nullptr;
}

std::string C_SETTINGS::getString(const std::string& name) const {
    if (auto it = m_overrides.find(name); it != m_overrides.end()) return it->second;
    std::string env = "THORNWICK_SETTING_";
    for (char c : name) env += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (const char* v = std::getenv(env.c_str())) return v;
    if (auto it = m_defaults.find(name); it != m_defaults.end()) return it->second;
    return {};
}

int C_SETTINGS::getInt(const std::string& name) const { return std::atoi(getString(name).c_str()); }

void C_SETTINGS::set(const std::string& name, const std::string& value) { m_overrides[name] = value; }

#include "scenes/SceneMakers.h"

#include "scenes/town/LOBBY_SCENE.h"

SceneMakers& SceneMakers::instance() {
    static SceneMakers table;
    return table;
}

SceneMakers::SceneMakers() {
    add("LOBBY_SCENE", [](const std::string& arg, std::string& error) -> eng::Scene* {
        if (!arg.empty()) {
            error = "LOBBY_SCENE takes no argument";
            return nullptr;
        }
        return LOBBY_SCENE::scene();
    });
}

void SceneMakers::add(const std::string& className, Maker maker) { m_makers[className] = std::move(maker); }

eng::Scene* SceneMakers::make(const std::string& className, const std::string& arg, std::string& error) const {
    auto it = m_makers.find(className);
    if (it == m_makers.end()) {
        error = "no scene class " + className;
        return nullptr;
    }
    return it->second(arg, error);
}

std::vector<std::string> SceneMakers::names() const {
    std::vector<std::string> out;
    for (const auto& [name, maker] : m_makers) out.push_back(name);
    return out;
}

#pragma once
// The table of scenes that can be made by class name: the harness's `scene push` and the replies
// that start a fight push their scene through it. A maker takes what the class's opener would
// store first (empty when the class takes nothing) and gives the scene, or null with a reason.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "scenes/C_LEAVABLE_SCENE.h"

namespace eng {
class Scene;
}

class SceneMakers {
public:
    using Maker = std::function<eng::Scene*(const std::string& arg, std::string& error)>;

    // The table, with the game's scenes in it.
    static SceneMakers& instance();
    // Adds or replaces a class's maker.
    void add(const std::string& className, Maker maker);
    bool has(const std::string& className) const { return m_makers.count(className) > 0; }
    // The scene of `className`, or null with `error` set (an unknown class among the reasons).
    eng::Scene* make(const std::string& className, const std::string& arg, std::string& error) const;
    std::vector<std::string> names() const;

private:
    SceneMakers();
    std::map<std::string, Maker> m_makers;
};

#pragma once
// Text and JSON dumps of the scene stack and the running scene's tree, plus sections the game
// registers (popup stack, save keys ...). Tests and outside checkers read these.
#include <json/json.h>

#include <functional>
#include <string>

namespace eng {

class Node;

class SceneDump {
public:
    using Section = std::function<Json::Value()>;
    static SceneDump& instance();
    // A named section filled by whoever knows its content (the engine knows nothing of the game).
    void addSection(const std::string& name, Section fn);
    void removeSection(const std::string& name);

    Json::Value toJson() const;
    std::string toText() const;
    static Json::Value nodeToJson(const Node* node);
    // Finds a node by a slash path of names, tags ("#12") or class names from the running scene.
    static Node* findNode(const std::string& path);

private:
    std::vector<std::pair<std::string, Section>> sections_;
};

}  // namespace eng

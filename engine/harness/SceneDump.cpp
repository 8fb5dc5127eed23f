/*
 * Turns the running scene's node tree, the scene stack and the registered sections into one JSON
 * value, and renders the text form from that same value, so both dumps carry the same facts.
 * Sections are callbacks held by the singleton and run again for every dump, so they report the
 * state at that moment. A separate lookup walks the live tree from the running scene by a slash
 * path and does not use the dump.
 */
#include "engine/harness/SceneDump.h"

#include <sstream>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {

SceneDump& SceneDump::instance() {
    static SceneDump d;
    return d;
}

// Removing the old entry first keeps names unique: registering a name again replaces its callback
// and moves it to the end of the list.
void SceneDump::addSection(const std::string& name, Section fn) {
    removeSection(name);
    sections_.emplace_back(name, std::move(fn));
}

void SceneDump::removeSection(const std::string& name) {
    for (auto it = sections_.begin(); it != sections_.end(); ++it)
        if (it->first == name) {
            // Erasing invalidates the iterator, so the loop must end here; unique names mean there
            // is no second match to look for.
            sections_.erase(it);
            return;
        }
}

namespace {
Json::Value vec(float a, float b) {
    Json::Value v(Json::arrayValue);
    v.append(a);
    v.append(b);
    return v;
}
Json::Value rect(const Rect& r) {
    Json::Value v(Json::arrayValue);
    v.append(r.origin.x);
    v.append(r.origin.y);
    v.append(r.size.width);
    v.append(r.size.height);
    return v;
}
// A default stream keeps six significant digits and drops trailing zeros: 0.5 prints as 0.5, 100
// as 100 and 1234567 as 1.23457e+06.
std::string num(float f) {
    std::ostringstream s;
    s << f;
    return s.str();
}
}  // namespace

// Recurses through the whole subtree. The node must not be null, as it is read at once.
Json::Value SceneDump::nodeToJson(const Node* n) {
    Json::Value v;
    v["kind"] = n->className();
    v["name"] = n->getName();
    v["tag"] = n->getTag();
    v["z"] = n->getLocalZOrder();
    v["globalZ"] = n->getGlobalZOrder();
    // Only a node of the early pass says so: it draws, with its subtree, before the rest.
    if (n->isEarlyPass()) v["early_pass"] = true;
    v["drawn"] = static_cast<Json::UInt64>(n->getDrawOrder());
    v["position"] = vec(n->getPosition().x, n->getPosition().y);
    v["anchor"] = vec(n->getAnchorPoint().x, n->getAnchorPoint().y);
    v["size"] = vec(n->getContentSize().width, n->getContentSize().height);
    v["bounds"] = rect(n->getWorldBoundingBox());
    v["scale"] = vec(n->getScaleX(), n->getScaleY());
    v["rotation"] = n->getRotation();
    v["visible"] = n->isVisible();
    v["opacity"] = n->getOpacity();
    const Color3B& c = n->getColor();
    v["color"] = Json::Value(Json::arrayValue);
    v["color"].append(c.r);
    v["color"].append(c.g);
    v["color"].append(c.b);
    v["running"] = n->isRunning();
    v["actions"] = static_cast<Json::UInt64>(n->getNumberOfRunningActions());
    v["schedules"] = static_cast<Json::UInt64>(n->getScheduledCount());
    std::vector<std::pair<std::string, std::string>> extra;
    n->describe(extra);
    // The "extra" key exists only if the node described something; a key given twice keeps its
    // last value.
    for (auto& [k, val] : extra) v["extra"][k] = val;
    Json::Value kids(Json::arrayValue);
    // Sorting before the walk lists the children in their sorted order, even if one was added or
    // reordered since the last sort. It is a non-const call, hence the cast on a node that is
    // otherwise only read.
    const_cast<Node*>(n)->sortAllChildren();
    for (const Node* child : n->getChildren()) kids.append(nodeToJson(child));
    v["children"] = kids;
    return v;
}

Json::Value SceneDump::toJson() const {
    Director* d = Director::getInstance();
    Json::Value root;
    root["frame"] = static_cast<Json::UInt64>(d->getTotalFrames());
    root["time"] = d->getVirtualTime();
    Json::Value stack(Json::arrayValue);
    for (Scene* s : d->getSceneStack()) stack.append(s->className());
    root["stack"] = stack;
    // The class of each stacked scene's first child: the layer that makes the scene what it is.
    Json::Value layers(Json::arrayValue);
    // A scene without children adds an empty string, so entry i here still belongs to entry i of
    // "stack".
    for (Scene* s : d->getSceneStack()) layers.append(s->getChildren().empty() ? "" : s->getChildren().front()->className());
    root["stack_layers"] = layers;
    root["transition"] = d->isTransitionRunning();
    root["transition_seconds"] = d->transitionDuration();
    // With no running scene the key is left out, which toText checks before printing a tree.
    if (Scene* s = d->getRunningScene()) root["scene"] = nodeToJson(s);
    // A callback must not add or remove sections, since that would change the vector during this
    // loop.
    for (auto& [name, fn] : sections_) root["sections"][name] = fn();
    return root;
}

namespace {
// Prints one line per node, indented two spaces a level (depth 3 gives six), then its children
// below it.
void textNode(const Json::Value& v, int depth, std::ostringstream& out) {
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << v["kind"].asString();
    if (!v["name"].asString().empty()) out << " name=" << v["name"].asString();
    out << " tag=" << v["tag"].asInt() << " z=" << v["z"].asInt() << " gz=" << v["globalZ"].asFloat();
    // Reading a missing key of a const value yields null, which counts as false, so ordinary nodes
    // print nothing here.
    if (v["early_pass"].asBool()) out << " early=1";
    out << " pos=(" << num(v["position"][0].asFloat()) << "," << num(v["position"][1].asFloat()) << ")";
    out << " anchor=(" << num(v["anchor"][0].asFloat()) << "," << num(v["anchor"][1].asFloat()) << ")";
    out << " size=(" << num(v["size"][0].asFloat()) << "," << num(v["size"][1].asFloat()) << ")";
    const auto& b = v["bounds"];
    out << " bounds=(" << num(b[0].asFloat()) << "," << num(b[1].asFloat()) << "," << num(b[2].asFloat()) << ","
        << num(b[3].asFloat()) << ")";
    out << " scale=(" << num(v["scale"][0].asFloat()) << "," << num(v["scale"][1].asFloat()) << ")";
    out << " rot=" << num(v["rotation"].asFloat()) << " visible=" << (v["visible"].asBool() ? 1 : 0)
        << " opacity=" << v["opacity"].asInt() << " color=(" << v["color"][0].asInt() << "," << v["color"][1].asInt()
        << "," << v["color"][2].asInt() << ")";
    out << " running=" << (v["running"].asBool() ? 1 : 0) << " actions=" << v["actions"].asUInt64()
        << " schedules=" << v["schedules"].asUInt64();
    if (v.isMember("extra"))
        for (const auto& key : v["extra"].getMemberNames()) out << " " << key << "=\"" << v["extra"][key].asString() << "\"";
    out << "\n";
    for (const auto& c : v["children"]) textNode(c, depth + 1, out);
}
}  // namespace

std::string SceneDump::toText() const {
    Json::Value root = toJson();
    std::ostringstream out;
    out << "frame " << root["frame"].asUInt64() << " time " << root["time"].asDouble() << "\n";
    out << "stack:";
    for (const auto& s : root["stack"]) out << " " << s.asString();
    out << (root["transition"].asBool() ? " (transition)" : "") << "\n";
    out << "layers:";
    for (const auto& s : root["stack_layers"]) out << " " << s.asString();
    if (root["transition"].asBool()) out << " (fade " << num(root["transition_seconds"].asFloat()) << " s)";
    out << "\n";
    if (root.isMember("scene")) textNode(root["scene"], 0, out);
    if (root.isMember("sections")) {
        Json::StreamWriterBuilder w;
        w["indentation"] = "  ";
        // Member names come back sorted, so the text lists sections alphabetically, not in the
        // order they were registered.
        for (const auto& name : root["sections"].getMemberNames())
            out << "section " << name << ":\n" << Json::writeString(w, root["sections"][name]) << "\n";
    }
    return out.str();
}

// Each part selects a direct child of the node found so far; the scene itself is never matched,
// and an empty path returns it. The first matching child wins without backtracking: for "a/b" with
// two children named "a", only the first is searched for "b".
Node* SceneDump::findNode(const std::string& path) {
    Node* cur = Director::getInstance()->getRunningScene();
    std::stringstream ss(path);
    std::string part;
    while (cur && std::getline(ss, part, '/')) {
        // Skips the empty parts made by leading or doubled slashes, so "/a//b" equals "a/b"; it
        // also makes reading part[0] below valid.
        if (part.empty()) continue;
        Node* next = nullptr;
        for (Node* c : cur->getChildren()) {
            // Tags compare as text, so "#12" matches tag 12 but "#012" does not.
            bool match = part[0] == '#' ? std::to_string(c->getTag()) == part.substr(1)
                                        : (c->getName() == part || c->className() == part);
            if (match) {
                next = c;
                break;
            }
        }
        // No match leaves null here, which ends the loop and becomes the result.
        cur = next;
    }
    return cur;
}

}  // namespace eng

/*
 * Lets the harness push a scene by class name or leave the running one. Both are refused while a
 * scene fade runs, and problems come back as text with the scene stack left alone. A pop prefers
 * the scene's own way out and falls back to a plain popScene().
 */
#include "scenes/SceneCommands.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/harness/CommandChannel.h"
#include "scenes/SceneMakers.h"

void installSceneCommands() {
    eng::CommandChannel::instance().registerCommand(
        "scene", "push CLASS [ARG] | pop",
        [](const std::vector<std::string>& a, Json::Value& r) -> std::string {
            eng::Director* director = eng::Director::getInstance();
            if (a.empty()) return "wants push CLASS [ARG] or pop";
            if (director->isTransitionRunning()) return "a scene fade is running";
            if (a[0] == "push") {
                if (a.size() < 2 || a.size() > 3) return "wants push CLASS [ARG]";
                std::string error;
                // A missing ARG is passed as an empty string, so the maker cannot tell it from an
                // empty one.
                eng::Scene* scene = SceneMakers::instance().make(a[1], a.size() == 3 ? a[2] : "", error);
                if (!scene) return error.empty() ? "the scene could not be made" : error;
                director->pushSceneWithFade(scene, 1.0f);
                r["pushed"] = a[1];
                // One is added for the scene being pushed: a stack of 1 reports depth 2.
                r["depth"] = static_cast<int>(director->getSceneStack().size()) + 1;
                return {};
            }
            if (a[0] == "pop") {
                if (a.size() != 1) return "pop takes no arguments";
                // At least two scenes are needed, so the bottom one cannot be popped.
                if (director->getSceneStack().size() < 2) return "no scene below the running one";
                eng::Scene* running = director->getRunningScene();
                // The battles and the pushed hubs go home as their own home buttons do: a bare pop
                // would skip the steps of their way out.
                C_LEAVABLE_SCENE* own = nullptr;
                // Just the first child is examined, so a C_LEAVABLE_SCENE must be the front child
                // of the running scene to be found. With no children, or another kind of child,
                // own stays null and the plain pop is used.
                if (running && !running->getChildren().empty())
                    own = dynamic_cast<C_LEAVABLE_SCENE*>(running->getChildren().front());
                if (own && own->isLeavingScene()) return "the scene is already leaving";
                if (own) own->leaveScene();
                else director->popScene();
                // Tells the caller which way was taken: "own" for leaveScene(), "pop" for the
                // plain one.
                r["left"] = own ? "own" : "pop";
                return {};
            }
            return "wants push CLASS [ARG] or pop";
        });
}

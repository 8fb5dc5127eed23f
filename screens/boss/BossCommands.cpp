/*
 * Registers a "hub" command that opens the boss list, the ranking window or the arena by name. The
 * first argument picks a handler, which checks its arguments and then that a hub is running.
 * Handlers put their results in the JSON value and return an empty string on success, or a message
 * saying why nothing was done.
 */
#include "screens/boss/BossCommands.h"

#include "engine/core/Log.h"

#include <json/json.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/harness/CommandChannel.h"
#include "screens/arena/C_COMPETITION_ENTRY.h"
#include "screens/boss/PopupBoss.h"
#include "ui/Custom_Pop.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"

namespace {
using Args = std::vector<std::string>;

// The running hub's main layer, or null while no hub runs (the title, a fight, a transition).
eng::Node* runningHubLayer() {
    // A stored layer is not enough: it must belong to the scene now running, with no transition
    // under way, or a window would open on a scene that is not in view.
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    eng::Director* d = eng::Director::getInstance();
    if (!dm || !dm->getHub() || !dm->getMainSceneLayer() || d->isTransitionRunning() ||
        dm->getMainSceneLayer()->getScene() != d->getRunningScene())
        return nullptr;
    return dm->getMainSceneLayer();
}

// Argument 0 is the button's name, so the tab is argument 1. "boss" alone gives tab 0 and "boss 4"
// gives 4, while "boss 5" and "boss 1 2" are refused. The range check also makes the later cast to
// int lossless.
bool tabArgument(const Args& a, long long& tab) {
    tab = 0;
    return a.size() <= 2 && (a.size() < 2 || (eng::CommandChannel::parseInt(a[1], tab) && tab >= 0 && tab <= 4));
}

std::string ranking(const Args& a, Json::Value& r) {
    long long tab = 0;
    if (!tabArgument(a, tab)) return "wants a tab 0..4 or nothing";
    eng::Node* layer = runningHubLayer();
    if (!layer) return "the ranking window opens from the running hub";
    Custom_Pop* p = C_COMPETITION_ENTRY::openRanking(layer, static_cast<int>(tab));
    // A null window is reported as opened false and not as an error, unlike in boss, which needs
    // the list to read its tab.
    r["opened"] = p != nullptr;
    r["count"] = C_POPUP_MGR::init()->getPopupNowCount();
    return {};
}

std::string arena(const Args& a, Json::Value& r) {
    if (a.size() != 1) return "wants nothing more";
    eng::Node* layer = runningHubLayer();
    if (!layer) return "the arena opens from the running hub";
    C_COMPETITION_ENTRY::openArena(layer);
    // Counted straight after the call, so a window that opens later is not included.
    r["count"] = C_POPUP_MGR::init()->getPopupNowCount();
    return {};
}

std::string boss(const Args& a, Json::Value& r) {
    long long tab = 0;
    if (!tabArgument(a, tab)) return "wants a tab 0..4 or nothing";
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!runningHubLayer()) return "the boss list opens from the running hub";
    // The data manager needs no null check here, as runningHubLayer has already returned a layer
    // from it.
    PopupBoss* list = PopupBoss::open(dm->getMainSceneLayer(), static_cast<int>(tab));
    if (!list) return "the boss list did not open";
    r["tab"] = list->getTab();
    r["count"] = C_POPUP_MGR::init()->getPopupNowCount();
    return {};
}
}  // namespace

void installBossCommands() {
    eng::CommandChannel::instance().registerCommand("hub", "boss|ranking|arena [TAB]", [](const Args& a, Json::Value& r) -> std::string {
        if (a.empty()) return "wants a hub button: boss, ranking or arena";
        if (a[0] == "boss") return boss(a, r);
        if (a[0] == "ranking") return ranking(a, r);
        if (a[0] == "arena") return arena(a, r);
        return "no hub button " + a[0];
    });
}

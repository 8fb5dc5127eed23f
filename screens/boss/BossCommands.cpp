#include "screens/boss/BossCommands.h"

#include "engine/core/Log.h"

#include <json/json.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/harness/CommandChannel.h"
#include "screens/boss/PopupBoss.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"

namespace {
using Args = std::vector<std::string>;

std::string boss(const Args& a, Json::Value& r) {
    long long tab = 0;
    if (a.size() > 2 || (a.size() == 2 && (!eng::CommandChannel::parseInt(a[1], tab) || tab < 0 || tab > 4)))
        return "wants a tab 0..4 or nothing";
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    eng::Director* d = eng::Director::getInstance();
    if (!dm || !dm->getHub() || !dm->getMainSceneLayer() || d->isTransitionRunning() ||
        dm->getMainSceneLayer()->getScene() != d->getRunningScene())
        return "the boss list opens from the running hub";
    PopupBoss* list = PopupBoss::open(dm->getMainSceneLayer(), static_cast<int>(tab));
    if (!list) return "the boss list did not open";
    r["tab"] = list->getTab();
    r["count"] = C_POPUP_MGR::init()->getPopupNowCount();
    return {};
}
}  // namespace

void installBossCommands() {
    eng::CommandChannel::instance().registerCommand("hub", "boss [TAB]", [](const Args& a, Json::Value& r) -> std::string {
        if (a.empty()) return "wants a hub button: boss";
        if (a[0] == "boss") return boss(a, r);
        return "no hub button " + a[0];
    });
}

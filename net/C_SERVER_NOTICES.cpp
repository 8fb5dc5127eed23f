#include "net/C_SERVER_NOTICES.h"

#include "app/C_MAINLOADING.h"
#include "core/ClipboardHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Director.h"
#include "platform/PlayServices.h"
#include "scenes/SceneMakers.h"
#include "scenes/boot/Intro_Scene.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

void C_SERVER_NOTICES::record(Notice n) {
    // A long session would otherwise grow this without bound.
    if (m_notices.size() >= 1000) m_notices.erase(m_notices.begin(), m_notices.begin() + 500);
    m_notices.push_back(std::move(n));
}

int C_SERVER_NOTICES::count(const std::string& kind, int value) const {
    int n = 0;
    for (const auto& x : m_notices)
        if (x.kind == kind && (value == 0 || x.value == value)) ++n;
    return n;
}

void C_SERVER_NOTICES::openPopup(int value, eng::Node* parent) {
    eng::log("server notice: popup %d", value);
    record({"popup", value, "", parent});
    // Popups whose class is not built yet come back null: the notice is then only recorded.
    if (auto* pm = C_POPUP_MGR::getInstance())
        if (Custom_Pop* popup = pm->createPopup(value)) popup->showPopup(parent);
}

void C_SERVER_NOTICES::toast(const std::string& text, float delay, float stay) {
    auto* dm = C_DATA_MANAGER::getInstance();
    eng::Node* layer = dm ? dm->getMainSceneLayer() : nullptr;
    // The boot scenes register no main-scene layer: their toasts go on the running scene.
    if (!layer) layer = eng::Director::getInstance()->getRunningScene();
    record({"toast", 0, text, layer, delay, stay});
    if (!layer) return;
    if (C_SimplePop_Slot* slot = C_SIMPLEPOP_MGR::init()->createSlot()) slot->setSlot(layer, "", text, delay, stay, 0, 0);
}

void C_SERVER_NOTICES::textBox(const std::string& text, float delay, float stay) {
    record({"text_box", 0, text, nullptr, delay, stay});
}

void C_SERVER_NOTICES::materialBox(const std::string& icon, const std::string& text) {
    record({"material_box", 0, text + "|" + icon});
}

namespace {
// Why no fight may open now, or null when one may: with no scene running nothing would be pushed
// (the notice alone is kept), and over a loaded save with the hub up it opens. Only the hubs
// register the main scene layer, which the fights and the arena hub open over.
const char* noFightReason() {
    if (!eng::Director::getInstance()->getRunningScene()) return nullptr;
    const C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm || !dm->isProgressLoaded()) return "the save is not loaded yet";
    if (!dm->getMainSceneLayer()) return "the hub is not up";
    return nullptr;
}
}  // namespace

bool C_SERVER_NOTICES::fightMayOpen(const std::string& name) const {
    const char* why = noFightReason();
    if (why) eng::log("server notice: %s dropped: its reply came where it cannot open (%s)", name.c_str(), why);
    return !why;
}

bool C_SERVER_NOTICES::fightMayAsk(const std::string& name) const {
    const char* why = noFightReason();
    if (why) eng::log("server notice: %s not asked for: it could not open here (%s)", name.c_str(), why);
    return !why;
}

void C_SERVER_NOTICES::pushScene(const std::string& name) {
    eng::log("server notice: push %s", name.c_str());
    record({"scene", 0, name});
    const SceneMakers& makers = SceneMakers::instance();
    auto* director = eng::Director::getInstance();
    if (!makers.has(name) || !director->getRunningScene()) return;
    std::string error;
    if (eng::Scene* scene = makers.make(name, "", error))
        director->pushSceneWithFade(scene, 1.0f);
    else
        eng::log("server notice: no %s scene: %s", name.c_str(), error.c_str());
}

void C_SERVER_NOTICES::replaceScene(const std::string& name) {
    eng::log("server notice: replace the scene with %s", name.c_str());
    record({"replace_scene", 0, name});
    // The restored account's hub replaces the running scene with a 1.2-s fade.
    auto* director = eng::Director::getInstance();
    if (!director->getRunningScene() || !SceneMakers::instance().has(name)) return;
    std::string error;
    if (eng::Scene* scene = SceneMakers::instance().make(name, "", error)) director->replaceSceneWithFade(scene, 1.2f);
    else eng::log("server notice: %s could not be made: %s", name.c_str(), error.c_str());
}

void C_SERVER_NOTICES::platformToast(const std::string& text) {
    ClipboardHelper::setToastMessage(text);
    record({"platform_toast", 0, text});
}

bool C_SERVER_NOTICES::isSignedIn() { return platform::PlayServices::instance().isSignedIn(); }

void C_SERVER_NOTICES::writeCloudKey(const std::string& tenBytes) {
    platform::PlayServices::instance().saveGameData("RecoverKey", tenBytes);
    // The code itself never goes into the list: it is a credential.
    record({"cloud_key", 0, {}});
}

void C_SERVER_NOTICES::restart() {
    eng::log("server notice: restart at the title scene");
    record({"restart", 0, {}});
    auto* director = eng::Director::getInstance();
    if (director->getRunningScene()) director->replaceSceneWithFade(C_MAINLOADING::scene(), 1.2f);
}

void C_SERVER_NOTICES::runIntro() {
    eng::log("server notice: intro scene");
    record({"intro", 0, {}});
    auto* director = eng::Director::getInstance();
    if (director->getRunningScene()) director->replaceSceneWithFade(Intro_Scene::scene(), 0.2f);
}

void C_SERVER_NOTICES::endApplication() {
    eng::log("server notice: end the application");
    record({"end", 0, {}});
}

#include "tests/scenes/SceneFixture.h"
#include "tests/support/BuildSpeed.h"

#include "tests/support/GameSingletons.h"
#include "tests/support/SavedFiles.h"

#include "battle/units/C_BATTLE_REGISTRIES.h"
#include "battle/units/C_UNITMGR.h"

#include <chrono>
#include <thread>

#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_SPINE_MGR.h"
#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/core/Director.h"
#include "engine/core/MainQueue.h"
#include "engine/files/FileUtils.h"
#include "engine/input/InputInjector.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequestLog.h"
#include "engine/visuals/Label.h"
#include "items/C_GROCERY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "platform/AdMob.h"
#include "platform/PlayServices.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "screens/growth/C_SKIN_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_SIMPLEPOP_MGR.h"

namespace scenes_test {

StandInPopup* StandInPopup::make(int value) {
    auto* p = eng::createWithInit<StandInPopup>();
    p->value = value;
    p->setName("stand_in_" + std::to_string(value));
    log().push_back(std::to_string(value));
    return p;
}

void StandInPopup::setTab(int tab) { log().push_back(std::to_string(value) + " tab " + std::to_string(tab)); }

std::vector<std::string>& StandInPopup::log() {
    static std::vector<std::string> entries;
    return entries;
}

void SceneFixture::SetUp() {
    EngineFixture::SetUp();
    C_SETTINGS::init()->resetOverrides();
    testing_support::dropGameSingletons();
    eng::HttpClient::destroyInstance();
    server = std::make_shared<eng::FakeTransport>();
    server->addReply("test2.php", 200, std::to_string(kServerTime));
    server->addReply("", 200, "1");
    eng::HttpClient::setDefaultTransport(server);
    eng::HttpRequestLog::instance().clear();
    StandInPopup::log().clear();
    // The hub and the town send requests as they go (the day's attendance among them, whose
    // answer draws the daily quests): each answer lands before the frame after its request.
    answerBeforeEachFrame();

    // The data tables never change: they are read once for the whole run.
    testing_support::startTitleManagers();
    save = C_JSON_MGR::getInstance();
    dm = C_DATA_MANAGER::getInstance();
    // The server wait boxes the hub's requests open close by themselves as frames pass; they are
    // the client's concern (tested with the system boxes), so the scenes' counts leave them out.
    standIns_.push_back(C_POPUP_MGR::POPUP_LOADING);
    C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_LOADING, []() -> Custom_Pop* { return nullptr; });
}

void SceneFixture::TearDown() {
    for (int v : standIns_) C_POPUP_MGR::setBuilder(v, nullptr);
    C_POPUP_MGR::clearBuilders();
    // A test may end mid-battle: the units, shots and pickups go while their layers still stand,
    // as a battle's end takes them.
    C_BATTLE_REGISTRIES::deleteAll();
    if (C_UNITMGR* units = C_UNITMGR::getInstance()) units->deleteAllLobby();
    eng::Director::resetInstance();
    testing_support::dropGameSingletons();
    eng::HttpClient::destroyInstance();
    eng::HttpClient::setDefaultTransport(nullptr);
    C_SETTINGS::init()->resetOverrides();
    EngineFixture::TearDown();
}

void SceneFixture::standIn(int value) {
    standIns_.push_back(value);
    C_POPUP_MGR::setBuilder(value, [value]() -> Custom_Pop* { return StandInPopup::make(value); });
}

void SceneFixture::standIn(std::initializer_list<int> values) {
    for (int v : values) standIn(v);
}

void SceneFixture::settle() {
    const auto limit = std::chrono::steady_clock::now() + testing_support::scaledLimit(std::chrono::seconds(10));
    while (eng::HttpClient::hasInstance() && eng::HttpClient::getInstance()->pendingCount() > 0 &&
           std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        eng::MainQueue::instance().drain();
    }
}

int SceneFixture::requestsTo(const std::string& script) {
    int n = 0;
    for (const auto& e : eng::HttpRequestLog::instance().entries()) n += e.url.find(script) != std::string::npos;
    return n;
}

Json::Value SceneFixture::saveFile() const {
    Json::Value root;
    testing_support::waitForSaves();
    Json::Reader().parse(eng::FileUtils::getInstance()->getStringFromFile(writable() + "/user_data.json"), root);
    return root;
}

void SceneFixture::run(eng::Scene* scene) {
    eng::Director::getInstance()->runWithScene(scene);
    step(1);
}

eng::Node* SceneFixture::runningLayer() const {
    eng::Director* d = eng::Director::getInstance();
    eng::Scene* s = d->getRunningScene();
    if (!s || d->isTransitionRunning() || s->getChildren().empty()) return nullptr;
    return s->getChildren().front();
}

std::string SceneFixture::runningLayerName() const {
    eng::Node* layer = runningLayer();
    return layer ? layer->className() : "";
}

bool SceneFixture::showsText(eng::Node* root, const std::string& text) {
    if (!root) return false;
    if (auto* l = dynamic_cast<eng::Label*>(root))
        if (l->getString() == text) return true;
    for (eng::Node* c : root->getChildren())
        if (showsText(c, text)) return true;
    return false;
}

void SceneFixture::tapNode(eng::Node* node) {
    ASSERT_NE(node, nullptr);
    eng::InputInjector::tap(eng::InputInjector::centreOf(node));
}

LOBBY_SCENE_01* LobbyFixture::runLobby() {
    // The boot scenes that lead to the hub load the store before it is built, so the hub's first
    // requests carry the player's values (the store sends nothing before its load).
    if (!dm->isProgressLoaded()) dm->initDataAll();
    eng::Scene* s = LOBBY_SCENE_01::scene();
    lobby = dynamic_cast<LOBBY_SCENE_01*>(s->getChildByName("LOBBY_SCENE_01"));
    run(s);
    settle();
    return lobby;
}

C_Button* LobbyFixture::button(const std::string& field) const { return lobby ? lobby->getButton(field) : nullptr; }

void LobbyFixture::tapButton(const std::string& field) {
    C_Button* b = button(field);
    ASSERT_NE(b, nullptr) << field;
    tapNode(b);
}

}  // namespace scenes_test

#pragma once
// The managers a boot scene or the hub needs, started the way the title starts them, over a
// fresh writable folder, with a scripted game server: the server-time ping answers a fixed
// time, every other request "1", each answer handed over before the frame after its request.
// Popups whose screens are not built can be replaced by stand-ins that record what the hub
// asked of them.
#include <json/json.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/net/FakeTransport.h"
#include "tests/support/EngineFixture.h"
#include "ui/Custom_Pop.h"

class C_DATA_MANAGER;
class C_JSON_MGR;
class C_Button;
class LOBBY_SCENE_01;

namespace scenes_test {

// A popup that stands in for a screen not built yet; the log lists "VALUE" on build and
// "VALUE tab N" for every tab the opener selects.
class StandInPopup : public Custom_Pop {
public:
    static StandInPopup* make(int value);
    void setTab(int tab) override;
    static std::vector<std::string>& log();
    int value = 0;
};

class SceneFixture : public testing_support::EngineFixture {
protected:
    static constexpr int kServerTime = 1000000;

    void SetUp() override;
    void TearDown() override;

    // Builds value's popups as stand-ins for the rest of the test.
    void standIn(int value);
    void standIn(std::initializer_list<int> values);
    // Runs frames until every request sent has had its reply handled.
    void settle();
    // Requests sent so far whose address holds `script`.
    static int requestsTo(const std::string& script);
    // The save file as the disk holds it.
    Json::Value saveFile() const;
    // Runs `scene` as the only scene (one frame).
    void run(eng::Scene* scene);
    // The running scene's first layer, or null; none while a fade runs.
    eng::Node* runningLayer() const;
    std::string runningLayerName() const;
    // A tap on the centre of a node (what a player's finger does).
    static void tapNode(eng::Node* node);
    // Whether a label under `root` shows `text` (timed text boxes, toasts, captions).
    static bool showsText(eng::Node* root, const std::string& text);

    std::shared_ptr<eng::FakeTransport> server;
    C_DATA_MANAGER* dm = nullptr;
    C_JSON_MGR* save = nullptr;

private:
    std::vector<int> standIns_;
};

class LobbyFixture : public SceneFixture {
protected:
    // Builds and runs a hub (one frame) and lets the start-up requests settle.
    LOBBY_SCENE_01* runLobby();
    C_Button* button(const std::string& field) const;
    void tapButton(const std::string& field);
    LOBBY_SCENE_01* lobby = nullptr;
};

}  // namespace scenes_test

#pragma once
// The boss list's screens over a hub-like scene: the tutorial boxes kept shut (each tab would
// open one), a background layer like a hub's, stand-ins for the popups other screens build that
// record what they were asked, and a hero at a chosen level.
#include <json/json.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/C_JSON_MGR.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/SavedFiles.h"
#include "ui/C_Button.h"

namespace screens_test {

class BossFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_TUTORIAL, [] { return static_cast<Custom_Pop*>(nullptr); });
        bg = eng::Layer::create();
        bg->setContentSize({480, 270});
        scene->addChild(bg);
        dm->setBgLayer(bg);
    }
    void TearDown() override {
        for (int v : m_standIns) C_POPUP_MGR::setBuilder(v, nullptr);
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_TUTORIAL, nullptr);
        ScreenFixture::TearDown();
    }
    void setLevel(int level) { dm->addLevel(dm->getCharacterType(), level - dm->getLevel(dm->getCharacterType())); }
    // Popup `value` built as a stand-in that records its value in asked() when made.
    void standIn(int value) {
        m_standIns.push_back(value);
        C_POPUP_MGR::setBuilder(value, [this, value] {
            asked.push_back(value);
            struct Blank : Custom_Pop {};
            return static_cast<Custom_Pop*>(eng::createWithInit<Blank>());
        });
    }
    // The atlas frame a button or sprite shows, or the file its picture came from.
    static std::string frameOf(const eng::Node* n) {
        const eng::Sprite* s = nullptr;
        if (const auto* b = dynamic_cast<const C_Button*>(n)) s = b->getRendererNormal();
        if (!s) s = dynamic_cast<const eng::Sprite*>(n);
        if (!s) return "";
        if (!s->getFrameName().empty()) return s->getFrameName();
        return s->getTexture() ? s->getTexture()->getKey() : "";
    }
    // A popup that only reports a tag to its callbacks, on the stack like a real one.
    Custom_Pop* answering(int tag) {
        struct Answer : Custom_Pop {};
        auto* a = eng::createWithInit<Answer>();
        a->setTagNum(tag);
        return a;
    }

    // The save file as it is on disk once the writes are done.
    Json::Value savedFile() const {
        testing_support::waitForSaves();
        std::ifstream in(writable() + "/user_data.json");
        Json::Value v;
        Json::Reader().parse(in, v);
        return v;
    }
    int fileWrites() const { return C_JSON_MGR::getInstance()->getFileWriteCount(); }

    eng::Layer* bg = nullptr;
    std::vector<int> asked;

private:
    std::vector<int> m_standIns;
};

}  // namespace screens_test

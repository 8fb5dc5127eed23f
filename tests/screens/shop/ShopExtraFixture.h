#pragma once
// The shop fixture with what the stand-aside shop screens' tests share: popups by value, the
// save file as it is on disk, and a stand-in owner that records the results its cells report.
#include <json/json.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "tests/screens/shop/ShopFixture.h"
#include "ui/C_POPUP_OWNER.h"
#include "tests/support/SavedFiles.h"

namespace shop_test {

// The older draw and shop popup's place: a layer whose result handler closes the child and
// keeps its tag.
class RecordingOwner : public eng::Layer, public C_POPUP_OWNER {
public:
    static RecordingOwner* create() { return eng::createWithInit<RecordingOwner>(); }
    void popCallback_Ok(eng::Ref* child) override { tags.push_back(closeChild(child)); }
    std::vector<int> tags;
};

class ShopExtraFixture : public ShopFixture {
protected:
    template <class T>
    T* open(int value, eng::Node* on = nullptr) {
        auto* p = dynamic_cast<T*>(mgr->createPopup(value));
        if (p) p->showPopup(on ? on : dm->getMainSceneLayer());
        return p;
    }
    void setDia(double n) {
        dm->minDia(dm->getDia(), false);
        dm->addDia(n, false);
    }
    Json::Value saveFile() const {
        testing_support::waitForSaves();
        std::ifstream in(writable() + "/user_data.json", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        Json::Value v;
        Json::Reader().parse(ss.str(), v);
        return v;
    }
    // A touch that stays down on a widget (the frame that delivers it is run).
    void hold(eng::Node* w) {
        const eng::Size s = w->getContentSize();
        eng::InputInjector::down(7, w->convertToWorldSpace({s.width / 2, s.height / 2}));
        step(1);
    }
    void release(eng::Node* w) {
        const eng::Size s = w->getContentSize();
        eng::InputInjector::up(7, w->convertToWorldSpace({s.width / 2, s.height / 2}));
        step(1);
    }
    // The timed text boxes under `layer` that show `key`'s text.
    int boxCount(eng::Node* layer, const std::string& key) const { return countLabels(layer, dm->getTextData(key)); }
    bool hasBox(eng::Node* layer, const std::string& key) const { return boxCount(layer, key) > 0; }
    static int countLabels(eng::Node* layer, const std::string& text) {
        if (!layer) return 0;
        int n = 0;
        for (eng::Node* c : layer->getChildren()) {
            if (auto* l = dynamic_cast<eng::Label*>(c); l && l->getString() == text) ++n;
            n += countLabels(c, text);
        }
        return n;
    }
    bool onStack(Custom_Pop* p) const {
        for (Custom_Pop* q : mgr->getPopupList())
            if (q == p) return true;
        return false;
    }
};

}  // namespace shop_test

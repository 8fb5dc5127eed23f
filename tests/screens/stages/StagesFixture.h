#pragma once
// The story road's screens over a hub-like scene: the shipped tables (small stage tables where
// a test needs rows), a fresh store, the toast and reward-cell managers, and a hub layer that
// the full-screen screens hide. Stand-ins take the place of the screens other areas build.
#include <string>
#include <vector>

#include "core/C_SETTINGS.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/C_POPUP_MGR.h"

namespace eng { class Node; }

namespace screens_test {

class StagesFixture : public ScreensFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds popup `value` and shows it over `parent` (the main scene layer when null).
    template <class T>
    T* open(int value, eng::Node* parent = nullptr) {
        Custom_Pop* p = C_POPUP_MGR::getInstance()->createPopup(value);
        if (p) p->showPopup(parent ? parent : mainLayer);
        return dynamic_cast<T*>(p);
    }
    // The live deployment (game mode 1): locks hold.
    static void liveMode() { C_SETTINGS::init()->set("game_mode", "1"); }
    // The message toasts showing the text of `key`.
    int toasts(const std::string& key) const;
    // The texts of the message toasts on screen (a new one replaces the last).
    std::vector<std::string> toastTexts() const;
    // The popups of `value` on the factory's stack.
    int onStack(int value) const;
    Custom_Pop* topOf(int value) const;
    std::string text(const std::string& key) const { return dm->getTextData(key); }
    // A stage table of `rows` rows where every cell reads `fill` except those set by `cells`
    // (row, column, value).
    struct Cell {
        int row, column, value;
    };
    void stageTable(int type, int rows, const std::vector<Cell>& cells, int fill = 0);
    // Clears stage `index` of `type` with `stars` and raises the area's progress to `latest`.
    void clearStage(int type, int index, int stars);
    void setProgress(int type, int latest) { dm->setStageClearLatestNum(type, latest); }

    // What the frame shows at a star's place of the entry or the result (the node of its empty
    // frame or of the filled star over it): the filled star's yellow in its middle, the empty
    // frame's gold rim round a middle that is not yellow, or neither.
    enum class StarLook { FILLED, EMPTY_FRAME, NONE };
    static StarLook starLook(const eng::Node* place);

    eng::Layer* lobby = nullptr;
};

}  // namespace screens_test

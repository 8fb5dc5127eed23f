/*
 * Both fakes turn the store's outward calls into plain counters and lists, so a test hands one to
 * the store, makes a change and reads back what was asked for. Entries stay in call order and
 * nothing clears them, so a test that counts a single change must zero or read the fields first.
 */
#pragma once
// Stand-ins for the screens and the game-server client that record what the store asked of them.
#include <string>
#include <vector>

#include "state/C_DATA_MANAGER_SERVER_LINK.h"
#include "state/C_DATA_MANAGER_UI_LINK.h"

namespace state_test {

struct FakeUiLink : C_DATA_MANAGER_UI_LINK {
    std::vector<std::string> toasts, effects;
    std::vector<int> popups;
    std::vector<std::pair<int, double>> cells;
    // Only the text is kept; the other arguments are dropped.
    void showToast(eng::Node*, const std::string&, const std::string& text, float, float, const eng::Vec2&) override {
        toasts.push_back(text);
    }
    void openPopup(eng::Node*, int type) override { popups.push_back(type); }
    void playEffect(const std::string& file) override { effects.push_back(file); }
    void addRewardCell(int kind, double amount) override { cells.emplace_back(kind, amount); }
};

struct FakeServerLink : C_DATA_MANAGER_SERVER_LINK {
    int autoSaves = 0, saves = 0;
    std::vector<int> logs;
    void onHttpPostUserDataAutoSave() override { ++autoSaves; }
    void onHttpPostUserDataSave(eng::Node*) override { ++saves; }
    void onPostLog(eng::Node*, int n) override { logs.push_back(n); }
};

}  // namespace state_test

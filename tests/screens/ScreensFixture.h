#pragma once
// A running scene for screen tests: the shipped tables, a fresh save store and game-state store,
// the item, rune and cell managers and the popup factory, with a main scene layer and a
// background layer registered like a hub's. Stand-in popups stand for classes other screens
// build; every builder installed here is removed after the test.
#include <set>
#include <string>
#include <vector>

#include "core/C_JSON_MGR.h"
#include "engine/core/Scene.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TableOverrides.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/Custom_Pop.h"

namespace screens_test {

// A popup that only records what was asked of it and reports a tag when told to.
class StandInPopup : public Custom_Pop {
public:
    static StandInPopup* create() { return eng::createWithInit<StandInPopup>(); }
    void setTab(int tab) override { tabs.push_back(tab); }
    // Reports `tag` through the stored callbacks, as a real child's button would.
    void report(int tag) {
        setTagNum(tag);
        onCallBackFunc();
    }
    std::vector<int> tabs;
};

// A result owner (a cell's owner, a detail's opener) that records what its children report:
// the child, its tag, and whether the child was still on the popup stack when it reported.
class RecordingOwner : public eng::Layer, public C_POPUP_OWNER {
public:
    static RecordingOwner* create() { return eng::createWithInit<RecordingOwner>(); }
    void popCallback_Ok(eng::Ref* popup) override;
    std::vector<Custom_Pop*> results;
    std::vector<int> tags;
    std::vector<bool> childOnStack;
};

class ScreensFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Installs a stand-in for popup `value`; the popups it made are listed (and kept) in made().
    void standIn(int value);
    const std::vector<StandInPopup*>& made() const { return m_made; }
    StandInPopup* lastMade() const { return m_made.empty() ? nullptr : m_made.back(); }

    // A stored item record of the current hero under the next free number; the manager is
    // reloaded with every item. Returns the loaded item.
    C_ITEM* addItem(int part, int level, int grade = 1, int enhance = 0);
    // `count` such records, the manager reloaded once at the end.
    void addItems(int count, int part, int level);
    // A stored rune record under the next free number; the rune manager is reloaded.
    C_STONE* addRune(int type, int grade, double price = 50, double refine = 4);
    // The texts of the timed message boxes under `node` (the store's setSimplePopup boxes).
    static std::vector<std::string> boxTexts(eng::Node* node);
    // The save file as it is on disk.
    Json::Value savedFile() const;
    // How often the save file was written since the last markWrites().
    static int fileWrites();
    static void markWrites();
    void flush();
    // One recording owner on the scene for the whole test.
    RecordingOwner* owner();

    testing_support::TableOverrides tables;
    C_DATA_MANAGER* dm = nullptr;
    C_ITEM_MGR* im = nullptr;
    C_STONE_MGR* sm = nullptr;
    eng::Scene* scene = nullptr;
    eng::Layer* mainLayer = nullptr;
    eng::Layer* bgLayer = nullptr;

private:
    // Stores one record and returns its unique number.
    int storeItem(int part, int level, int grade, int enhance);
    static int s_writesAtMark;
    std::set<int> m_standIns;
    std::vector<StandInPopup*> m_made;
    int m_nextItem = 0, m_nextRune = 0;
    RecordingOwner* m_owner = nullptr;
};

}  // namespace screens_test

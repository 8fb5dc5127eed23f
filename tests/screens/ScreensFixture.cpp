#include "tests/screens/ScreensFixture.h"

#include <fstream>
#include <functional>

#include "core/C_SETTINGS.h"
#include "core/C_SPINE_MGR.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_PACKAGE_MGR.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_REWARD_MGR.h"
#include "tests/support/SavedFiles.h"

namespace screens_test {

namespace {
void releaseAll() {
    // The manager may not exist yet on the first call, so its lists are emptied only when it is
    // there.
    if (C_ITEM_MGR* im = C_ITEM_MGR::getInstance()) {
        im->removeAll();
        im->removeInGameDataAll();
        im->removePacakgeItemAll();
        im->removePvpItemAll();
    }
    C_POPUP_MGR::release();
    C_POPUP_MGR::clearBuilders();
    C_INVENTORY_MGR::release();
    C_PACKAGE_MGR::release();
    C_REWARD_MGR::release();
    C_ITEM_MGR::release();
    C_STONE_MGR::release();
    C_SPINE_MGR::release();
    C_DATA_MANAGER::release();
    C_JSON_MGR::release();
}

// Collects the labels lying directly in a "simple_popup" node, and looks for such nodes at any
// depth. Texts come out in the order of the tree.
void collectBoxes(eng::Node* node, std::vector<std::string>& out) {
    for (eng::Node* c : node->getChildren()) {
        if (c->getName() == "simple_popup")
            for (eng::Node* part : c->getChildren())
                if (auto* l = dynamic_cast<eng::Label*>(part)) out.push_back(l->getString());
        collectBoxes(c, out);
    }
}
}  // namespace

void ScreensFixture::SetUp() {
    EngineFixture::SetUp();
    C_SETTINGS::init()->resetOverrides();
    testing_support::TableOverrides::loadShippedOnce();
    // Clears leftovers of earlier tests before the stores are created again below.
    releaseAll();
    C_JSON_MGR* j = C_JSON_MGR::init();
    j->readJson(false);
    j->readTimeJson();
    dm = C_DATA_MANAGER::init();
    dm->initDataAll();
    im = C_ITEM_MGR::init();
    sm = C_STONE_MGR::init();
    C_INVENTORY_MGR::init();
    C_POPUP_MGR::init();
    // A fixed seed makes random results repeat from run to run.
    eng::lockRandomSeed(1);
    scene = runScene();
    bgLayer = eng::Layer::create();
    mainLayer = eng::Layer::create();
    scene->addChild(bgLayer);
    scene->addChild(mainLayer);
    dm->setMainSceneLayer(mainLayer);
    dm->setBgLayer(bgLayer);
    dm->setGameSceneLayer(bgLayer);
    // Done last, so the messages logged during set-up are not taken for the test's own.
    eng::LogCapture::instance().clear();
}

// Adds one entry to each of the three lists per call, so the same index describes the same
// callback. Something that is no Custom_Pop is recorded as null with the tag -1.
void RecordingOwner::popCallback_Ok(eng::Ref* popup) {
    auto* child = dynamic_cast<Custom_Pop*>(popup);
    results.push_back(child);
    tags.push_back(child ? child->getTagNum() : -1);
    bool shown = false;
    // Notes whether the popup was still listed at the moment of the callback, which cannot be
    // found out afterwards.
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance())
        for (Custom_Pop* p : pm->getPopupList()) shown = shown || p == child;
    childOnStack.push_back(shown);
}

// Created on first use and added to the scene, so tests that never ask for it have no extra node.
RecordingOwner* ScreensFixture::owner() {
    if (!m_owner) {
        m_owner = RecordingOwner::create();
        scene->addChild(m_owner);
    }
    return m_owner;
}

void ScreensFixture::TearDown() {
    m_owner = nullptr;
    // These builders capture the fixture, so they are taken out before anything they use is
    // dropped.
    for (int v : m_standIns) C_POPUP_MGR::setBuilder(v, nullptr);
    m_standIns.clear();
    releaseAll();
    for (StandInPopup* p : m_made) p->release();
    m_made.clear();
    tables.restoreAll();
    C_SETTINGS::init()->resetOverrides();
    EngineFixture::TearDown();
}

void ScreensFixture::standIn(int value) {
    m_standIns.insert(value);
    C_POPUP_MGR::setBuilder(value, [this]() -> Custom_Pop* {
        StandInPopup* p = StandInPopup::create();
        p->retain();  // listed until the test ends, closed or not
        m_made.push_back(p);
        return p;
    });
}

C_ITEM* ScreensFixture::addItem(int part, int level, int grade, int enhance) {
    const int num = storeItem(part, level, grade, enhance);
    // The item returned comes from this load, not from the local record that was saved.
    im->loadItemData(dm->getCharacterType(), -1);
    return im->getItemFromUniqueNum(num);
}

void ScreensFixture::addItems(int count, int part, int level) {
    for (int i = 0; i < count; ++i) storeItem(part, level, 1, 0);
    // One load after all the records are stored is enough for the whole batch.
    im->loadItemData(dm->getCharacterType(), -1);
}

int ScreensFixture::storeItem(int part, int level, int grade, int enhance) {
    C_ITEM item;
    item.nItemNum = ++m_nextItem;
    // Numbers count up within the fixture, so two items never share one: item 3 gets the unique
    // number 503.
    item.nUniqueNum = 500 + m_nextItem;
    item.nCharacterType = dm->getCharacterType();
    item.eType = static_cast<ITEM::E_ITEM_TYPE>(part);
    item.nNum = level;
    item.nLv = level;
    item.nStar = 1;
    // A grade past the last one cannot be held by the record's enum: it goes into the stored
    // record as the number it is, and the load decides what it becomes.
    const bool gradeInRange = grade >= ITEM::GRADE_0 && grade <= ITEM::GRADE_7;
    item.eGrade = gradeInRange ? static_cast<ITEM::E_ITEM_GRADE>(grade) : ITEM::GRADE_7;
    item.nEnhance = enhance;
    item.nBasicType_1 = NAMEINFO::ATK_MIN;
    // Values follow from the level: level 10 gives a basic value of 100, a price of 200 and 2 + 10
    // / 5 = 4 refine stones. The division is between integers, so level 4 still gives 2.
    item.fBasicValue_1 = item.fBasicValueBackup_1 = 10.0 * level;
    item.fPrice = 20.0 * level;
    item.fRefineStoneValue = 2 + level / 5;
    item.saveItem(dm->getCharacterType(), false);
    // The record was saved with GRADE_7 in place of the grade; here it is read back, given the
    // real number and stored again, so the save above must come first.
    if (!gradeInRange) {
        C_JSON_MGR* j = C_JSON_MGR::getInstance();
        const std::string key = C_ITEM::recordKey(dm->getCharacterType(), item.nItemNum);
        Json::Value record = j->getArrayForKey(key.c_str());
        record["eGrade"] = grade;
        j->setArrayForKey(key.c_str(), record, false);
    }
    return item.nUniqueNum;
}

C_STONE* ScreensFixture::addRune(int type, int grade, double price, double refine) {
    C_STONE rune;
    rune.nStoneNum = ++m_nextRune;
    // Runes start above 900 and items above 500, which keeps their numbers apart in small tests.
    rune.nStoneUniqueNum = 900 + m_nextRune;
    rune.eType = type;
    rune.eGrade = grade;
    rune.nLv = 1;
    rune.fPrice = price;
    rune.fRefineStoneValue = refine;
    rune.saveStone(false);
    sm->loadStoneData(0);
    return sm->getStoneFromUniqueNum(rune.nStoneUniqueNum);
}

std::vector<std::string> ScreensFixture::boxTexts(eng::Node* node) {
    std::vector<std::string> out;
    if (node) collectBoxes(node, out);
    return out;
}

Json::Value ScreensFixture::savedFile() const {
    testing_support::waitForSaves();
    std::ifstream in(writable() + "/user_data.json");
    Json::Value v;
    Json::Reader().parse(in, v);
    return v;
}

// Counts the writes since the last markWrites. Without a manager it gives 0.
int ScreensFixture::fileWrites() {
    C_JSON_MGR* j = C_JSON_MGR::getInstance();
    return j ? j->getFileWriteCount() - s_writesAtMark : 0;
}

void ScreensFixture::markWrites() {
    C_JSON_MGR* j = C_JSON_MGR::getInstance();
    s_writesAtMark = j ? j->getFileWriteCount() : 0;
}

// Static, so the mark outlives a single test; a test that counts writes sets its own mark first.
int ScreensFixture::s_writesAtMark = 0;

// Writes the save store and reads it back in, and has nothing to do with the network. It needs the
// manager that SetUp creates.
void ScreensFixture::flush() {
    C_JSON_MGR::getInstance()->saveJson();
    C_JSON_MGR::getInstance()->readJson(false);
}

}  // namespace screens_test

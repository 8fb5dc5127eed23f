/*
 * Prepares the scene for rune screen tests: stores runes, opens the screen, feeds it results from
 * child popups and reads back what it did. SetUp gives the popup manager a lobby layer and the
 * data manager a link that counts uploads. Runes go through the save and a reload, so a test works
 * with the stored rune and not the one first built. The screen that open() keeps is the one
 * report() binds its child to, so open() has to come first.
 */
#include "tests/screens/runes/RuneScreenFixture.h"

#include "engine/audio/AudioEngine.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_STONE.h"
#include "screens/equipment/C_Inventory_Slot.h"

namespace screens_test {

void RuneScreenFixture::SetUp() {
    ScreensFixture::SetUp();
    lobby = eng::Layer::create();
    scene->addChild(lobby);
    C_POPUP_MGR::getInstance()->setLobbyLayer(lobby);
    link.autoSaves = 0;
    dm->setServerLink(&link);
}

void RuneScreenFixture::TearDown() {
    // The link is a member of the fixture, so the data manager has to let go of it before the
    // fixture is destroyed.
    if (dm) dm->setServerLink(nullptr);
    ScreensFixture::TearDown();
}

PopupRune* RuneScreenFixture::open() {
    screen = dynamic_cast<PopupRune*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_RUNE));
    if (screen) screen->showPopup(mainLayer);
    step(1);
    return screen;
}

C_STONE* RuneScreenFixture::rune(int type, int grade, Stats basic, Stats options, double price, double refine) {
    C_STONE* r = addRune(type, grade, price, refine);
    // The index moves on for a pair of kind 0 too, so the pairs after it keep their slots.
    int i = 0;
    for (const auto& [kind, value] : basic) {
        r->nBasicType[i] = kind;
        r->fBasicValue[i] = r->fBasicValueBackup[i] = value;
        ++i;
    }
    i = 0;
    for (const auto& [kind, value] : options) {
        r->nOptionType[i] = kind;
        r->fOptionValue[i] = r->fOptionValueBackup[i] = value;
        ++i;
    }
    // Type 2 at grade 3 gives 2 + 5 * 3 = 17; two pairs can't share a number while the types span
    // five consecutive values.
    r->nNum = type + 5 * grade;
    // The reload frees the object behind r, so the rune is looked up again by its unique number.
    const int unique = r->nStoneUniqueNum;
    r->saveStone(false);
    sm->loadStoneData(0);
    return sm->getStoneFromUniqueNum(unique);
}

C_STONE* RuneScreenFixture::wornRune(int type, int grade, Stats basic, Stats options) {
    C_STONE* r = rune(type, grade, basic, options);
    // Saved a second time, since a flag set only on the object would be lost at the next reload.
    r->isEquipment = true;
    r->saveStone(false);
    return r;
}

StandInPopup* RuneScreenFixture::report(int tag, int value) {
    auto* child = dynamic_cast<StandInPopup*>(C_POPUP_MGR::getInstance()->createPopup(value));
    if (!child) return nullptr;
    child->showPopup(bgLayer);
    // Bound before the report, so that the tag has a screen to go to.
    C_POPUP_OWNER::bindResult(child, screen);
    child->report(tag);
    return child;
}

bool RuneScreenFixture::onStack(int value) const {
    for (Custom_Pop* p : C_POPUP_MGR::getInstance()->getPopupList())
        if (p->getPopIndex() == value) return true;
    return false;
}

Custom_Pop* RuneScreenFixture::topPopup() const {
    const auto& list = C_POPUP_MGR::getInstance()->getPopupList();
    return list.empty() ? nullptr : list.back();
}

std::vector<int> RuneScreenFixture::gridOrder() const {
    std::vector<int> out;
    C_INVENTORY_MGR* inv = C_INVENTORY_MGR::getInstance();
    for (int i = 0; inv && i < inv->getStoneSlotCount(); ++i)
        if (C_Inventory_Slot* c = inv->getStoneSlot(i)) out.push_back(c->getItemUniqueNum());
    return out;
}

int RuneScreenFixture::countNamed(eng::Node* root, const std::string& name) {
    if (!root) return 0;
    // The root counts as well as its whole subtree.
    int n = root->getName() == name;
    for (eng::Node* c : root->getChildren()) n += countNamed(c, name);
    return n;
}

Json::Value RuneScreenFixture::record(int stoneNum) const { return savedFile()[C_STONE::recordKey(stoneNum)]; }

int RuneScreenFixture::played(const std::string& sound) {
    int n = 0;
    // Matches any part of the file name, so a short name also counts longer ones that contain it.
    for (const auto& s : eng::AudioEngine::playing()) n += s.file.find(sound) != std::string::npos;
    return n;
}

}  // namespace screens_test

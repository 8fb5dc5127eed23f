/*
 * Prepares a new player for character screen tests and gives them helpers to open the screen and
 * read its state. Set-up writes the saved keys first and then lets dm load them, so the keys must
 * be in place before initDataAll. The skin and costume managers are released after that load and
 * again at the end, which keeps their state from passing between tests. The readers return an
 * empty string, null or false when what they look for is absent.
 */
#include "tests/screens/growth/CharacterFixture.h"

#include "core/C_JSON_MGR.h"
#include "core/C_SPINE_MGR.h"
#include "engine/core/Log.h"
#include "core/C_TEXT_MGR.h"
#include "engine/render/ColorOps.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Program.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_COSTUME_MGR.h"
#include "screens/growth/C_SKIN_MGR.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"

namespace screens_test {

// Loads once: if a text manager already exists it is kept as it is, so repeated calls cost
// nothing.
void loadEnglishTexts() {
    if (!C_TEXT_MGR::getInstance()) C_TEXT_MGR::init()->loadTextDataAll(2);
}

void CharacterFixture::SetUp() {
    ScreensFixture::SetUp();
    loadEnglishTexts();
    // What a new player starts with: both heroes at level 1 with four points, every skill at
    // level 1 and skills 0 and 3 in the first preset, and some gold.
    C_JSON_MGR* j = C_JSON_MGR::getInstance();
    // Heroes are numbered from 1 in the saved keys and from 0 in dm calls, while skills count from
    // 0 in both.
    for (int n = 1; n <= 2; ++n) {
        j->setIntegerForKey(eng::stringFormat("character_%02d_level", n).c_str(), 1, false);
        j->setIntegerForKey(eng::stringFormat("character_%02d_statpoint", n).c_str(), 4, false);
        for (int s = 0; s < 18; ++s) {
            j->setIntegerForKey(eng::stringFormat("character_%02d_skill_level_%02d", n, s).c_str(), 1, false);
            j->setIntegerForKey(eng::stringFormat("character_%02d_skill_now_level_%02d", n, s).c_str(), 1, false);
        }
        for (int s : {0, 3}) j->setBoolForKey(eng::stringFormat("character_%02d_skill_select_btn_%02d", n, s).c_str(), true, false);
    }
    j->setDoubleForKey("gold", 1000, false);
    flush();
    dm->initDataAll();
    C_SKIN_MGR::release();
    C_COSTUME_MGR::release();
    lobby = eng::Layer::create();
    scene->addChild(lobby);
    C_POPUP_MGR::getInstance()->setLobbyLayer(lobby);
    standIn(C_POPUP_MGR::POPUP_TUTORIAL);
    standIn(C_POPUP_MGR::POPUP_SHOP);
}

// The screen pointer is dropped first, because the popup it refers to does not outlast the
// fixture.
void CharacterFixture::TearDown() {
    screen = nullptr;
    C_SIMPLEPOP_MGR::release();
    C_SKIN_MGR::release();
    C_COSTUME_MGR::release();
    ScreensFixture::TearDown();
}

PopupCharacter* CharacterFixture::open() {
    screen = dynamic_cast<PopupCharacter*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_CHARACTER));
    if (screen) screen->showPopup(mainLayer);
    step(1);
    return screen;
}

// Raises a level but never lowers it: from level 1, asking for 3 adds 2, and asking for 1 again
// does nothing.
void CharacterFixture::setLevel(int hero, int level) {
    if (level > dm->getLevel(hero)) dm->addLevel(hero, level - dm->getLevel(hero));
}

// The newest message is at the back of the slot list.
std::string CharacterFixture::lastToast() {
    C_SIMPLEPOP_MGR* m = C_SIMPLEPOP_MGR::getInstance();
    if (!m || m->getSlotList().empty()) return "";
    C_SimplePop_Slot* t = m->getSlotList().back();
    return t && t->getLabel() ? t->getLabel()->getString() : "";
}

bool CharacterFixture::onStack(int value) const {
    for (Custom_Pop* p : C_POPUP_MGR::getInstance()->getPopupList())
        if (p->getPopIndex() == value) return true;
    return false;
}

Custom_Pop* CharacterFixture::topPopup() const {
    const auto& list = C_POPUP_MGR::getInstance()->getPopupList();
    return list.empty() ? nullptr : list.back();
}

std::string CharacterFixture::normalFrame(eng::ui::Button* b) {
    return b && b->getRendererNormal() ? b->getRendererNormal()->getFrameName() : "";
}

// Judged by the colour operation of the program that draws the button's normal picture, not by
// whether the button is enabled.
bool CharacterFixture::isGray(C_Button* b) {
    eng::Sprite* s = b ? b->getRendererNormal() : nullptr;
    return s && s->getProgramState() && s->getProgramState()->getProgram()->getColorOp() == eng::ColorOp::GRAY;
}

// Lists the preset's skills in rising order, so tests can compare it with a plain list such as 0,
// 3.
std::vector<int> CharacterFixture::members(int hero, int preset) const {
    std::vector<int> out;
    for (int s = 0; s < 18; ++s)
        if (dm->getSkillSelectBtn(hero, s, preset)) out.push_back(s);
    return out;
}

void CharacterFixture::clearPreset(int hero, int preset) { dm->resetSkillSelectBtn(hero, preset); }

}  // namespace screens_test

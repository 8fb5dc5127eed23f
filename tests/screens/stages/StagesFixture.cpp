/*
 * Sets up the hub scene the story-road tests share and turns what the screens did into plain
 * values. Toasts are read from the simple-popup manager's slots, open popups from the popup
 * manager's list, and star pictures from the pixels of a frame. SetUp runs the base first, because
 * the hub layer is added to the scene the base provides. The stage table and progress helpers
 * change data, so tests call them before opening the screen that reads it.
 */
#include "tests/screens/stages/StagesFixture.h"

#include "core/C_TEXT_MGR.h"
#include "engine/visuals/Label.h"
#include "tests/support/FramePixels.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"
#include "ui/Custom_Pop.h"

namespace screens_test {

void StagesFixture::SetUp() {
    ScreensFixture::SetUp();
    // The screens show real texts, so a label built from the wrong key does not pass as a key.
    C_TEXT_MGR::init()->loadTextDataAll(2);
    // Released before it is created again, so toast counts do not include slots left by an earlier
    // test.
    C_SIMPLEPOP_MGR::release();
    C_SIMPLEPOP_MGR::init();
    C_REWARD_MGR::init();
    lobby = eng::Layer::create();
    lobby->setName("lobby_layer");
    scene->addChild(lobby);
    C_POPUP_MGR::getInstance()->setLobbyLayer(lobby);
}

void StagesFixture::TearDown() {
    C_SIMPLEPOP_MGR::release();
    C_TEXT_MGR::release();
    ScreensFixture::TearDown();
}

StagesFixture::StarLook StagesFixture::starLook(const eng::Node* place) {
    const testing_support::FrameShot shot;
    const eng::Rect box = place->getWorldBoundingBox();
    const eng::Color4B middle = shot.at(box.getMidX(), box.getMidY());
    // Low blue is what tells yellow from white: (250, 200, 60) is filled, while (250, 250, 250)
    // goes on to the rim count.
    if (middle.r > 200 && middle.g > 150 && middle.b < 120) return StarLook::FILLED;
    int rim = 0;
    for (float y = box.getMinY(); y < box.getMaxY(); ++y)
        for (float x = box.getMinX(); x < box.getMaxX(); ++x) {
            const eng::Color4B c = shot.at(x, y);
            if (c.r > 120 && c.r > c.b + 40) ++rim;
        }
    // The dark middle matters as much as the rim: gold pixels around a bright centre read as NONE.
    return rim >= 8 && middle.r < 120 ? StarLook::EMPTY_FRAME : StarLook::NONE;
}

int StagesFixture::toasts(const std::string& key) const {
    const std::string t = text(key);
    int n = 0;
    for (const std::string& s : toastTexts()) n += s == t ? 1 : 0;
    return n;
}

std::vector<std::string> StagesFixture::toastTexts() const {
    std::vector<std::string> out;
    if (C_SIMPLEPOP_MGR* m = C_SIMPLEPOP_MGR::getInstance())
        for (C_SimplePop_Slot* s : m->getSlotList())
            if (s->getLabel()) out.push_back(s->getLabel()->getString());
    return out;
}

int StagesFixture::onStack(int value) const {
    int n = 0;
    for (Custom_Pop* p : C_POPUP_MGR::getInstance()->getPopupList()) n += p->getPopIndex() == value ? 1 : 0;
    return n;
}

Custom_Pop* StagesFixture::topOf(int value) const {
    Custom_Pop* found = nullptr;
    // The scan does not stop at a match, so of two popups with one value the later in the list is
    // returned; null when there is none.
    for (Custom_Pop* p : C_POPUP_MGR::getInstance()->getPopupList())
        if (p->getPopIndex() == value) found = p;
    return found;
}

void StagesFixture::stageTable(int type, int rows, const std::vector<Cell>& cells, int fill) {
    std::vector<testing_support::TableOverrides::Row> table(rows, testing_support::TableOverrides::Row(51));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 51; ++c) table[r][c] = c == 0 ? std::to_string(r + 1) : std::to_string(fill);
    // Rows count from 1 and columns from 0, so {2, 3, 7} writes 7 to table[1][3]. A row must lie
    // in 1 to `rows`, a column in 0 to 50.
    for (const Cell& c : cells) table[c.row - 1][c.column] = std::to_string(c.value);
    char name[32];
    std::snprintf(name, sizeof name, "thorn_wick_stage_%02d", type);
    // A failed ASSERT leaves just this helper; the calling test runs on, marked as failed.
    ASSERT_TRUE(tables.set(name, table));
}

void StagesFixture::clearStage(int type, int index, int stars) {
    dm->setClearStageStar(type, 0, index, stars);
    // The index counts from 0 and progress from 1: clearing index 9 stores 10.
    dm->setStageClearLatestNum(type, index + 1);
}

}  // namespace screens_test

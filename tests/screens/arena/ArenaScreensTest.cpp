// The stored-player drawing on the arena screens (costume, equipment board, record box), the
// arena item detail and the one-page opponent search screen.
#include <gtest/gtest.h>
#include <json/json.h>

#include <functional>

#include "engine/anim/SkeletonNode.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM.h"
#include "items/C_ITEM_MGR.h"
#include "screens/arena/C_PLAYER_COPY_PANEL.h"
#include "screens/arena/PopupCompetition.h"
#include "screens/arena/PopupPvpItem.h"
#include "screens/arena/PopupPvpSearch.h"
#include "screens/boss/C_ENTRY_CELL.h"
#include "engine/ui/ImageView.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/screens/ranking/RankingTestHelpers.h"
#include "tests/support/FrameBounds.h"
#include "tests/support/SavedFiles.h"

using namespace eng;

namespace screens_test {
namespace {

// Fixed so that a reset time given relative to it leaves an exact number of seconds on the
// countdown.
constexpr int kNow = 1'700'000'000;

class ArenaScreensTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Returning null keeps the tutorial box off the screens, where it would add to the popup
        // count and could take the taps.
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_TUTORIAL, [] { return static_cast<Custom_Pop*>(nullptr); });
        C_ITEM_MGR::init();
        C_INVENTORY_MGR::init();
        dm->setServerTime(kNow);
        dm->setPvpNextResetTime(0);
    }
    void TearDown() override {
        // The static builder is cleared so that it does not reach into later tests. The managers
        // go in the reverse order of their setup, before the base fixture.
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_TUTORIAL, nullptr);
        C_INVENTORY_MGR::release();
        C_ITEM_MGR::release();
        ScreenFixture::TearDown();
    }
    // A reply with just the fields that the tests share. Wins, guild and pets are left out and
    // added by the tests that need them.
    static Json::Value copy() {
        Json::Value v;
        v["user_name"] = "Rival";
        v["user_level"] = 40;
        v["attack_power_now"] = 1234567;
        v["hp"] = 12345.6;
        v["crt"] = 7.26;
        v["costume_type"] = 0;
        v["costume_payment"] = 0;
        return v;
    }
    // The screens draw from the client's stored copy when they open, so a test has to store before
    // it opens. A later call replaces the opponent for the next opening.
    void store(const Json::Value& v) { client->readJsonPvp(Json::writeString(Json::StreamWriterBuilder(), v)); }
    // setPvpEnterCount takes a change, so going from 10 tickets to 5 passes -5.
    void setTickets(int n) { dm->setPvpEnterCount(n - dm->getPvpEnterCount()); }
    void setDia(double n) {
        dm->minDia(dm->getDia(), false);
        dm->addDia(n, false);
    }
    // The arena hub or the search screen, over the stored opponent.
    C_PVP_OPPONENT_POP* openOpponentScreen(bool hubScreen) {
        // Both popups come back as their shared base, which gives the panel, so one loop body can
        // check both screens.
        if (hubScreen) return open<PopupCompetition>(C_POPUP_MGR::POPUP_COMPETITION);
        return open<PopupPvpSearch>(C_POPUP_MGR::POPUP_PVP_SEARCH);
    }
    // A figure's drawn pose (or another node's box) in the window's points.
    static Rect worldBox(const Node* n) {
        // A skeleton's drawn pose can differ from its node box, so figures are measured by what
        // they draw. For other nodes the cast gives null and the plain box is used.
        const auto* skeleton = dynamic_cast<const SkeletonNode*>(n);
        return skeleton ? testing_support::poseBoxInWorld(skeleton) : n->getWorldBoundingBox();
    }
    // The same in `area`'s own points.
    static Rect poseIn(const Node* area, const Node* n) { return area->getWorldToNodeTransform().applyRect(worldBox(n)); }
    // Where a node stands from its host area's centre.
    static Vec2 fromCentre(const Node* host, const Node* n) {
        // The node must be a direct child of the host, since its position is read as it stands. In
        // a 200 x 100 host, a child at (110, 30) gives (10, -20).
        const Size s = host->getContentSize();
        return {n->getPositionX() - s.width / 2, n->getPositionY() - s.height / 2};
    }
};

// The costume stands on its kind's line, centred over the backdrop, at its kind's scale or
// smaller: a tall figure is made to fit under the record row.
TEST_F(ArenaScreensTest, TheCostumeStandsByItsKindOnBothScreens) {
    struct Case {
        int payment, type;
        float scale;
        // Offsets from the centre of the panel's area: x for the middle of the figure, y for its
        // feet. The search screen's line lies 10 points above the hub's.
        Vec2 hubAt, searchAt;
    };
    // Payment 1 with types 2 and 3 has the lower line and the 0.13 scale. Payment 1 with type 5
    // stands with payment 0 on the higher line at 0.15, so the payment alone does not settle the
    // kind.
    for (const Case& c : {Case{1, 3, 0.13f, {0, 5}, {0, 15}}, Case{1, 2, 0.13f, {0, 5}, {0, 15}},
                          Case{1, 5, 0.15f, {0, 15}, {0, 25}}, Case{0, 3, 0.15f, {0, 15}, {0, 25}}}) {
        Json::Value v = copy();
        v["costume_payment"] = c.payment;
        v["costume_type"] = c.type;
        store(v);
        for (const bool hubScreen : {true, false}) {
            SCOPED_TRACE(std::string(hubScreen ? "arena hub " : "search screen ") + std::to_string(c.payment) + "/" +
                         std::to_string(c.type));
            C_PVP_OPPONENT_POP* p = openOpponentScreen(hubScreen);
            ASSERT_NE(p, nullptr);
            const SkeletonNode* figure = p->getPanel().getCostume();
            ASSERT_NE(figure, nullptr);
            // The figure is turned by a negative x scale. The next check makes sure that this is a
            // pure mirror, with the same size on both axes.
            EXPECT_LT(figure->getScaleX(), 0) << "facing left";
            EXPECT_FLOAT_EQ(-figure->getScaleX(), figure->getScaleY());
            // The kind's scale is an upper limit, because a tall figure is shrunk further. The
            // small margin only covers float rounding.
            EXPECT_LE(figure->getScaleY(), c.scale + 1e-6f);
            const Node* area = p->getPanel().getArea();
            // Measuring in the area's own points cancels the transforms of the popup around it, so
            // a window still scaling in does not shift the numbers.
            const Rect pose = poseIn(area, figure);
            const Vec2 at = hubScreen ? c.hubAt : c.searchAt;
            EXPECT_NEAR(pose.getMinY() - area->getContentSize().height / 2, at.y, 0.01f) << "the feet on the line";
            EXPECT_NEAR(pose.getMidX() - area->getContentSize().width / 2, at.x, 0.01f) << "centred";
            mgr->deletePopup(p);
        }
    }
}

// The costume and every pet stand under the record row on both arena screens, whatever the
// costume (the tallest reached into the wins and losses, the pets into the points).
TEST_F(ArenaScreensTest, TheFiguresStandClearOfTheRecordRow) {
    for (const auto& [payment, type] : {std::pair{0, 0}, std::pair{0, 20}, std::pair{1, 2}, std::pair{1, 17}}) {
        Json::Value v = copy();
        v["costume_payment"] = payment;
        v["costume_type"] = type;
        v["select_pet_count"] = 5;
        for (int i = 0; i < 5; ++i) {
            // The pets get types 0, 5, 10, 15 and 20, spread out so that figures of different
            // shapes are measured.
            v["pet_type"][i] = i * 5;
            v["pet_level"][i] = 1;
        }
        store(v);
        for (const bool hubScreen : {true, false}) {
            SCOPED_TRACE(std::string(hubScreen ? "arena hub " : "search screen ") + std::to_string(payment) + "/" +
                         std::to_string(type));
            C_PVP_OPPONENT_POP* p = openOpponentScreen(hubScreen);
            ASSERT_NE(p, nullptr);
            advance(0.5);  // past the pop-in, the poses on in their idle
            const C_PLAYER_COPY_PANEL& panel = p->getPanel();
            const Node* area = panel.getArea();
            const Rect record = poseIn(area, panel.getRecordBox());
            std::vector<const Node*> figures{panel.getCostume()};
            for (const SkeletonNode* pet : panel.getPets()) figures.push_back(pet);
            // One costume and five pets. Without this count the loop would also pass on a panel
            // that drew no pets.
            ASSERT_EQ(figures.size(), 6u);
            for (const Node* f : figures) {
                ASSERT_NE(f, nullptr);
                const Rect r = poseIn(area, f);
                // There is no tolerance here: a figure's top may touch the foot of the record box
                // but not enter it.
                EXPECT_LE(r.getMaxY(), record.getMinY()) << f->getName() << " top " << r.getMaxY();
                EXPECT_GE(r.getMinY(), 0) << f->getName() << " on the scrolled area";
                EXPECT_GE(r.getMinX(), 0) << f->getName();
                EXPECT_LE(r.getMaxX(), area->getContentSize().width) << f->getName();
            }
            mgr->deletePopup(p);
        }
    }
}

// At rest the search screen's plate shows its top rows whole (the name bar, the record, the
// costume and pets, the potions and skills) and cuts none across its foot: the rows below it
// come whole into view as the list scrolls. (The portrait overhangs its bar frame into the
// badges' height between potions and skills; it goes with its bar, the first row under the foot.)
TEST_F(ArenaScreensTest, TheSearchPlateShowsItsTopRowsWholeAtRest) {
    // The larger costumes and the smaller paid ones, which stand lower.
    for (const int payment : {0, 1}) {
        SCOPED_TRACE(payment);
        Json::Value v = copy();
        v["costume_payment"] = payment;
        v["costume_type"] = 2;
        // The pet count and both pet arrays have to agree, so the loop below fills exactly two
        // entries.
        v["select_pet_count"] = 2;
        for (int i = 0; i < 2; ++i) {
            v["pet_type"][i] = i;
            v["pet_level"][i] = 1;
        }
        store(v);
        auto* s = open<PopupPvpSearch>(C_POPUP_MGR::POPUP_PVP_SEARCH);
        ASSERT_NE(s, nullptr);
        step();
        const C_PLAYER_COPY_PANEL& panel = s->getPanel();
        const Rect view = s->getList()->getWorldBoundingBox();
        std::vector<std::string> cut;
        // The backdrop and the stat layer are backings that run on under the rows.
        const std::function<void(const Node*)> walk = [&](const Node* n) {
            // The bar frame is left out with all its children, because the portrait hanging over
            // it would be reported as cut.
            if (n == panel.getBarFrame()) return;
            for (const Node* c : n->getChildren()) {
                // Hidden nodes and the backdrop are skipped with their children. The stat layer's
                // own box is ignored too, but its children are still walked, since they are real
                // rows.
                if (!c->isVisible() || c->getName() == "copy_backdrop" || c == panel.getStatLayer()) {
                    if (c == panel.getStatLayer()) walk(c);
                    continue;
                }
                const Rect r = worldBox(c);
                const float low = r.getMinY(), high = r.getMaxY();
                // A node counts as cut only if it reaches more than half a point past the edge on
                // both sides. With the edge at 100, a node from 99 to 140 is cut and one from 99.6
                // to 140 is not.
                const auto across = [&](float edge) { return low < edge - 0.5f && high > edge + 0.5f; };
                // Nodes no more than 2 points wide or high are ignored, as a cut through them
                // would hardly be seen.
                if ((across(view.getMinY()) || across(view.getMaxY())) && r.size.height > 2 && r.size.width > 2)
                    cut.push_back(n->getName() + "/" + c->getName() + " " + std::to_string(low) + ".." + std::to_string(high));
                // The walk goes on below a node that was cut, so its children are reported by
                // their own names as well.
                walk(c);
            }
        };
        walk(panel.getArea());
        // Comparing with an empty list, and not just its size, makes a failure print the name and
        // extent of whatever was cut.
        EXPECT_EQ(cut, std::vector<std::string>{}) << "the view " << view.getMinY() << ".." << view.getMaxY();
        for (const Node* row : {static_cast<const Node*>(panel.getNameBar()), static_cast<const Node*>(panel.getRecordBox()),
                                static_cast<const Node*>(panel.getPotionIcon(5)), static_cast<const Node*>(panel.getSkillIcon(2)),
                                static_cast<const Node*>(panel.getCostume())}) {
            ASSERT_NE(row, nullptr);
            // The centre alone proves little, but together with the walk above it is enough: a
            // node whose centre is in view and which no edge cuts is in view as a whole.
            EXPECT_TRUE(view.containsPoint(InputInjector::centreOf(row))) << row->getName() << " shows at rest";
        }
        mgr->deletePopup(s);
    }
}

TEST_F(ArenaScreensTest, TheBoardShowsTheOpponentsItemsAndClosingRemovesTheirCells) {
    store(copy());
    C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
    // The items are created before the hub opens, so its board is filled from them at opening
    // without a further call to setEquipment.
    im->createPvpItem(ITEM::WEAPON, 30, 4, 3, 10, 20, 30, 40, 50, 60);
    im->createPvpItem(ITEM::NECKLACES, 5, 1, 0, 0, 0, 0, 0, 0, 0);
    auto* h = open<PopupCompetition>(C_POPUP_MGR::POPUP_COMPETITION);
    ASSERT_NE(h, nullptr);
    const Sprite* board = h->getPanel().getEquipmentBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(fromCentre(h->getPanel().getArea(), board), Vec2(0, -111));
    struct Case {
        const char* name;
        Vec2 at;
    };
    // The cell's name ends in the slot number: the weapon goes to slot 0 and the necklace to slot
    // 7. The positions are measured from the centre of the board, not of the panel.
    for (const Case& c : {Case{"copy_item_0", {-90.5f, 15}}, Case{"copy_item_7", {92, -21}}}) {
        const auto* cell = dynamic_cast<const C_Inventory_Slot*>(board->getChildByName(c.name));
        ASSERT_NE(cell, nullptr) << c.name;
        EXPECT_EQ(fromCentre(board, cell), c.at) << c.name;
        EXPECT_FLOAT_EQ(cell->getScale(), 0.8f);
        EXPECT_EQ(cell->getPopupType(), 4);
    }
    // A slot without an item gets no cell at all, not an empty one.
    EXPECT_EQ(board->getChildByName("copy_item_1"), nullptr);
    mgr->deletePopup(h);
    // Closing the hub has to empty the opponent's slots, or the next opponent's board could start
    // with this one's items.
    EXPECT_EQ(C_INVENTORY_MGR::getInstance()->getPvpItemSlot(0), nullptr);
}

// The arena and tower rows keep title, buttons and notice on their own picture, and each row lies in
// its list's area (the first one's top no higher than the area's top edge).
TEST_F(ArenaScreensTest, EachEntryRowsPartsStayOnItsPictureInsideTheList) {
    // No opponent is stored here, as the entry rows do not depend on one.
    auto* h = open<PopupCompetition>(C_POPUP_MGR::POPUP_COMPETITION);
    ASSERT_NE(h, nullptr);
    advance(1.0);  // past the pop-in
    for (int i = 0; i < 5; ++i) {
        const C_ENTRY_CELL* cell = h->getCell(i);
        ASSERT_NE(cell, nullptr) << i;
        const Node* row = cell->getChildByName("row");
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(testing_support::partsOutsideFrame(row), std::vector<std::string>{}) << cell->getName();
        // Cells 0 and 1 belong to list 1 and cells 2 to 4 to list 2. The inner container is
        // measured and not the view, because a row further down may be out of sight and still lie
        // correctly in the scrolled area.
        const Rect area = h->getList(i < 2 ? 1 : 2)->getInnerContainer()->getWorldBoundingBox();
        const Rect r = row->getWorldBoundingBox();
        EXPECT_LE(r.getMaxY(), area.getMaxY() + 0.5f) << cell->getName();
        EXPECT_GE(r.getMinY(), area.getMinY() - 0.5f) << cell->getName();
    }
}

// Off the opponent tab there is no start bar: the plate reaches down to the frame's foot, so
// both arena rows and the first two tower rows show whole at rest, and no row is cut by the
// list's edge; back on the opponent tab the plate stands over the start bar again.
TEST_F(ArenaScreensTest, TheRowTabsPlateReachesTheFramesFootAndCutsNoRow) {
    auto* h = open<PopupCompetition>(C_POPUP_MGR::POPUP_COMPETITION);
    ASSERT_NE(h, nullptr);
    advance(1.0);  // past the pop-in
    // The frame and the plate are reached as the parents of the start bar and of the first list.
    // Moving either of those to another parent would make this test measure the wrong nodes.
    const Node* frame = h->getStartBar()->getParent();
    const Node* plate = h->getList(0)->getParent();
    // The tab, then the number of rows that must show whole at rest. Tab 2 has three rows, so its
    // last one is expected below the view.
    for (const auto& [tab, whole] : {std::pair{1, 2}, std::pair{2, 2}}) {
        SCOPED_TRACE(tab);
        tapNode(h->getTabButton(tab));
        step();
        const Rect box = frame->getWorldBoundingBox(), p = plate->getWorldBoundingBox();
        EXPECT_TRUE(box.getMinY() <= p.getMinY() && p.getMaxY() <= box.getMaxY()) << "the plate on its frame";
        EXPECT_LE(p.getMinY(), box.getMinY() + 10) << "down to the frame's foot";
        EXPECT_EQ(testing_support::partsOutsideAcross(h->getList(tab), plate), std::vector<std::string>{});
        const Rect view = h->getList(tab)->getWorldBoundingBox();
        EXPECT_TRUE(view.getMinY() >= p.getMinY() && view.getMaxY() <= p.getMaxY()) << "the list on its plate";
        int shown = 0;
        // Tab 1 checks cells 0 and 1, tab 2 checks cells 2 to 4.
        for (int k = tab == 1 ? 0 : 2; k < (tab == 1 ? 2 : 5); ++k) {
            const Rect r = h->getCell(k)->getChildByName("row")->getWorldBoundingBox();
            const bool inside = r.getMinY() >= view.getMinY() - 0.5f && r.getMaxY() <= view.getMaxY() + 0.5f;
            const bool below = r.getMaxY() <= view.getMinY() + 0.5f;
            // A row may be wholly in view or wholly under the foot, but not across it. A row
            // sticking out above the view fails as well, since it is neither inside nor below.
            EXPECT_TRUE(inside || below) << h->getCell(k)->getName() << " cut by the list's foot";
            shown += inside ? 1 : 0;
        }
        // Without this count a list with all its rows below the foot would pass the loop.
        EXPECT_EQ(shown, whole);
    }
    // Going back to tab 0 shows that the taller plate is undone: it has to end at or above the top
    // of the start button again.
    tapNode(h->getTabButton(0));
    step();
    const Rect start = h->getStartButton()->getWorldBoundingBox();
    EXPECT_LE(start.getMaxY(), plate->getWorldBoundingBox().getMinY()) << "the start bar under the plate";
    EXPECT_GE(start.getMinY(), frame->getWorldBoundingBox().getMinY());
}

TEST_F(ArenaScreensTest, BothOpponentScreensFitTheirFrameAndABoardCellScrolledIntoViewOpensItsDetail) {
    // The frame's drawn border along its foot.
    constexpr float kFrameBorder = 4;
    store(copy());
    setTickets(5);
    // Leaves 3661 seconds, so the countdown is running and its label has a text. An empty label
    // would have no real extent to hold against the frame.
    dm->setPvpNextResetTime(static_cast<unsigned>(kNow - 57600 + 3661));
    // Made once for both passes: the search screen's board must still show the item after the hub
    // has been closed.
    C_ITEM_MGR::getInstance()->createPvpItem(ITEM::WEAPON, 30, 4, 3, 10, 20, 30, 40, 50, 60);
    // The margin of 0.01 only absorbs float rounding from the world transforms, so a part that
    // really sticks out still fails.
    const auto inside = [](const Rect& outer, const Rect& r) {
        return r.getMinX() >= outer.getMinX() - 0.01f && r.getMaxX() <= outer.getMaxX() + 0.01f &&
               r.getMinY() >= outer.getMinY() - 0.01f && r.getMaxY() <= outer.getMaxY() + 0.01f;
    };
    for (const bool hubScreen : {true, false}) {
        SCOPED_TRACE(hubScreen ? "arena hub" : "search screen");
        // The shared base gives the panel and the ticket label. The list, the frame, the buttons
        // and the countdown come from accessors of each popup, so they are collected here first.
        C_PVP_OPPONENT_POP* p = nullptr;
        ui::ScrollView* list = nullptr;
        const Node* frame = nullptr;
        Node *start = nullptr, *change = nullptr;
        const Node* countdown = nullptr;
        if (hubScreen) {
            auto* h = open<PopupCompetition>(C_POPUP_MGR::POPUP_COMPETITION);
            ASSERT_NE(h, nullptr);
            p = h, list = h->getList(0), frame = h->getStartBar()->getParent();
            start = h->getStartButton(), change = h->getChangeButton(), countdown = h->getCountdownLabel();
        } else {
            auto* s = open<PopupPvpSearch>(C_POPUP_MGR::POPUP_PVP_SEARCH);
            ASSERT_NE(s, nullptr);
            p = s, list = s->getList(), frame = s->getBackground();
            start = s->getStartButton(), change = s->getChangeButton(), countdown = s->getCountdownLabel();
        }
        ASSERT_NE(list, nullptr);
        advance(1.0);  // past the pop-in
        const C_PLAYER_COPY_PANEL& panel = p->getPanel();
        const Rect frameBox = frame->getWorldBoundingBox();
        const Rect view = list->getWorldBoundingBox();
        EXPECT_TRUE(inside(frameBox, view));
        // Every block lies in the list's scrolled area, within the view's width.
        const Rect inner = list->getInnerContainer()->getWorldBoundingBox();
        // As wide as the view but as high as the scrolled content: blocks may lie below the fold,
        // yet none may be cut at the sides.
        const Rect column(Vec2(view.getMinX(), inner.getMinY()), Size(view.size.width, inner.size.height));
        const Node* blocks[] = {panel.getArea()->getChildByName("copy_backdrop"), panel.getNameBar(), panel.getRecordBox(),
                                panel.getStatBoard(), panel.getBarFrame(), panel.getEquipmentBoard()};
        for (const Node* b : blocks) {
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(inside(column, b->getWorldBoundingBox())) << b->getName();
        }
        // The start row stands in the frame under the list, the running countdown clear of the
        // frame's border (it stood on the hub's).
        EXPECT_FALSE(textOf(dynamic_cast<const Label*>(countdown)).empty());
        for (const Node* n : {static_cast<const Node*>(start), static_cast<const Node*>(change), static_cast<const Node*>(p->getTicketLabel()), countdown}) {
            ASSERT_NE(n, nullptr);
            const Rect r = n->getWorldBoundingBox();
            EXPECT_TRUE(inside(frameBox, r)) << n->getName();
            // Strictly below the list, so that the scrolling rows cannot run under the start row.
            EXPECT_LT(r.getMaxY(), view.getMinY()) << n->getName();
            EXPECT_GE(r.getMinY(), frameBox.getMinY() + kFrameBorder) << n->getName();
        }
        // The board starts out of view; scrolled to, its cell takes the tap.
        const Node* cell = panel.getEquipmentBoard()->getChildByName("copy_item_0");
        ASSERT_NE(cell, nullptr);
        // Checked first, so that finding the cell in view afterwards is owed to the scroll.
        EXPECT_FALSE(view.containsPoint(InputInjector::centreOf(cell)));
        list->jumpToShow(cell);
        step();
        EXPECT_TRUE(view.containsPoint(InputInjector::centreOf(cell)));
        // Counted right before the tap, so that exactly one new popup, the detail, can be put down
        // to it.
        const int before = mgr->getPopupNowCount();
        tapNode(cell);
        step();
        EXPECT_EQ(mgr->getPopupNowCount(), before + 1) << "the item detail";
        // Closes the detail along with the screen under it, so that the second pass starts with no
        // popup open.
        mgr->deleteAll();
    }
}

TEST_F(ArenaScreensTest, TheRecordBoxReadsTheCopy) {
    struct Case {
        // Kept as JSON values because the reply may carry a number, a text, null or an object in
        // these fields.
        Json::Value win, lose;
        const char* rate;
    };
    // 3 of 3 + 1 gives 75.0%. No battles give 0.0% and no division by zero. The text "7" is read
    // as 7 and null as 0, so 7 of 7 gives 100.0%. An object counts as 0 wins, so 0 of 2 gives
    // 0.0%.
    for (const Case& c : {Case{3, 1, "(75.0%)"}, Case{0, 0, "(0.0%)"}, Case{"7", Json::Value(), "(100.0%)"},
                          Case{Json::objectValue, 2, "(0.0%)"}}) {
        Json::Value v = copy();
        v["win"] = c.win;
        v["lose"] = c.lose;
        v["suc_win_max"] = 12;
        store(v);
        auto* h = open<PopupCompetition>(C_POPUP_MGR::POPUP_COMPETITION);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(textOf(h->getPanel().getRecordValue(2)), c.rate);
        // The longest run comes from a field of its own and has to stay 12 however odd the wins
        // and losses are.
        EXPECT_EQ(textOf(h->getPanel().getRecordValue(5)), "12");
        mgr->deletePopup(h);
    }
    // The search screen puts the box higher; the member view has none.
    store(copy());
    auto* s = open<PopupPvpSearch>(C_POPUP_MGR::POPUP_PVP_SEARCH);
    ASSERT_NE(s->getPanel().getRecordBox(), nullptr);
    EXPECT_EQ(fromCentre(s->getPanel().getArea(), s->getPanel().getRecordBox()), Vec2(0, 155));
    EXPECT_FALSE(C_PLAYER_COPY_PANEL::guildMemberLayout().recordBox);
}

TEST_F(ArenaScreensTest, TheNameLineAndGuildLineDifferBetweenTheScreens) {
    Json::Value v = copy();
    // The guild is stored for both screens, so its label being null on the search screen is that
    // screen's layout and not a lack of data.
    v["guild_mark_no"] = 4;
    v["guild_name"] = "Thorns";
    store(v);
    auto* h = open<PopupCompetition>(C_POPUP_MGR::POPUP_COMPETITION);
    const std::string power = text("TEXT_POP_PVP_26");
    // The hub puts spaces around the colon before the power and the search screen does not. Both
    // group the digits by thousands.
    EXPECT_EQ(textOf(h->getPanel().getNameLine()), "Rival / " + power + " : 1,234,567");
    EXPECT_NE(h->getPanel().getGuildLabel(), nullptr);
    // The stored 12345.6 is rounded to 12346, not cut off, and the same figure stands on both
    // sides of the slash.
    EXPECT_EQ(textOf(h->getPanel().getHpLabel()), "12346/12346");
    // Opening the screen also records the opponent's name in the data manager.
    EXPECT_EQ(dm->getLatestPvpUserName(), "Rival");
    mgr->deletePopup(h);
    auto* s = open<PopupPvpSearch>(C_POPUP_MGR::POPUP_PVP_SEARCH);
    EXPECT_EQ(textOf(s->getPanel().getNameLine()), "Rival / " + power + ":1,234,567");
    EXPECT_EQ(s->getPanel().getGuildLabel(), nullptr);
}

class ItemDetailTest : public ArenaScreensTest {
protected:
    // Makes an item that takes the card through its cases: kind 5 prints a percentage, kind 10 a
    // whole number, kind 30 has no name, and a value of 0 leaves its line out. The manager keeps
    // the item, so a test may ignore the returned pointer.
    C_ITEM* item() {
        C_ITEM* it = C_ITEM_MGR::getInstance()->createPvpItem(ITEM::WEAPON, 30, 4, 3, 0, 0, 0, 0, 0, 0);
        it->nBasicType_1 = static_cast<NAMEINFO::E_ITEM_STAT>(5);
        it->fBasicValue_1 = 12.345;
        it->nBasicType_2 = static_cast<NAMEINFO::E_ITEM_STAT>(30);
        it->fBasicValue_2 = 7;
        it->fBasicValue_3 = 0;
        it->fBasicValue_4 = 0;
        it->nOptionType_1 = static_cast<NAMEINFO::E_ITEM_STAT>(5);
        it->fOptionValue_1 = 0;
        it->nOptionType_2 = static_cast<NAMEINFO::E_ITEM_STAT>(5);
        it->fOptionValue_2 = 3.21;
        it->nOptionType_3 = static_cast<NAMEINFO::E_ITEM_STAT>(10);
        it->fOptionValue_3 = 500;
        it->fOptionValue_4 = 0;
        it->fPrice = 1234567;
        // The card finds its item by this number when it opens, so the selection has to be made
        // before card() is called.
        C_ITEM_MGR::getInstance()->setSelectPvpItemNum(it->nUniqueNum);
        return it;
    }
    PopupPvpItem* card() { return open<PopupPvpItem>(C_POPUP_MGR::POPUP_PVP_ITEM); }
};

TEST_F(ItemDetailTest, TheCardPrintsEachStatByItsKind) {
    item();
    PopupPvpItem* c = card();
    ASSERT_NE(c, nullptr);
    // Basic percentages keep two decimals, so 12.345 prints as 12.35%. Option percentages keep
    // one, so 3.21 below prints as 3.2%.
    EXPECT_EQ(textOf(c->getBasicValue(0)), "12.35%");
    // A kind of no stat: an empty name, a whole number.
    EXPECT_EQ(textOf(c->getBasicName(1)), "");
    EXPECT_EQ(textOf(c->getBasicValue(1)), "7");
    // A zero first option leaves its place; the second stays on its own row.
    EXPECT_EQ(c->getOptionValue(0), nullptr);
    EXPECT_EQ(textOf(c->getOptionValue(1)), "3.2%");
    EXPECT_EQ(textOf(c->getOptionValue(2)), "500");
    // The options keep their numbered rows, 9 points apart, with the later one lower. Closing the
    // gap left by the first option would not change this distance, but would move both.
    EXPECT_FLOAT_EQ(c->getOptionValue(1)->getPositionY() - c->getOptionValue(2)->getPositionY(), 9);
    EXPECT_EQ(textOf(c->getPrice()), "1,234,567");
    // The 30 given to createPvpItem ends the key of the name text.
    EXPECT_EQ(textOf(c->getName()), text("ITEM_WARRIOR_WEAPON_30"));
    EXPECT_EQ(c->getName()->getTextColor(), Color4B(32, 131, 255, 255));
}

// The two stat columns, the price bar and the buttons all lie on the card's square, and the
// square in the window.
TEST_F(ItemDetailTest, TheCardsStatsAndPriceStayOnItsFrame) {
    C_ITEM* it = item();
    // Together with the values below, this gives all four basic stats and all four options a
    // non-zero value, so the card is at its fullest. The long numbers test the width of the
    // columns.
    it->nBasicType_3 = it->nBasicType_4 = it->nOptionType_4 = static_cast<NAMEINFO::E_ITEM_STAT>(10);
    it->fBasicValue_3 = 55555;
    it->fBasicValue_4 = 66.5;
    it->fOptionValue_1 = 45.5;
    it->fOptionValue_4 = 123456;
    it->fPrice = 987654321;
    PopupPvpItem* c = card();
    ASSERT_NE(c, nullptr);
    // A null here would mean that a row was left out and the card was not really full when
    // measured.
    ASSERT_NE(c->getOptionValue(3), nullptr);
    EXPECT_EQ(testing_support::partsOutsideFrame(c->getBackground()), std::vector<std::string>{});
    // The item's cell covers none of the card's texts, the price bar or the buttons.
    const Rect cell = c->getCell()->getSlot()->getWorldBoundingBox();
    // A cell without a real size would overlap nothing, and the loop below would pass without
    // testing anything.
    ASSERT_GT(cell.size.width, 20);
    for (const Node* part : c->getBackground()->getChildren()) {
        if (part == c->getCell() || !part->isVisible()) continue;
        const Rect r = part->getWorldBoundingBox();
        if (r.size.width < 2 || r.size.height < 2) continue;
        // Two boxes meet only if they overlap by more than half a point on both axes. With the
        // cell's right edge at 60, a part starting at 59.7 merely touches it, while one starting
        // at 59 overlaps in x.
        const bool meets = r.getMinX() < cell.getMaxX() - 0.5f && cell.getMinX() < r.getMaxX() - 0.5f &&
                           r.getMinY() < cell.getMaxY() - 0.5f && cell.getMinY() < r.getMaxY() - 0.5f;
        EXPECT_FALSE(meets) << part->getName() << " at " << r.origin.x << "," << r.origin.y;
    }
    const Rect frame = c->getBackground()->getWorldBoundingBox();
    EXPECT_GE(frame.getMinX(), 0);
    EXPECT_LE(frame.getMaxX(), Director::getInstance()->getWinSize().width);
}

TEST_F(ItemDetailTest, WithoutTheSelectedItemOnlyTheFrameAndButtonsShow) {
    // No item has been created in this test, so this number matches none and the card opens with
    // nothing to describe.
    C_ITEM_MGR::getInstance()->setSelectPvpItemNum(-5);
    PopupPvpItem* c = card();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getName(), nullptr);
    EXPECT_NE(c->getBackground()->getChildByName("ok"), nullptr);
    EXPECT_NE(c->getBackground()->getChildByName("close"), nullptr);
}

class SearchScreenTest : public ArenaScreensTest {
protected:
    void SetUp() override {
        // The base setup comes first because it prepares the client and the managers. The opponent
        // is then in place before a test opens the screen.
        ArenaScreensTest::SetUp();
        store(copy());
    }
    PopupPvpSearch* search() { return open<PopupPvpSearch>(C_POPUP_MGR::POPUP_PVP_SEARCH); }
};

TEST_F(SearchScreenTest, TheStartActsWhenTheTouchBeginsWhereverItEnds) {
    setTickets(5);
    // The reply is held so that the ticket count and the closing of the screen are checked without
    // a server answer changing them.
    hold("pvp_battle_start");
    PopupPvpSearch* s = search();
    ASSERT_NE(s, nullptr);
    // Taken before the press, since the start closes the screen and the button goes with it.
    const Vec2 at = InputInjector::centreOf(s->getStartButton());
    InputInjector::down(1, at);
    step();
    // The ticket is spent, 5 to 4, while the finger is still down.
    EXPECT_EQ(dm->getPvpEnterCount(), 4);
    // The finger lifts 150 points to the right of where it went down. This must neither take the
    // start back nor send a second one.
    InputInjector::up(1, at + Vec2(150, 0));
    step();
    flush();
    EXPECT_FALSE(isOpen(s));
    EXPECT_EQ(sentCount("pvp_battle_start"), 1);
    release("pvp_battle_start");
}

TEST_F(SearchScreenTest, AnotherOpponentCostsTenDiamonds) {
    // One diamond short of this screen's price of 10, so only the notice comes up.
    setDia(9);
    PopupPvpSearch* s = search();
    tapNode(s->getChangeButton());
    EXPECT_EQ(boxesShowing(s, text("TEXT_MAIN_43")), 1);
    mgr->deletePopup(s);

    setDia(10);
    s = search();
    tapNode(s->getChangeButton());
    ASSERT_NE(s->getConfirmation(), nullptr);
    reply("get_pvp_user_info", "uuid error");
    s->getConfirmation()->setTagNum(0);
    s->getConfirmation()->onCallBackFunc();
    // Checked before flush delivers the reply: the price is taken at once, and the error then
    // gives the 10 diamonds back.
    EXPECT_EQ(dm->getDia(), 0);
    flush();
    EXPECT_EQ(dm->getDia(), 10);
    EXPECT_EQ(sentCount("get_pvp_user_info"), 1);
}

TEST_F(SearchScreenTest, TicketsRefillAtOpeningWhenTheCountdownIsOver) {
    setTickets(10);
    // 100000 seconds back is more than the 57600 of the countdown, so it ended 42400 seconds ago.
    dm->setPvpNextResetTime(static_cast<unsigned>(kNow - 100000));
    PopupPvpSearch* s = search();
    // With the tickets already full there is nothing to refill, and the label stays empty.
    EXPECT_EQ(textOf(s->getCountdownLabel()), "");
    mgr->deletePopup(s);
    setTickets(3);
    // The same expired time with only 3 tickets now fills them to 10 as the screen opens, without
    // waiting for a countdown to run out.
    s = search();
    flush();
    EXPECT_EQ(textOf(s->getTicketLabel()), "( 10 / 10 )");
    EXPECT_EQ(dm->getPvpEnterCount(), 10);
    // Counted after both openings, so the one with full tickets asked for nothing.
    EXPECT_EQ(sentCount("pvp_reset_date"), 1);
}

}  // namespace
}  // namespace screens_test

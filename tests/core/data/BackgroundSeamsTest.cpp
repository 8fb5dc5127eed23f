// Pictures the game lays side by side join without a cut: where one tile ends, the next goes on,
// the columns either side of the join showing the same things.
//
// The joins are found where the game makes them. Every scene the game opens is built in-process,
// under every choice its data gives its backdrop (each story stage type, each day dungeon, each
// picture of the kingdom's stages, each row of the automatic fights' tables, each map of the
// endless stage and its boss, the floors of the timing-bar battle), and its tree is walked for
// tiles: sibling sprites of one size laid edge to edge. Each pair is drawn alone, offscreen at the
// headless frame's density and at a 1280 x 720 window's, with the join on a whole pixel, and the
// pixel columns either side compared, so a mirrored tile beside its twin shows what the frame
// shows there, filtering and all: one picture beside its own mirror image shows the same column
// of texels either side, so there the two must be the same pixels.
//
// The picture files are checked as well, whatever lays them: each story stage's four plane tiles
// run on into themselves, each town street set's two pictures meet either way.
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/C_MAINLOADING.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_XML_MGR.h"
#include "engine/core/Director.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/render/SdlRenderer.h"
#include "engine/visuals/ImageCodec.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"
#include "scenes/SceneMakers.h"
#include "scenes/battle/DAY_DUNGEON_SCENE.h"
#include "scenes/battle/INTRO_BATTLE_SCENE.h"
#include "scenes/battle/KINGDOM_SCENE.h"
#include "scenes/battle/Stage_Loading_Scene.h"
#include "scenes/battle/TEST_SCENE.h"
#include "scenes/boot/Intro_Scene.h"
#include "scenes/boot/Loading_Scene.h"
#include "scenes/boot/Nick_Scene.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameSingletons.h"

namespace {

namespace fs = std::filesystem;

// A row counts as apart when a channel of the two pixels differs by more than this (of 255);
// colours are weighted by how much the pixel covers, so a see-through pixel's colour counts for
// no more than it shows. A join is a cut when more than kMostRowsApart of its rows are apart:
// a trunk, a wall or a hill ending at the join, where a few rows at a slope's step are not.
constexpr int kChannelStep = 24;
constexpr double kMostRowsApart = 0.05;

// One column of pixels, RGBA, top first.
using Column = std::vector<eng::Color4B>;

bool apart(const eng::Color4B& p, const eng::Color4B& q, int step) {
    int worst = std::abs(p.a - q.a);
    const int a[3] = {p.r, p.g, p.b}, b[3] = {q.r, q.g, q.b};
    for (int ch = 0; ch < 3; ++ch) worst = std::max(worst, std::abs(a[ch] * p.a - b[ch] * q.a) / 255);
    return worst > step;
}

// The share of rows in which the two columns are apart by more than `step`.
double rowsApart(const Column& a, const Column& b, int step = kChannelStep) {
    const size_t rows = std::min(a.size(), b.size());
    size_t n = 0;
    for (size_t y = 0; y < rows; ++y) n += apart(a[y], b[y], step);
    return rows ? static_cast<double>(n) / static_cast<double>(rows) : 1;
}

eng::DecodedImage shipped(const std::string& rel) {
    std::ifstream in(testing_support::sourceDir() + "/data/" + rel, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    return eng::ImageCodec::decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

Column column(const eng::DecodedImage& image, int x) {
    Column c;
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
        c.push_back({p[0], p[1], p[2], p[3]});
    }
    return c;
}

std::string listed(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += "\n  " + l;
    return s;
}

std::string percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f%%", share * 100);
    return text;
}

class BackgroundSeamsTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        if (started_) {
            eng::Director::resetInstance();
            testing_support::dropGameSingletons();
            eng::HttpClient::destroyInstance();
            eng::HttpClient::setDefaultTransport(nullptr);
        }
        EngineFixture::TearDown();
    }

    // The game's managers as the title starts them, a server that answers every request, the
    // design frame, and a plain scene for the others to be pushed over.
    void startGame() {
        testing_support::dropGameSingletons();
        eng::HttpClient::destroyInstance();
        auto server = std::make_shared<eng::FakeTransport>();
        server->addReply("", 200, "1");
        eng::HttpClient::setDefaultTransport(server);
        eng::View& view = eng::Director::getInstance()->getView();
        view.setFrameSize(eng::Size(480, 270));
        view.setDesignResolutionSize(480, 270, eng::ResolutionPolicy::FIXED_HEIGHT);
        testing_support::startTitleManagers();
        C_DATA_MANAGER::getInstance()->initDataAll();
        started_ = true;
        runScene();
    }

    // The scene on top left the way it leaves (its own road home when it has one; a hub, an
    // arena or a boot scene has none, and its units go with it), the frames stepped until the
    // plain scene below runs again.
    void leave(eng::Scene* scene) {
        eng::Director* d = eng::Director::getInstance();
        eng::Node* top = scene->getChildren().empty() ? nullptr : scene->getChildren().front();
        auto back = [&] { return d->getSceneStack().size() <= 1 && !d->isTransitionRunning(); };
        auto drop = [&] {
            C_UNITMGR::init()->deleteAll();
            C_UNITMGR::init()->deleteAllLobby();
            d->popToRootScene();
        };
        if (auto* own = dynamic_cast<C_LEAVABLE_SCENE*>(top)) own->leaveScene();
        else if (auto* battle = dynamic_cast<TEST_SCENE*>(top)) battle->setPopScene();
        else drop();
        for (int i = 0; i < 600 && !back(); ++i) step(1);
        // The tutorial's road out goes on to the loading scene, which stays.
        if (!back()) drop();
        for (int i = 0; i < 600 && !back(); ++i) step(1);
        step(1);
        ASSERT_TRUE(back()) << "the scene did not leave";
    }

    bool started_ = false;
};

// Two tiles meeting: `first` ends where `second` begins, across (left | right) or up (lower |
// upper).
struct Join {
    eng::Sprite* first;
    eng::Sprite* second;
    bool upward;
};

bool near(float a, float b) { return std::fabs(a - b) < 0.5f; }

// Every pair of sibling sprites of one size laid edge to edge under `node`.
void findJoins(eng::Node* node, std::vector<Join>& out) {
    std::vector<eng::Sprite*> tiles;
    for (eng::Node* child : node->getChildren())
        if (auto* s = dynamic_cast<eng::Sprite*>(child); s && s->isVisible() && s->getTexture() && s->getRotation() == 0)
            tiles.push_back(s);
    for (eng::Sprite* a : tiles)
        for (eng::Sprite* b : tiles) {
            if (a == b) continue;
            const eng::Rect ra = a->getBoundingBox(), rb = b->getBoundingBox();
            if (!near(ra.size.width, rb.size.width) || !near(ra.size.height, rb.size.height)) continue;
            if (near(ra.getMaxX(), rb.getMinX()) && near(ra.getMinY(), rb.getMinY())) out.push_back({a, b, false});
            if (near(ra.getMaxY(), rb.getMinY()) && near(ra.getMinX(), rb.getMinX())) out.push_back({a, b, true});
        }
    for (eng::Node* child : node->getChildren()) findJoins(child, out);
}

// One picture (the same texels) on both sides, turned round across the join on one of them.
bool mirroredTwins(const Join& j) {
    const eng::Sprite *a = j.first, *b = j.second;
    if (a->getTexture() != b->getTexture() || !(a->getTextureRect() == b->getTextureRect())) return false;
    auto turned = [&](const eng::Sprite* s) {
        return j.upward ? (s->getScaleY() < 0) != s->isFlippedY() : (s->getScaleX() < 0) != s->isFlippedX();
    };
    return turned(a) != turned(b);
}

std::string named(const eng::Sprite* s) {
    const std::string frame = s->getFrameName();
    std::string name = frame.empty() ? s->getTexture()->getKey() : frame;
    if (s->getScaleX() < 0 || s->isFlippedX()) name += " (mirrored)";
    if (s->getScaleY() < 0 || s->isFlippedY()) name += " (upside down)";
    return name;
}

// What tells one join from another of the same look: the pictures, their regions, sizes and
// mirroring on both sides.
using Look = std::tuple<uint64_t, uint64_t, std::string, std::string, int, int, bool>;

Look lookOf(const Join& j) {
    auto side = [](const eng::Sprite* s) {
        const eng::Rect r = s->getTextureRect();
        const eng::Rect box = s->getBoundingBox();
        char text[128];
        std::snprintf(text, sizeof text, "%g %g %g %g %d%d%d%d", r.origin.x, r.origin.y, r.size.width, r.size.height,
                      s->getScaleX() < 0, s->isFlippedX(), s->getScaleY() < 0, s->isFlippedY());
        return std::make_pair(std::string(text), static_cast<int>(std::lround(box.size.width * 4)));
    };
    const auto a = side(j.first), b = side(j.second);
    return {j.first->getTexture()->getId(), j.second->getTexture()->getId(), a.first, b.first, a.second, b.second, j.upward};
}

// The two tiles drawn alone as the frame draws them, at `density` pixels a design point (the
// headless frame's one, a 1280 x 720 window's 8/3), with the join on a whole pixel: the column
// (or row) of each tile beside it; false when both are clear.
bool drawnAtTheJoin(const Join& j, float density, Column& first, Column& second) {
    constexpr float kMargin = 3;  // design points either side
    const eng::Rect a = j.first->getWorldBoundingBox(), b = j.second->getWorldBoundingBox();
    const float lo = j.upward ? std::max(a.getMinX(), b.getMinX()) : std::max(a.getMinY(), b.getMinY());
    const float hi = j.upward ? std::min(a.getMaxX(), b.getMaxX()) : std::min(a.getMaxY(), b.getMaxY());
    const float at = j.upward ? a.getMaxY() : a.getMaxX();
    const float along = std::max(1.0f, std::floor(hi - lo));
    const float w = j.upward ? along : 2 * kMargin, h = j.upward ? 2 * kMargin : along;
    const int pw = static_cast<int>(std::lround(w * density)), ph = static_cast<int>(std::lround(h * density));
    const int join = static_cast<int>(std::lround(kMargin * density)), pixels = j.upward ? pw : ph;
    auto renderer = eng::SdlRenderer::createOffscreen(pw, ph);
    if (!renderer) return false;
    eng::View view;
    view.setFrameSize(eng::Size(static_cast<float>(pw), static_cast<float>(ph)));
    view.setDesignResolutionSize(w, h, eng::ResolutionPolicy::EXACT_FIT);
    renderer->beginFrame(view, eng::Color4F(0, 0, 0, 1));
    eng::Affine place = eng::Affine::identity();
    place.tx = j.upward ? -std::ceil(lo) : kMargin - at;
    place.ty = j.upward ? kMargin - at : -std::ceil(lo);
    // At full opacity: a fade, the tile's own or its layer's, comes and goes over the picture.
    for (eng::Sprite* s : {j.first, j.second}) {
        const uint8_t own = s->getOpacity();
        s->setOpacity(255);
        s->updateDisplayedOpacity(255);
        eng::DrawContext ctx;
        ctx.renderer = renderer.get();
        ctx.world = place * s->getNodeToWorldTransform();
        s->draw(ctx);
        s->setOpacity(own);
    }
    renderer->endFrame();
    std::vector<uint8_t> px;
    if (!renderer->readPixels(px)) return false;
    auto pixel = [&](int x, int yFromTop) {
        const uint8_t* p = &px[(static_cast<size_t>(yFromTop) * pw + x) * 4];
        return eng::Color4B(p[0], p[1], p[2], p[3]);
    };
    first.clear();
    second.clear();
    bool drawn = false;
    for (int k = 0; k < pixels; ++k) {
        // Rows count from the top: the lower tile's row beside the join is the lower one.
        const eng::Color4B p = j.upward ? pixel(k, join) : pixel(join - 1, k);
        const eng::Color4B q = j.upward ? pixel(k, join - 1) : pixel(join, k);
        first.push_back(p);
        second.push_back(q);
        drawn = drawn || p.r || p.g || p.b || q.r || q.g || q.b;
    }
    return drawn;
}

// A way into a scene: what it is given first, named for the report.
struct Choice {
    std::string name;
    std::function<void(C_DATA_MANAGER*)> make;
};

int tableRows(const std::string& table) {
    C_XML_MGR* xml = C_XML_MGR::getInstance();
    const int document = xml->getXmlGameDataFileName(table);
    return document < static_cast<int>(C_XML_MGR::gameDataNames().size()) ? xml->rowCount(document) : 0;
}

// The tables' numbered families (stage types, day dungeons) as far as they go.
std::vector<int> numberedTables(const char* format) {
    std::vector<int> out;
    for (int n = 1; n < 100; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, format, n);
        if (tableRows(name) > 0) out.push_back(n);
    }
    return out;
}

// Every choice that changes what a scene lays as its backdrop, from the data it reads; a scene
// not listed lays one backdrop whatever it is given.
std::map<std::string, std::vector<Choice>> backdropChoices() {
    std::map<std::string, std::vector<Choice>> all;
    for (int type : numberedTables("thorn_wick_stage_%02d"))
        all["TEST_SCENE"].push_back({"stage type " + std::to_string(type), [type](C_DATA_MANAGER* dm) {
                                         dm->setSelectStageType(type);
                                         dm->setSelectStageNum(1);
                                     }});
    for (int n : numberedTables("thorn_wick_stage_weekdungeon_%02d"))
        all["DAY_DUNGEON_SCENE"].push_back({"day dungeon " + std::to_string(n - 1), [n](C_DATA_MANAGER* dm) {
                                                dm->setBossWeekNum(n - 1);
                                                dm->setBossWeekDifficulty(n - 1, 1);
                                            }});
    // The kingdom's 440 stages show a picture a map and the castle: one stage for each picture.
    std::set<std::string> pictures;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    for (int stage = 1; stage <= tableRows("kingdom_stage"); ++stage) {
        dm->setSelectKnigdomStageNum(stage);
        if (!pictures.insert(KINGDOM_SCENE::backgroundFile(stage, dm->getKingdomMapType())).second) continue;
        all["KINGDOM_SCENE"].push_back(
            {"kingdom stage " + std::to_string(stage), [stage](C_DATA_MANAGER* d) { d->setSelectKnigdomStageNum(stage); }});
    }
    // The automatic fights read their picture from their boss's row: ten difficulties a boss.
    for (int row = 1; row <= tableRows("boss_week"); ++row) {
        const int boss = (row - 1) / 10, difficulty = (row - 1) % 10 + 1;
        all["BOSS_WEEK_SCENE"].push_back({"week boss " + std::to_string(boss) + " difficulty " + std::to_string(difficulty),
                                          [boss, difficulty](C_DATA_MANAGER* d) {
                                              d->setBossWeekNum(boss);
                                              d->setBossWeekDifficulty(boss, difficulty);
                                          }});
    }
    for (int row = 1; row <= tableRows("boss_guild"); ++row) {
        const int boss = (row - 1) / 10, difficulty = (row - 1) % 10 + 1;
        all["BOSS_GUILD_SCENE"].push_back(
            {"guild boss " + std::to_string(boss) + " difficulty " + std::to_string(difficulty), [boss, difficulty](C_DATA_MANAGER* d) {
                 d->setBossGuildNum(boss);
                 d->setBossGuildDifficulty(boss, difficulty - d->getBossGuildDifficulty(boss));
             }});
    }
    // The endless stage's map changes every hundred stages; each hundredth is the boss's.
    auto endlessAt = [](int stage) {
        return [stage](C_DATA_MANAGER* d) { d->setStageInfinityNum(stage - d->getStageInfinityNum()); };
    };
    for (int map = 1; map <= tableRows("mon_infinity_spine_list"); ++map)
        all["BATTLE_SCENE"].push_back({"endless map " + std::to_string(map), endlessAt((map - 1) * 100 + 1)});
    all["BATTLE_SCENE"].push_back({"endless boss stage 100", endlessAt(100)});
    // The timing-bar battle's floor pictures change every ten floors; each hundredth is a boss's.
    for (int floor = 1; floor <= 100; floor += floor == 91 ? 9 : 10)
        all["C_GAME_SCENE"].push_back(
            {"floor " + std::to_string(floor), [floor](C_DATA_MANAGER* d) { d->setNowStage1(floor); }});
    return all;
}

// Every scene the game opens: the ones made by class name, and those its own roads make.
std::vector<std::pair<std::string, std::function<eng::Scene*()>>> everyScene() {
    std::vector<std::pair<std::string, std::function<eng::Scene*()>>> out;
    for (const std::string& name : SceneMakers::instance().names())
        out.push_back({name, [name] {
                           std::string error;
                           return SceneMakers::instance().make(name, "", error);
                       }});
    out.push_back({"TEST_SCENE", [] { return TEST_SCENE::scene(); }});
    out.push_back({"DAY_DUNGEON_SCENE", [] { return DAY_DUNGEON_SCENE::scene(); }});
    out.push_back({"INTRO_BATTLE_SCENE", [] { return INTRO_BATTLE_SCENE::scene(); }});
    out.push_back({"LOBBY_SCENE_01", [] { return LOBBY_SCENE_01::scene(); }});
    out.push_back({"Stage_Loading_Scene", [] { return Stage_Loading_Scene::scene(); }});
    out.push_back({"C_MAINLOADING", [] { return C_MAINLOADING::scene(); }});
    out.push_back({"Intro_Scene", [] { return Intro_Scene::scene(); }});
    out.push_back({"Nick_Scene", [] { return Nick_Scene::scene(); }});
    out.push_back({"Loading_Scene", [] { return Loading_Scene::scene(); }});
    return out;
}

TEST_F(BackgroundSeamsTest, EveryJoinTheScenesLayShowsNoCut) {
    startGame();
    const auto choices = backdropChoices();
    std::vector<std::string> cuts, bare;
    int checked = 0, shown = 0;
    for (const auto& [scene, make] : everyScene()) {
        auto it = choices.find(scene);
        const std::vector<Choice> ways = it != choices.end() ? it->second : std::vector<Choice>{{"", nullptr}};
        for (const Choice& way : ways) {
            SCOPED_TRACE(scene + " " + way.name);
            if (way.make) way.make(C_DATA_MANAGER::getInstance());
            eng::Scene* s = make();
            ASSERT_NE(s, nullptr);
            eng::Director::getInstance()->pushScene(s);
            step(1);
            std::vector<Join> joins;
            findJoins(s, joins);
            std::set<Look> seen;
            for (const Join& j : joins) {
                if (!seen.insert(lookOf(j)).second) continue;
                ++checked;
                Column a, b;
                const std::string where = scene + (way.name.empty() ? "" : ", " + way.name) + ": " + named(j.first) +
                                          (j.upward ? " under " : " | ") + named(j.second);
                // A picture beside its own mirror image shows one column of texels either side:
                // drawn by one rule, the two sides are the same pixels.
                const bool twins = mirroredTwins(j);
                for (const float density : {1.0f, 8.0f / 3}) {
                    // Both edges clear (a veil or clouds that do not reach them) meet as well.
                    shown += drawnAtTheJoin(j, density, a, b);
                    const double share = rowsApart(a, b, twins ? 0 : kChannelStep);
                    if (share > (twins ? 0 : kMostRowsApart))
                        cuts.push_back(where + " at " + (density == 1 ? "1" : "8/3") + " pixels a point: " + percent(share) +
                                       " of rows apart" + (twins ? " (a mirror image: any difference)" : ""));
                }
            }
            // A scene whose backdrop its data chooses lays it in tiles under every choice: none
            // found means the walk missed them.
            if (way.make && joins.empty()) bare.push_back(scene + ", " + way.name);
            leave(s);
        }
    }
    EXPECT_GT(shown, checked) << "of " << checked << " joins drawn twice each, few drew anything";
    EXPECT_TRUE(bare.empty()) << "no tiles found in:" << listed(bare);
    EXPECT_TRUE(cuts.empty()) << cuts.size() << " of " << checked << " joins show a cut:" << listed(cuts);
}

TEST_F(BackgroundSeamsTest, EveryStagePlaneTileRunsOnIntoItself) {
    const std::regex stageFolder("stage\\d\\d");
    std::vector<std::string> stages;
    for (const auto& entry : fs::directory_iterator(testing_support::sourceDir() + "/data/bg/map")) {
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, stageFolder)) stages.push_back(name);
    }
    std::sort(stages.begin(), stages.end());
    ASSERT_FALSE(stages.empty());
    std::vector<std::string> found;
    int tiles = 0;
    for (const std::string& stage : stages)
        for (const char* tile : {"04.jpg", "03.png", "02.png", "01.png"}) {
            const std::string rel = "bg/map/" + stage + "/" + tile;
            const eng::DecodedImage image = shipped(rel);
            ++tiles;
            if (!image.ok()) {
                found.push_back(rel + ": unreadable");
                continue;
            }
            const double share = rowsApart(column(image, image.width - 1), column(image, 0));
            if (share > kMostRowsApart) found.push_back(rel + ": " + percent(share) + " of rows apart");
        }
    EXPECT_TRUE(found.empty()) << found.size() << " of " << tiles << " tiles show a cut where they meet themselves:"
                               << listed(found);
}

TEST_F(BackgroundSeamsTest, EachStreetSetsTwoPicturesMeetEitherWay) {
    std::vector<std::string> found;
    int joins = 0;
    for (int set = 1; set <= 6; ++set) {
        char first[32], second[32];
        std::snprintf(first, sizeof first, "lobby/bg/%02d_1.png", set);
        std::snprintf(second, sizeof second, "lobby/bg/%02d_2.png", set);
        const eng::DecodedImage a = shipped(first), b = shipped(second);
        for (const auto& [left, right, l, r] : {std::make_tuple(&a, &b, first, second), std::make_tuple(&b, &a, second, first)}) {
            ++joins;
            const std::string where = std::string(l) + " | " + r;
            if (!left->ok() || !right->ok()) {
                found.push_back(where + ": unreadable");
                continue;
            }
            if (left->height != right->height) {
                found.push_back(where + ": heights differ");
                continue;
            }
            const double share = rowsApart(column(*left, left->width - 1), column(*right, 0));
            if (share > kMostRowsApart) found.push_back(where + ": " + percent(share) + " of rows apart");
        }
    }
    EXPECT_TRUE(found.empty()) << found.size() << " of " << joins << " joins show a cut:" << listed(found);
}

}  // namespace

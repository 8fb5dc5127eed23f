#pragma once
// Pieces the story road's screens build alike: labels in the language's font slots, atlas-frame
// buttons that act when a touch ends on them, the short messages, the screens' top row (title
// plate, exit and back) and the guide mark that points a new player along the first stages.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "ui/C_SCREEN_PARTS.h"

namespace eng { class Label; class Node; class Ref; class SkeletonNode; class Sprite; }
class C_Button;
class C_DATA_MANAGER;
class Custom_Pop;

namespace C_STAGE_PARTS {

// The pieces every system screen shares.
using C_SCREEN_PARTS::addSprite;
using C_SCREEN_PARTS::centreBox;
using C_SCREEN_PARTS::onEnded;
using C_SCREEN_PARTS::text;
using C_SCREEN_PARTS::winSize;

// The game-state store (made on first use).
C_DATA_MANAGER* store();
// `format` filled with one whole number ("MAP_TITLE_%02d" with an area ...).
std::string numbered(const char* format, int n);

// A label in the language font at font slot `slot` (+ `delta`), scaled by x-scale slot
// `scaleSlot` (none when negative).
eng::Label* label(const std::string& text, int slot, float delta = 0, int scaleSlot = -1);
// The same with a black outline of 1 and a colour, added to `parent` at `pos`.
eng::Label* addLabel(eng::Node* parent, const std::string& text, int slot, const eng::Vec2& pos,
                     const eng::Color3B& colour = eng::Color3B::WHITE, float delta = 0, int scaleSlot = -1);
// A C_Button of the atlas frame `frame` (a placeholder button when the frame is unknown).
using C_SCREEN_PARTS::frameButton;
// The same, named and added to `parent` at `pos`; `ended` runs when a touch ends on it.
C_Button* addButton(eng::Node* parent, const std::string& frame, const eng::Vec2& pos, const std::string& name,
                    std::function<void()> ended, int z = 0);

// The message toast of a refused tap: main scene layer, no icon, shown at once for 1 s.
void toast(const std::string& text);
// The wide toast of the info buttons: 420 x 50, after 1 s, for 1 s.
void wideToast(const std::string& text);
// The timed 200 x 40 box of a refused start or purchase (font size 8, 1.5 s) in the middle of
// `layer` (nothing without one).
void refusalBox(eng::Node* layer, const std::string& text);

// The energy purchase of the stage screens: 100 energy for 300 diamonds, the recharge counting
// from now; with fewer diamonds the refusal box on `refusalLayer` and nothing spent.
void buyEnergy(eng::Node* refusalLayer);

// The title plate at (100, H - 15) of `screen` with its caption; the exit button at (W - 20, H - 15)
// and the back button at (20, H - 15), which both run `close`.
void addTopRow(eng::Node* screen, const std::string& title, int slot, int scaleSlot, std::function<void()> close);

// A child popup's result, answered as the story screens answer theirs: "TagNum %d" logged, the
// child closed and, when its result is `passOn`, that result handed on to `owner`'s opener.
void closeChild(eng::Ref* child, Custom_Pop* owner = nullptr, int passOn = -1);
// A map screen's stage entry answered: "TagNum %d" logged; result 10 starts the stage unless the
// store refuses battles or the energy is below 10 (a refusal box, and the entry stays open for
// another try): a running charge clock restarts and `recharge` runs, `start` runs and the day's
// quest 7 counts; result 20 buys energy with `screen` as the refusal layer. Then the entry closes.
void answerStageEntry(eng::Ref* child, eng::Node* screen, const std::function<void()>& recharge,
                      const std::function<void()>& start);
// Opens tutorial box `type` over the main scene layer unless it was shown before; its result
// goes to `result` while `owner` lives (the box closes itself once its screen is gone).
void openTutorialOnce(int type, eng::Node* owner, std::function<void(eng::Ref*)> result);

// Pushes the stage loading scene over the running scene inside a 0.1 s fade through black; it
// plays the stored area, difficulty and stage.
void pushStageLoading();
// Pushes the kingdom battle of the stored kingdom stage inside a 1 s fade through black, through
// the scene-maker table; false (nothing pushed) while no kingdom battle is registered there.
bool pushKingdomBattle();

// What one energy recharge did: no server (nothing changed), the interval count it granted,
// whether it filled the energy, and the signed seconds since the charge time it counted from.
struct Recharge {
    bool connected = false;
    bool full = false;
    int elapsed = 0;
};
// The stage screens' energy recharge: 10 for every whole `interval` s since the charge time, up to
// 100, the charge time restarting at each grant (the part of an interval already run is dropped).
// Reaching 100 sets the full-charge flag; energy already at 100 or more (bought above it) is left
// alone, and sets the flag again only when `flagWhenAbove`.
Recharge rechargeEnergy(int interval, bool flagWhenAbove);

// Whether the first-stage guide points at the road: guide quest 28 not yet rewarded, or guide
// quest 8 not yet rewarded while the first stage's first star mission is still open.
bool storyGuideDue();
// The guide's pointing hand, looping on `track` at twice the speed, scale 0.2.
eng::SkeletonNode* guideMark(int track);

}  // namespace C_STAGE_PARTS

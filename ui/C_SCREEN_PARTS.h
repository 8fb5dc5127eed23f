#pragma once
// Pieces every system screen builds the same way: a label in one of the language's font slots,
// a C_Button of an atlas frame that acts when a touch ends on it, its caption, and the keyed
// texts and window size the layouts are measured against.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng { class Label; class Node; class ProgressTimer; class SkeletonNode; class Sprite; namespace ui { class ScrollView; } }
class C_Button;

namespace C_SCREEN_PARTS {

// The window in design points.
eng::Size winSize();
// The text of a key in the current language (the key itself when missing).
std::string text(const std::string& key);
// A TTF label in the language's font at font slot `slot`, with that slot's x-scale unless
// `slotScale` is false, in `colour`, with a 1 px black outline when `outline`.
eng::Label* slotLabel(const std::string& text, int slot, const eng::Color3B& colour = eng::Color3B::WHITE,
                      bool outline = true, bool slotScale = true);
// Narrows a label written at x-scale `fullScaleX` so its text is at most `width` points wide
// (a long text stays on its plate); a text that fits keeps the full scale.
void fitWidth(eng::Label* label, float width, float fullScaleX);
// Shrinks a label evenly (never grows it) so its text stands within `width` x `height` points of
// its parent: a count in a digit font larger than the room its button leaves it.
void fitInside(eng::Label* label, float width, float height);
// The same label added to `parent` at `pos`.
eng::Label* addLabel(eng::Node* parent, const std::string& text, int slot, const eng::Vec2& pos,
                     const eng::Color3B& colour = eng::Color3B::WHITE, bool outline = true, bool slotScale = true);
// An atlas-frame sprite added to `parent` at `pos` (null parent: not added).
eng::Sprite* addSprite(eng::Node* parent, const std::string& frame, const eng::Vec2& pos, int z = 0);
// The atlas frame as a 9-slice of `size` added to `parent` at `pos`: a window or plate taking the
// room its screen has, its border keeping its width (null when the frame is missing).
eng::Node* addStretched(eng::Node* parent, const std::string& frame, const eng::Size& size, const eng::Vec2& pos, int z = 0);
// The shared list plate "popup_base_a.png" on a window `frame`, `width` wide, from `top` down to
// `foot` above the frame's bottom (kPlateFoot when nothing stands under it): the lists on it
// take the room under the tabs that the screen's other parts leave.
constexpr float kPlateFoot = 8;
constexpr float kPlateWidth = 280;
eng::Node* addPlate(eng::Node* frame, float top, int z = 0, float foot = kPlateFoot, float width = kPlateWidth);
// Lays a plate made by addPlate out again from `top` down to `foot` above its frame's bottom (a
// screen whose strip under the plate holds something on one tab only).
void placePlate(eng::Node* plate, float top, float foot = kPlateFoot);
// The window frame "popup_bg.png" stretched to 300 x kTallFrameHeight at the window's middle: a
// screen whose tabs, lists and strips need more than the frame's own height.
constexpr float kTallFrameHeight = 264;
eng::Node* addTallFrame(eng::Node* parent, int z = 0);
// The list window "popup_middle.png" stretched to its own width and kPanelFrameHeight at `pos`:
// the 176-point dark list panel under its title, clear of the note on the frame's foot.
constexpr float kPanelFrameHeight = 214;
eng::Node* addPanelFrame(eng::Node* parent, const eng::Vec2& pos, int z = 0);
// Raises `frame` until the feet of `under` (its children standing under it, such as the buttons
// below a list window) keep `margin` points inside the window.
void keepFeetInWindow(eng::Node* frame, const std::vector<const eng::Node*>& under, float margin = 2);
// Moves `line` (a box's second line, laid a fixed way under its middle) up into the room between
// `message` and the tops of `buttons` when it would otherwise lie over a button.
void keepAboveButtons(eng::Label* line, const eng::Node* message, const std::vector<const eng::Node*>& buttons);
// Scales `figure` (at most `maxScale`) so its current pose fits `box` of its parent and stands
// on the box's floor, centred across it: a tall costume or hero stays on the plate it is shown on.
void fitFigure(eng::SkeletonNode* figure, const eng::Rect& box, float maxScale);
// A stat strip's caption tag and its value side by side: the tag as wide as its caption (kept at
// the tag's height scale) at the strip's left end, the value's right edge 2 short of the strip's
// right end, narrowed to the room between them, so a large value never lies under the tag.
void tagBesideValue(eng::Node* strip, eng::Node* tag, eng::Label* caption, eng::Label* value);
// A C_Button of the atlas frame `frame` added to `parent` at `pos`; `onEnded` runs when a touch
// ends on it (began, moved and cancelled do nothing).
C_Button* addButton(eng::Node* parent, const std::string& frame, const eng::Vec2& pos, std::function<void()> onEnded,
                    int tag = -1, int z = 0);
// A C_Button of the atlas frame `frame`, added nowhere; an unknown frame gives an empty button
// (a HUD still places and wires it), where addButton gives null.
C_Button* frameButton(const std::string& frame);
// Binds `onEnded` to the end of a touch on `button` (replaces an earlier binding).
void onEnded(C_Button* button, std::function<void()> onEnded);
// A caption label centred on the button, moved by `offset`.
eng::Label* addCaption(C_Button* button, const std::string& text, int slot, const eng::Vec2& offset = {0, 0},
                       const eng::Color3B& colour = eng::Color3B::WHITE);
// A message toast (one bar at a time) centred on `layer`, without an icon.
void messageToast(eng::Node* layer, const std::string& text, float delay, float stay);
// A 200 x 40 timed text box at the window's centre on `layer` (nothing without a layer).
void centreBox(eng::Node* layer, const std::string& text, float fontSize, float seconds, float delay = 0);
// The main scene layer of the running hub (null at the title).
eng::Node* mainLayer();
// The finished handler of a screen capture: on success the layer holding the box is drawn into a
// window-sized canvas and saved as "Image_Save.png".
void saveCapture(bool succeeded, eng::Node* layer);
// The level-up sparkle ("images/effects/level_up.plist") on `parent`, removed when it ends;
// a duration of 0 keeps the effect's own.
void levelUpBurst(eng::Node* parent, const eng::Vec2& pos, float scale, float speed, float duration = 0);
// A left-to-right bar: the frame `back` with the fill `fill` over it in a bar-type progress timer,
// both at `pos` on `parent` at `scale`; the timer starts full.
eng::ProgressTimer* addBar(eng::Node* parent, const std::string& back, const std::string& fill, const eng::Vec2& pos,
                           float scale = 1);
// The frame of a full-screen hub screen on `screen`: the background image anchored at its bottom
// middle at scale 2.45, the title bar "12_map_title.png" with `title`, and the exit and back
// buttons in the top corners ("close_button", "back_button"), both running `onClose`. Returns the
// background (null when its image is missing).
eng::Sprite* fullScreenFrame(eng::Node* screen, const std::string& background, const std::string& title,
                             const std::function<void()>& onClose);
// Opens the help list over `over` at a help topic.
void openHelp(eng::Node* over, int topic);
// A vertical list of `size` at `pos` on `parent`: a see-through backing of `backing` behind its
// rows, a white scroll bar 4 wide, 2 from the corner.
eng::ui::ScrollView* listView(eng::Node* parent, const std::string& name, const eng::Size& size, const eng::Vec2& pos,
                              const eng::Size& backing);
// The inner height of a list of `rows` rows: 294 for fewer than six, else 49 a row.
inline float listHeight(int rows) { return rows < 6 ? 294.0f : 49.0f * rows; }
// Where row `k` (0 at the top) of height `rowH` hangs in a list `width` wide with an inner
// height `height`, `gap` points below the row above it.
inline eng::Vec2 rowPosition(float width, float height, float rowH, int k, float gap = 2) {
    return eng::Vec2(4 + width / 2, height - ((rowH + gap) * k + rowH / 2));
}
// Ends the application (the notices that leave the player nowhere else to go).
void endApplication();
// Whether the text is longer than `bytes` bytes (names and codes are counted in UTF-8 bytes).
inline bool longerThan(const std::string& s, size_t bytes) { return s.size() > bytes; }

}  // namespace C_SCREEN_PARTS

#pragma once
// The town's camera: the street's parallax node, character layer and front layer, which always
// move together (the character layer's x is the camera's x). It keeps to its range, from the
// street's start to the walking stretch's right end at the window's right edge; it runs the
// gates' and the re-centring's pans, cut short where they would take the hero's box off the
// window or the camera off the street; it bounds the hero's steps to what the window shows now
// and once the running pans end; and each frame, after every step and action of the host has
// moved the street or the hero, it has the last word (`keep`).
#include <functional>

#include "engine/core/Math.h"

class C_UNIT;
namespace eng {
class Node;
}

class C_TOWN_CAMERA {
public:
    // How far inside the window's edges a battle keeps the hero's box (and brings its summons).
    static constexpr float kWindowMargin = 20;
    // The quickest the window follows the hero back (points a second): as quick as a gate's pan
    // across most of the window at its fastest, so the street never jumps under the hero.
    static constexpr float kKeepInViewSpeed = 900;
    // The most the camera moves in a frame of 1/60 s, whatever moves it (pans running together, a
    // dash, a blow's slide): 24 points, scaled with the frame's time. Keeping the hero's box on
    // the window outweighs it (a hero set down far off is shown at once).
    static constexpr float kMostPerSecond = 24 * 60;

    // What the camera follows and keeps to, asked anew each time: the hero, the field x its box
    // walks to on either side and the farthest right it ever may (in a battle, the last room's
    // end), and whether those ends are the town's own gates (a battle) rather than the street's.
    struct Follow {
        std::function<C_UNIT*()> hero;
        std::function<float()> leftEnd, rightEnd, farthestRightEnd;
        std::function<bool()> gated;
    };

    C_TOWN_CAMERA(eng::Size window, Follow follow) : m_window(window), m_follow(std::move(follow)) {}

    // The three layers it moves; the bare node that runs each pan alone is made on `world`.
    void attach(eng::Node* parallax, eng::Node* character, eng::Node* front, eng::Node* world);
    // The last word runs on that node, whose turn each frame comes after the host's steps.
    void startKeeping();
    void stopKeeping();

    // The character layer's x.
    float x() const;
    // Moves the three by `dx`.
    void move(float dx);
    // Puts the three at `x` at once, where the frame-to-frame limit does not apply (the start's
    // place; a test's).
    void place(float x);
    // The camera's two stops: the stretch's right end at the window's right edge, or at a gate
    // kWindowMargin inside it, so the hero's figure, wider than its box, stays on the window
    // there (the street's start too where the window is wider); and the street's start.
    float minX() const;
    static constexpr float maxX() { return 0; }

    // The three eased along by `dx` over `seconds` after 0.2 s (the gates' and the re-centring's
    // pans). The way is cut short where, added to the pans still running, it would take the hero's
    // box within kWindowMargin of the window's edge it pans towards, or the camera past its stops.
    void pan(float dx, float seconds);
    // Every action of the three stops, the pans' too (a dash of the hidden test areas).
    void stopAll();
    bool isPanning() const;
    // How far the running pans still take the street (0 once they end).
    float panStillToGo() const;
    // A window x as the character layer will read it once the running pans end (where a summon
    // must stand to come in there).
    float fieldX(float windowX) const;

    // A step of the hero along the street (`step` > 0 right, < 0 left) cut where its box would
    // pass the stretch's ends, or the window's edge now or as the running pans will leave it (a
    // pan towards the hero takes its box that much further on the window).
    float stepWithinSpan(C_UNIT* hero, float step) const;
    // In a battle, once the pans are over, the window takes the hero back where they or a blow
    // left its box within kWindowMargin of an edge (never showing past its stops), at most
    // kKeepInViewSpeed x dt a frame.
    void keepHeroInView(float dt);
    // The last word of a frame: the hero back inside its stretch (over by a frame's knock-back or
    // step at once, set down far past no faster than the camera may follow), the camera inside
    // the street's ends (never past the stretch's right end, but while it comes back there at
    // kKeepInViewSpeed after a battle's start shrank the stretch), no more than kMostPerSecond
    // from where it stood a frame before, and the hero's box on the window, which outweighs that
    // limit.
    void keep(float dt);

private:
    // A knock-back stops every action of the three, the pans' too: the tracker then stops its
    // own, so what is still to come of them reads 0 again.
    void forgetStoppedPans();
    // The least x the camera ever takes: the farthest right end at the window's right edge, or
    // kWindowMargin inside it in a battle.
    float leastX() const;
    // How far past the stretch's right end the window shows: kWindowMargin at a gate, none at
    // the street's end.
    float shownPastRightEnd() const;
    // `dx` cut so: 0 when the box already stands within the margin on that side.
    float panKeepingHeroInView(float dx) const;

    eng::Size m_window;
    Follow m_follow;
    eng::Node* m_pParallax = nullptr;
    eng::Node* m_pCharacter = nullptr;
    eng::Node* m_pFront = nullptr;
    // Runs each street pan alone (nothing else moves it): what is still to come of the running
    // pans is m_fPanTarget less its x.
    eng::Node* m_pPanTracker = nullptr;
    float m_fPanTarget = 0;
    // Where `keep` left the character layer a frame before.
    float m_fAfterFrame = 0;
};

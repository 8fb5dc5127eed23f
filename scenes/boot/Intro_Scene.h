#pragma once
// The story told to a new player before the first battle: eight pictures that slowly zoom in,
// one line of story on a dark bar, advanced by taps, with a skip button and a blinking continue
// prompt at the end. It ends in the loading scene, or in the nickname scene for a Korean player
// who has no name yet. The first-login reply may replace it by a fresh intro at any moment, so
// everything it holds is built in init.
#include <string>

#include "engine/core/Scene.h"

class C_Button;
namespace eng {
class Label;
class ParticleSystem;
class Sprite;
}

class Intro_Scene : public eng::Layer {
public:
    static constexpr int kSlideCount = 8;
    static constexpr int kLastSlide = 7;

    // A new engine scene holding a new, initialised Intro_Scene layer.
    static eng::Scene* scene();
    bool init() override;
    // The story music.
    void setBgSound();
    // Shows the picture of the current slide.
    void setBgAnimation();
    // Advances to the next story line with a slow fade-in.
    void viewNextText_01();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // The letter-by-letter display the scene carries but does not start.
    void viewNextText();
    void writeLetter(float dt);
    void viewAllText();
    void viewAllText_01();
    void setAllText_01();
    static int getNthChar_UTF8(const std::string& text, int n);
    // Starts the story again from its first slide.
    void gotoGame();

    // --- The three buttons' touch-ended steps.
    void onArrowButton();
    void onSkipButton();
    void onContinueButton();

    int getSlideIndex() const { return slideIndex; }
    bool isTextDone() const { return textDone; }
    const std::string& getShownText() const { return shownText; }
    eng::Label* getStoryLabel() const { return storyLabel; }
    C_Button* getContinueButton() const { return continueButton; }

private:
    // The end of the story: the loading scene for a named player or another language, else the
    // nickname scene.
    void leaveStory();
    // The line of the current slide, fading in over 5 s: the story opens on its first line.
    void showStoryLine();
    // Completes the current line at once.
    void completeText();
    void showContinuePrompt();
    C_Button* makeFrameButton(const std::string& frame, const std::string& name, void (Intro_Scene::*onEnded)());

    eng::Size visibleSize;
    eng::Vec2 visibleOrigin;
    eng::Size winSize;
    int slideIndex = 0;
    bool textDone = false;
    eng::Sprite* pictures[kSlideCount] = {};
    eng::Sprite* textBar = nullptr;
    C_Button* continueButton = nullptr;
    eng::Label* continueLabel = nullptr;
    eng::ParticleSystem* particleA = nullptr;
    eng::ParticleSystem* particleB = nullptr;
    eng::Label* storyLabel = nullptr;
    std::string fullText;
    std::string shownText;
    int letterCount = 0;
};

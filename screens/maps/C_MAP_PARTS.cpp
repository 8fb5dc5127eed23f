/*
 * Builds the widgets that map screens have in common and hands them back for the caller to place
 * or keep. The free functions hold no state between calls, while DifficultyPicker keeps pointers
 * to its buttons and wires them to its own open and close. Texts and fonts come from the data
 * store, so it has to be ready before a label is made.
 */
#include "screens/maps/C_MAP_PARTS.h"

#include <cstdio>

#include "engine/files/FileUtils.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Program.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"
#include "screens/stages/C_STAGE_PARTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"

namespace C_MAP_PARTS {

namespace {
// Normal, hard, hell and transcend, in the player's language.
const std::array<const char*, kDifficulties> kNameKeys = {"TEXT_DIFFICULTY_01", "TEXT_DIFFICULTY_02", "TEXT_DIFFICULTY_03",
                                                         "TEXT_DIFFICULTY_04"};
constexpr const char* kRipple = "Shaders/shadertoy_DistortionRipple.fsh";

// The difficulty captions are a fixed size 8 in the language font, outlined, not x-scaled.
eng::Label* difficultyLabel(eng::Node* on, const std::string& name) {
    eng::Label* l = eng::Label::createWithTTF(name, C_DATA_MANAGER::init()->getFontList(), 8);
    l->enableOutline(eng::Color4B::BLACK, 1);
    const eng::Size s = on->getContentSize();
    l->setPosition(s.width / 2, s.height / 2 - 1);
    on->addChild(l);
    return l;
}
}  // namespace

std::string difficultyName(int d) {
    // The range test guards the array access, since the index may come straight from a stored
    // value.
    return d >= 0 && d < kDifficulties ? C_DATA_MANAGER::init()->getTextData(kNameKeys[d]) : "";
}

std::string starFrame(int stars) { return C_STAGE_PARTS::numbered("12_map_star%02d.png", stars); }

void shadePage(eng::Sprite* background, const std::string& shaderFile) {
    if (!background) return;
    const std::string source = eng::FileUtils::getInstance()->getStringFromFile(shaderFile);
    eng::Program* program = eng::Program::createWithByteArrays("ShaderPositionTextureColor_noMVP", source);
    eng::ProgramState* state = eng::ProgramState::create(program);
    const eng::Texture* tex = background->getTexture();
    // Without a texture the resolution is sent as (0, 0), so the uniform is still set.
    state->setUniformVec2("resolution", tex ? eng::Vec2(static_cast<float>(tex->getPixelsWide()),
                                                        static_cast<float>(tex->getPixelsHigh()))
                                            : eng::Vec2(0, 0));
    // The path decides which uniforms are sent, by exact match; another spelling of the ripple's
    // path would get the blur values.
    if (shaderFile == kRipple) {
        state->setUniformFloat("iTime", 4.0f);
    } else {
        state->setUniformFloat("blurRadius", 3.0f);
        state->setUniformFloat("sampleNum", 4.0f);
    }
    background->setProgramState(state);
}

// The returned button has no parent yet, so the caller adds it to a layer. Number and stars are
// its children and follow its position and scale.
StageButton stageButton(const std::string& frame, int area, int slot, int stars) {
    StageButton b;
    b.button = C_STAGE_PARTS::frameButton(frame);
    const eng::Size s = b.button->getContentSize();
    b.label = eng::Label::createWithCharMap("ui/battle/font_number_03.png", 40, 67, ' ');
    // Fits the longest case exactly: two ints of 11 characters, a dash and the closing zero make
    // 24.
    char number[24];
    std::snprintf(number, sizeof number, "%d-%d", area, slot);
    b.label->setString(number);
    b.label->setName("stage_label");
    b.label->setScale(0.5f);
    b.label->setPosition(s.width * 0.5f, s.height * 0.5f);
    b.button->addChild(b.label);
    b.stars = eng::Sprite::createWithSpriteFrameName(starFrame(stars));
    b.stars->setName("stars");
    b.stars->setPosition(s.width * 0.5f, s.height * 0.5f - 15);
    b.button->addChild(b.stars);
    return b;
}

// The handlers capture this, so the picker must stay at the same address for as long as its
// buttons can be tapped. A stored 3 is shown by name on the selector although the list does not
// offer it.
void DifficultyPicker::build(eng::Node* screen, float x, int stored, std::function<void(int)> picked) {
    selector = C_STAGE_PARTS::addButton(screen, "12_map_step_box01.png", eng::Vec2(x, 20), "difficulty_selector",
                                        [this] { open(); });
    selectorLabel = difficultyLabel(selector, difficultyName(stored));
    selectorLabel->setName("difficulty_label");
    for (int k = 0; k < kPickable; ++k) {
        list[k] = C_STAGE_PARTS::addButton(screen, "12_map_step_box02.png", eng::Vec2(x, 37.0f + 16 * k),
                                           C_STAGE_PARTS::numbered("difficulty_%d", k), nullptr);
        difficultyLabel(list[k], difficultyName(k));
    }
    close();
    for (int k = 0; k < kPickable; ++k)
        C_STAGE_PARTS::onEnded(list[k], [this, k, picked] {
            // The list is hidden and the selector relabelled before picked runs, so the callback
            // finds the picker already up to date.
            close();
            selectorLabel->setString(difficultyName(k));
            if (picked) picked(k);
        });
}

void DifficultyPicker::open() {
    for (C_Button* b : list) b->setVisible(true);
}

// Like open, this uses the list pointers unchecked, so build must have filled them.
void DifficultyPicker::close() {
    for (C_Button* b : list) b->setVisible(false);
}

}  // namespace C_MAP_PARTS

/*
 * Lays a black backdrop, two looping animations and one tip label straight onto the caller's
 * layer, taking the tip's text and font from the data manager, and hands the label back for later
 * use.
 */
#include "scenes/boot/LoadingScreen.h"

#include <climits>
#include <string>

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/visuals/Label.h"
#include "state/C_DATA_MANAGER.h"

using namespace eng;

namespace {
// Both files of a skeleton share one base path, and each skeleton needs an animation named
// "animation", which loops on track 0.
SkeletonNode* loopingSkeleton(const std::string& base, float scale, const Vec2& at) {
    SkeletonNode* s = SkeletonNode::createWithFiles(base + ".json", base + ".atlas", 1.0f);
    s->setTimeScale(1.0f);
    s->setDebugSlotsEnabled(false);
    s->setScale(scale);
    s->setPosition(at);
    s->setAnimation(0, "animation", true);
    return s;
}
}  // namespace

Label* addLoadingScreen(Layer* layer, int tipNumber) {
    Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    const Size win = director->getWinSize();
    // INT_MIN puts the backdrop at the lowest order, while the tip's INT_MAX keeps it above both
    // animations at INT_MAX - 1.
    layer->addChild(LayerColor::create(Color4B(0, 0, 0, 255), win.width, win.height), INT_MIN);
    layer->addChild(loopingSkeleton("ui/spine/loading/loading", 0.4f, Vec2(visible.width / 2, visible.height / 2 - 30)),
                    INT_MAX - 1);
    layer->addChild(loopingSkeleton("ui/spine/loading/loading_text", 0.15f, Vec2(visible.width - 40, 8)), INT_MAX - 1);

    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Size and horizontal scale come from the same slot, 3, of two font tables, so the two indices
    // change together.
    Label* tip = Label::createWithTTF(dm->getTextData(stringFormat("TEXT_TIP_%d", tipNumber)), dm->getFontList(),
                                      dm->getFontSize()[3]);
    tip->setName("tip");
    tip->setScaleX(dm->getFontScaleX()[3]);
    tip->setPosition(win.width / 2, 30);
    tip->setAnchorPoint(Vec2(0.5f, 0.5f));
    tip->setTextColor(Color4B(255, 180, 0, 255));
    tip->setAlignment(TextHAlignment::CENTER);
    tip->enableOutline(Color4B(0, 0, 0, 255), 1);
    layer->addChild(tip, INT_MAX);
    return tip;
}

#include "scenes/battle/Stage_Loading_Scene.h"

#include <climits>

#include "core/C_JSON_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "scenes/battle/TEST_SCENE.h"
#include "state/C_DATA_MANAGER.h"

using namespace eng;

Scene* Stage_Loading_Scene::scene() {
    Scene* s = Scene::create();
    if (Stage_Loading_Scene* layer = create()) s->addChild(layer);
    return s;
}

Stage_Loading_Scene* Stage_Loading_Scene::create() { return createWithInit<Stage_Loading_Scene>(); }

namespace {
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

bool Stage_Loading_Scene::init() {
    if (!Layer::init()) return false;
    setName("Stage_Loading_Scene");
    Director* director = Director::getInstance();
    m_visibleSize = director->getVisibleSize();
    m_winSize = director->getWinSize();

    addChild(LayerColor::create(Color4B(0, 0, 0, 255), m_winSize.width, m_winSize.height));
    addChild(loopingSkeleton("ui/spine/loading/loading", 0.4f,
                             Vec2(m_visibleSize.width / 2, m_visibleSize.height / 2 - 30)),
             INT_MAX - 1);
    addChild(loopingSkeleton("ui/spine/loading/loading_text", 0.15f, Vec2(m_visibleSize.width - 40, 8)), INT_MAX - 1);

    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_nTipNumber = crand() % 10 + 1;
    Label* tip = Label::createWithTTF(dm->getTextData(stringFormat("TEXT_TIP_%d", m_nTipNumber)), dm->getFontList(),
                                      dm->getFontSize()[3]);
    tip->setName("tip");
    tip->setScaleX(dm->getFontScaleX()[3]);
    tip->setPosition(m_winSize.width / 2, 30);
    tip->setAnchorPoint(Vec2(0.5f, 0.5f));
    tip->setTextColor(Color4B(255, 180, 0, 255));
    tip->setAlignment(TextHAlignment::CENTER);
    tip->enableOutline(Color4B(0, 0, 0, 255), 1);
    addChild(tip, INT_MAX);

    runAction(Sequence::create(DelayTime::create(kHandOverDelay), CallFunc::create([this] { gotoGame(); })));
    return true;
}

bool Stage_Loading_Scene::onTouchBegan(Touch*, Event*) {
    log("touch");
    return true;
}

void Stage_Loading_Scene::gotoGame() {
    // The battle starts from a state that is on disk.
    C_JSON_MGR::getInstance()->saveJson();
    C_JSON_MGR::getInstance()->readJson(false);
    Director* director = Director::getInstance();
    director->popScene();
    director->pushSceneWithFade(TEST_SCENE::scene(), kFadeSeconds);
}

#include "ui/Custom_Pop.h"

#include <climits>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "ui/C_POPUP_MGR.h"

Custom_Pop::~Custom_Pop() {
    // A popup freed without going through the factory (its scene went, it was never shown)
    // must not stay on the stack as a dangling entry.
    if (C_POPUP_MGR* mgr = C_POPUP_MGR::getInstance()) mgr->forgetPopup(this);
}

bool Custom_Pop::init() {
    if (!eng::Layer::init()) return false;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pDimLayer = eng::LayerColor::create(eng::Color4B(0, 0, 0, 150), win.width, win.height);
    addChild(m_pDimLayer, INT_MIN);
    m_pEffectSkeleton = nullptr;
    m_callback = nullptr;
    m_callback2 = nullptr;
    m_nTagNum = 0;
    m_nPopIndex = 0;
    m_parentLayer.reset();
    onInit();
    return true;
}

bool Custom_Pop::onInit() { return true; }

void Custom_Pop::showPopup(eng::Node* parent) {
    m_parentLayer.reset(parent);
    if (parent) {
        if (auto* layer = dynamic_cast<eng::Layer*>(parent)) layer->setTouchEnabled(false);
        parent->addChild(this, INT_MAX - 1);
    } else if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene()) {
        scene->addChild(this, INT_MAX - 1);
    }
    setTouchMode(TouchMode::ONE_BY_ONE);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setKeyboardEnabled(true);
}

void Custom_Pop::closePopup() {
    retain();  // removal from the parent frees the popup; finish the steps first
    setTouchEnabled(false);
    if (auto* layer = dynamic_cast<eng::Layer*>(m_parentLayer.get())) layer->setTouchEnabled(true);
    removeAllChildrenWithCleanup(true);
    m_pDimLayer = nullptr;
    removeFromParentAndCleanup(true);
    release();
}

void Custom_Pop::closeAsTapped() {
    if (C_POPUP_MGR* popups = C_POPUP_MGR::getInstance()) popups->deletePopup(this);
}

void Custom_Pop::onCallBackFunc() {
    // The opener's callback usually deletes this popup: keep it alive until both have run.
    retain();
    Callback cb = m_callback;
    Callback2 cb2 = m_callback2;
    if (cb) cb(this);
    if (cb2) cb2(this, m_nTagNum);
    release();
}

void Custom_Pop::reportTagOf(eng::Ref* sender) {
    if (auto* n = dynamic_cast<eng::Node*>(sender)) setTagNum(n->getTag());
    onCallBackFunc();
}

void Custom_Pop::answerConfirmation(eng::Ref* child, int reportTag) {
    auto* confirming = dynamic_cast<Custom_Pop*>(child);
    const int tag = confirming ? confirming->getTagNum() : 0;
    eng::log("TagNum %d", tag);
    if (tag == 1) {
        setTagNum(reportTag);
        onCallBackFunc();
    } else if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) {
        pm->deletePopup(confirming);
    }
}

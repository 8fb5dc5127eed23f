#pragma once
// Base of every popup: a full-screen layer over a scene or another popup that darkens what lies
// under it, takes every touch while open and reports its result through stored callbacks.
// Popup classes build their content in onInit and override only the hooks they need.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "state/NAMEINFO.h"

namespace eng { class SkeletonNode; }

class Custom_Pop : public eng::Layer {
public:
    using Callback = std::function<void(eng::Ref* sender)>;
    using Callback2 = std::function<void(eng::Ref* sender, int result)>;

    ~Custom_Pop() override;
    // Builds the dim layer, resets the members and runs onInit; false only when the layer fails.
    bool init() override;

    // --- Hooks, in this order for every popup class
    // The popup's own content; whatever it returns, the popup is built.
    virtual bool onInit();
    // Lays the popup over `parent` (whose touch goes off while it is open), or over the running
    // scene when `parent` is null.
    virtual void showPopup(eng::Node* parent);
    // Takes the popup off the screen and gives the parent its touch back. Overrides finish here.
    virtual void closePopup();
    // What the popup's own close does when a tap reaches it; by default it is taken off the
    // popup stack. Boxes whose close also reports or frees something override it.
    virtual void closeAsTapped();
    // Refresh hooks for code that holds the popup only as a Custom_Pop (server replies ...).
    virtual void setInventory(int) {}
    virtual void setEquipment() {}
    virtual void setTab(int) {}
    virtual void initList(NAMEINFO::E_HELP_TYPE) {}
    virtual void setList(NAMEINFO::E_HELP_TYPE) {}
    virtual void setUpdate() {}
    // Hands the result over: the one-argument callback first, then the two-argument one with
    // the result value. Unset callbacks are skipped.
    virtual void onCallBackFunc();
    // A button's report: its tag becomes the result, which is handed over.
    void reportTagOf(eng::Ref* sender);
    // A confirming child's answer, logged as "TagNum %d": its tag 1 makes this popup report
    // `reportTag`; any other answer closes the child.
    void answerConfirmation(eng::Ref* child, int reportTag);

    // The popup itself draws nothing; its dim layer and content do.
    void draw(eng::DrawContext&) override {}

    // A copy is kept; an empty callable clears the slot.
    void setCallBackFunc(Callback cb) { m_callback = std::move(cb); }
    void setCallBackFunc2(Callback2 cb) { m_callback2 = std::move(cb); }
    bool hasCallBackFunc() const { return static_cast<bool>(m_callback); }
    bool hasCallBackFunc2() const { return static_cast<bool>(m_callback2); }

    // The result value (message boxes store the tag of the pressed button here).
    void setTagNum(int n) { m_nTagNum = n; }
    int getTagNum() const { return m_nTagNum; }
    // The E_POPUPLIST value the factory built this popup for.
    void setPopIndex(int n) { m_nPopIndex = n; }
    int getPopIndex() const { return m_nPopIndex; }
    // The layer given to showPopup (null when shown on the running scene, or once it is gone).
    eng::Node* getParentLayer() const { return m_parentLayer.get(); }
    // One animation a popup class may keep (tutorial marks ...); not owned.
    void setEffectSkeleton(eng::SkeletonNode* s) { m_pEffectSkeleton = s; }
    eng::SkeletonNode* getEffectSkeleton() const { return m_pEffectSkeleton; }
    eng::LayerColor* getDimLayer() const { return m_pDimLayer; }

protected:
    Callback m_callback;
    Callback2 m_callback2;
    int m_nTagNum = 0;
    int m_nPopIndex = 0;
    // Weak: the covered layer may go with its scene while the popup is still recorded.
    eng::WeakHandle<eng::Node> m_parentLayer;
    eng::SkeletonNode* m_pEffectSkeleton = nullptr;
    eng::LayerColor* m_pDimLayer = nullptr;
};

#pragma once
// The on-screen joystick that steers the hero: a round base and a handle (thumb) that follows
// the finger within a maximum radius, optionally snapped to eight or four directions. Scenes
// read getVelocity and getDirection every frame. Touches are world points compared with the
// joystick's position in its parent, so it lives in a layer that covers the screen from the
// origin; only touches inside the touch area (which the scene assigns) steer it.
#include <cstdint>
#include <vector>

#include "core/rivet/Circle.h"
#include "core/rivet/Rect.h"
#include "engine/core/Node.h"
#include "engine/ui/Widget.h"

namespace eng {
class Event;
class EventListenerTouchAllAtOnce;
class Sprite;
class Touch;
}  // namespace eng

namespace rivet {

class Joystick : public eng::Node {
public:
    enum OperationType : int16_t {
        FIXED = 0,         // stays where it was placed, always visible
        FLOAT_FADE = 1,    // jumps to where a touch begins; fades in while touched, out while not
        FLOAT_HIDDEN = 2,  // jumps to where a touch begins; never drawn
    };
    enum RotationType {
        FREE = 0,
        EIGHT_WAY = 1,  // directions snapped down to multiples of 45 degrees
        FOUR_WAY = 2,   // ... of 90 degrees
    };

    // resType PLIST: both names are frames of a loaded atlas; LOCAL: image files.
    static Joystick* create(const char* baseImage, const char* handleImage, eng::ui::TextureResType resType);
    ~Joystick() override;

    void setOperationType(OperationType type);
    OperationType getOperationType() const { return m_operationType; }
    // The handle's travel; half the base's width until set.
    void setMaxRadius(float r);
    float getMaxRadius() const { return m_fMaxRadius; }
    // The handle sprite turns to face the stick direction (on moves only).
    void setHandlerRotation(bool on) { m_bHandlerRotation = on; }
    void setHandlerRotationType(RotationType type) { m_rotationType = type; }
    RotationType getHandlerRotationType() const { return m_rotationType; }
    void setIsToucheEnable(bool on) { m_bTouchEnabled = on; }
    bool IsToucheEnable() const { return m_bTouchEnabled; }

    // Moves the handle's circle with the node.
    void setPosition(const eng::Vec2& p) override;
    using eng::Node::setPosition;
    // Both sprites at once; the fade level is not changed.
    void setOpacity(uint8_t o) override;

    // Raw finger offset over the max radius, each axis clamped to -1..1; (0, 0) when untouched.
    eng::Vec2 getVelocity();
    // The handle's direction (snapped in the snapped modes); (0, 0) when untouched.
    eng::Vec2 getDirection();
    // The fade of FLOAT_FADE.
    void update(float dt) override;

    // Listener handlers: they act only while the joystick has a parent and touch is on.
    void onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesCancelled(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void touchBegan(const std::vector<eng::Touch*>& touches);
    void touchMoved(const std::vector<eng::Touch*>& touches);
    void touchEnded(const std::vector<eng::Touch*>& touches);
    void touchCancelled(const std::vector<eng::Touch*>& touches);

    bool isTouching() const { return m_bTouching; }
    int getFadeOpacity() const { return m_nOpacity; }
    eng::Sprite* getBase() const { return m_pBase; }
    eng::Sprite* getHandle() const { return m_pHandle; }
    const Circle& getCircle() const { return m_circle; }
    const eng::Vec2& getTouchLocation() const { return m_touchLocation; }

    // Screen area whose touches the joystick takes, in world points; the scene assigns it.
    Rect m_touchArea;

protected:
    Joystick() = default;
    bool initWithImages(const char* baseImage, const char* handleImage, eng::ui::TextureResType resType);

private:
    bool acting() const { return getParent() != nullptr && m_bTouchEnabled; }
    // The touch inside the area nearest the joystick (the earlier one on a tie), or null.
    eng::Touch* steeringTouch(const std::vector<eng::Touch*>& touches) const;
    void releaseHandle(const std::vector<eng::Touch*>& touches, bool stopAtOutside);

    eng::Sprite* m_pBase = nullptr;
    eng::Sprite* m_pHandle = nullptr;
    OperationType m_operationType = FIXED;
    Circle m_circle;
    eng::Vec2 m_touchLocation;
    eng::Vec2 m_velocity;
    eng::Vec2 m_direction;
    float m_fMaxRadius = 0;
    int m_nOpacity = 255;
    bool m_bTouching = false;
    bool m_bHandlerRotation = false;
    bool m_bTouchEnabled = true;
    RotationType m_rotationType = FREE;
    eng::EventListenerTouchAllAtOnce* m_pListener = nullptr;  // retained
};

}  // namespace rivet

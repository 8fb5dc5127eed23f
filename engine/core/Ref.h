#pragma once
// Reference-counted base of every engine object. create() functions hand out autoreleased
// objects; the pool is drained at the end of each frame.
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Ref {
public:
    virtual ~Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++refCount_; }
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return refCount_; }

    // Live engine objects in the process: the harness reports it for leak checks.
    static int64_t liveObjectCount();

protected:
    Ref();

private:
    template <class T> friend class WeakHandle;
    std::shared_ptr<Ref*> weakAnchor();
    unsigned refCount_ = 1;
    std::shared_ptr<Ref*> anchor_;  // created on first weak handle; cleared on destruction
};

// Pool of autoreleased objects, drained once per frame by the director.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* r) { objects_.push_back(r); }
    void drain();
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// Handle to a Ref that reads null once the object is destroyed; it never keeps it alive.
template <class T>
class WeakHandle {
public:
    WeakHandle() = default;
    WeakHandle(T* p) { reset(p); }
    void reset(T* p = nullptr) {
        if (p) anchor_ = static_cast<Ref*>(p)->weakAnchor(); else anchor_.reset();
    }
    T* get() const { return anchor_ && *anchor_ ? static_cast<T*>(*anchor_) : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    WeakHandle& operator=(T* p) { reset(p); return *this; }

private:
    std::shared_ptr<Ref*> anchor_;
};

// create() helper: constructs, runs init(args...), autoreleases; null when init fails.
template <class T, class... Args>
T* createWithInit(Args&&... args) {
    T* obj = new T();
    if (obj->init(std::forward<Args>(args)...)) {
        obj->autorelease();
        return obj;
    }
    delete obj;
    return nullptr;
}

}  // namespace eng

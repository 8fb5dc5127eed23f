/*
 * Counts references and destroys objects at zero. An object starts with one reference;
 * autorelease() queues its release without adding another, and drain() carries that release out.
 */
#include "engine/core/Ref.h"

#include <atomic>
#include <cassert>

namespace eng {

namespace {
std::atomic<int64_t> gLiveObjects{0};
}

Ref::Ref() { ++gLiveObjects; }

Ref::~Ref() {
    // Handles share this cell, so they read null from here on.
    if (anchor_) *anchor_ = nullptr;
    --gLiveObjects;
}

void Ref::release() {
    assert(refCount_ > 0);
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

int64_t Ref::liveObjectCount() { return gLiveObjects.load(); }

std::shared_ptr<Ref*> Ref::weakAnchor() {
    if (!anchor_) anchor_ = std::make_shared<Ref*>(this);
    return anchor_;
}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain() {
    // Releasing may autorelease more objects; keep draining until the pool is empty.
    while (!objects_.empty()) {
        // Swapped out first because release() can run destructors that append to objects_
        // mid-loop.
        std::vector<Ref*> batch;
        batch.swap(objects_);
        for (Ref* r : batch) r->release();
    }
}

}  // namespace eng

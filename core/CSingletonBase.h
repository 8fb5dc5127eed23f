#pragma once
// One process-wide instance of T, created on first use. The sound manager is reached from the
// main thread and from audio finish callbacks, so creation is double-checked under a lock.
#include <atomic>
#include <mutex>

template <class T>
class CSingletonBase {
public:
    static T* getInstance() {
        T* p = _instance.load(std::memory_order_acquire);
        if (!p) {
            std::lock_guard<std::mutex> lock(_mutex);
            p = _instance.load(std::memory_order_relaxed);
            if (!p) {
                p = new T();
                _instance.store(p, std::memory_order_release);
            }
        }
        return p;
    }

protected:
    CSingletonBase() = default;

private:
    static std::atomic<T*> _instance;
    static std::mutex _mutex;
};

template <class T> std::atomic<T*> CSingletonBase<T>::_instance{nullptr};
template <class T> std::mutex CSingletonBase<T>::_mutex;

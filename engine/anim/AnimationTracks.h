#pragma once
// Playback tracks of one skeleton: each track plays one entry and holds a queue behind it.
// No mixing: an entry takes over the keyed bones and slots the moment it starts.
//  - set replaces the track's entry and drops its queue;
//  - add queues: delay > 0 starts it that long after the previous entry started; delay <= 0
//    starts it at the end of the previous entry's pass (the pass under way when it was
//    queued), plus the delay; on an empty track it starts now (or after a positive delay);
//  - complete is reported at the end of every pass (each loop, or the single pass);
//  - clearing a track stops it and leaves the pose as it is.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct SkeletonAnimation;
class SkeletonPose;

class AnimationTracks {
public:
    static constexpr int kTrackCount = 2;

    struct Entry {
        const SkeletonAnimation* animation = nullptr;
        bool loop = false;
        float delay = 0;
        double time = 0;       // since it started
        double wait = 0;       // left before it starts (queued on an empty track)
        double startAt = -1;   // when queued: its start on the previous entry's clock
        bool completedOnce = false;
    };
    struct Complete {
        int track;
        std::string animation;
    };

    // False for a track outside 0..kTrackCount-1 or a null animation (nothing changes then).
    bool set(int track, const SkeletonAnimation* animation, bool loop);
    bool add(int track, const SkeletonAnimation* animation, bool loop, float delay);
    void clear(int track);
    void clearAll();

    // Advances every track by dt, appending each pass end to `completes` in order.
    void update(double dt, std::vector<Complete>& completes);
    // Poses the skeleton with the started entries, track 0 first.
    void apply(SkeletonPose& pose) const;

    // The playing (or waiting) entry of a track, or null.
    const Entry* current(int track) const;
    size_t queued(int track) const;

private:
    struct Track {
        std::optional<Entry> current;
        std::deque<Entry> queue;
    };
    static double startOf(const Entry& previous, const Entry& next);
    static void advance(int track, Entry& e, double dt, std::vector<Complete>& completes);
    void updateTrack(int index, double dt, std::vector<Complete>& completes);
    Track tracks_[kTrackCount];
};

}  // namespace eng

/*
 * Plays animations in turn on one track and fades from each into the next. Set and Add fill the
 * track, Advance moves the playheads and begins waiting entries that are due, and Apply turns the
 * result into a pose. An entry's start is counted on the playhead of the one before it, so entries
 * must begin in order.
 */
#include "engine/media/skeleton/skeleton_track.h"

namespace Engine {

SkeletonTrack::Entry::Entry(const SkeletonAnimation& played, bool loop, float mixSeconds)
    : animation(&played),
      head{Time::FromSeconds(played.duration), loop},
      mix(Time::FromSeconds(mixSeconds)) {}

void SkeletonTrack::Set(const SkeletonAnimation& animation, bool loop, float mix) {
    _waiting.clear();
    Begin({animation, loop, mix});
}

void SkeletonTrack::Add(const SkeletonAnimation& animation, bool loop, float delay, float mix) {
    Entry entry(animation, loop, mix);
    if (!_current) return Begin(entry);

    const Playhead& before = (_waiting.empty() ? *_current : _waiting.back()).head;
    const bool wraps = before.loop && before.length.count() > 0;
    // A 2 s loop that has played 5 s is in its third pass, so its end is (2 + 1) * 2 = 6 s. One
    // that still waits has played nothing and counts as one pass.
    const Time::Duration end = wraps ? (before.played / before.length + 1) * before.length
                                     : std::max(before.length, before.played);
    entry.start = end + Time::FromSeconds(delay);
    _waiting.push_back(entry);
}

void SkeletonTrack::Begin(const Entry& entry) {
    _fading = std::exchange(_current, entry);
    // Drops the fade at once for a mix of 0, which Apply would otherwise divide by.
    if (entry.head.played >= entry.mix) _fading.reset();
}

bool SkeletonTrack::Advance(float seconds) {
    if (!_current || !(seconds > 0)) return false;
    const bool moves = _fading || !_current->head.IsOver() || !_waiting.empty();
    _current->head.Advance(seconds);
    if (_fading) _fading->head.Advance(seconds);
    if (_current->head.played >= _current->mix) _fading.reset();

    while (!_waiting.empty() && _current->head.played >= _waiting.front().start) {
        Entry& next = _waiting.front();
        // Time past the start carries over: with 1.05 s played and a start of 1 s, the next opens
        // at 0.05 s.
        next.head.played = _current->head.played - next.start;
        Begin(next);
        _waiting.erase(_waiting.begin());
    }
    return moves;
}

void SkeletonTrack::Apply(SkeletonPose& pose, SkeletonPose& scratch) const {
    if (!_current) return;
    if (!_fading) return _current->animation->Apply(_current->head.Position(), pose);

    // Copied before either animation is applied, so that both work on the same incoming pose.
    scratch = pose;
    _fading->animation->Apply(_fading->head.Position(), pose);
    _current->animation->Apply(_current->head.Position(), scratch);
    pose.BlendTowards(scratch, std::chrono::duration<float>(_current->head.played) / _current->mix);
}

}  // namespace Engine

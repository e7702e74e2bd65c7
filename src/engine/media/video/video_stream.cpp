/*
 * Decodes a video in the background into a short queue that a reader empties by time. The thread
 * waits for room, fills a spare texture and pushes it with its start time; an entry without a
 * picture closes each lap, after which the source is opened again. The reader takes the entries
 * that are due and gives textures back for reuse. Both sides own the queue, so the stream can go
 * at once while the thread is still finishing.
 */
#include "engine/media/video/video_stream.h"

#include <condition_variable>
#include <deque>
#include <mutex>

#include "engine/base/scheduler.h"
#include "engine/media/decoding/picture_decoder.h"
#include "engine/media/decoding/sound_decoder.h"

namespace Engine {

class VideoStream::Queue {
public:
    // On the decoding thread, until stopped or failed.
    void Fill(const MediaSource& source) try {
        while (true) DecodeLap(source);
    } catch (const std::exception& failure) {
        const std::lock_guard lock(mutex);
        _error = failure.what();
    }

    News TakeUntil(double time) {
        const std::lock_guard lock(mutex);
        _readerTime = time;
        News news;
        // With pictures at 0, 0.04 and 0.08 s, a time of 0.05 takes two and reports the second. A
        // lap's end breaks the loop, and what follows it waits for the next call.
        while (!news.lapEnd && !_entries.empty() && _entries.front().start <= time) {
            if (Entry& entry = _entries.front(); entry.picture) {
                // The reader may still be using the picture in _taken, so it is recycled only when
                // another replaces it.
                Recycle(std::exchange(_taken, std::move(entry.picture)));
                news.picture = _taken.get();
            } else {
                news.lapEnd = entry.start;
            }
            _entries.pop_front();
        }
        // Held back until the queue is empty, so that pictures decoded before the failure are
        // still shown.
        if (!news.lapEnd && _entries.empty()) news.error = _error;
        // Needed even if nothing was taken, since a later reader time can let the thread drop
        // pictures.
        _changed.notify_one();
        return news;
    }

    std::stop_source stop;

    std::mutex mutex;  // guards all below
    double decodedUntil = 0;
    std::shared_ptr<const AudioClip> sound;

private:
    static constexpr std::size_t kEntriesAhead = 4;

    struct Entry {
        double start;
        std::unique_ptr<Texture> picture;  // null for the end of a lap
    };

    // Opening anew, unlike seeking, works with any server.
    void DecodeLap(const MediaSource& source) {
        PictureDecoder decoder(source, stop.get_token());
        // Decoded in the first lap, ahead of its pictures, and kept for the later ones. The lock
        // is taken only to store it, so the reader does not wait through the decoding.
        if (decoder.HasSound() && !sound) {
            auto decoded = DecodeSound(source, stop.get_token());
            const std::lock_guard lock(mutex);
            sound = std::move(decoded);
        }
        while (!decoder.AtEnd()) {
            std::unique_ptr<Texture> picture = WaitForRoom();
            if (!picture || picture->Size() != Vector2(decoder.Width(), decoder.Height())) {
                picture = std::make_unique<Texture>(decoder.Width(), decoder.Height());
            }
            const double seconds = decoder.Read(*picture);
            Push(std::move(picture), seconds);
        }
        // Does not wait for room, so the queue can hold one entry more than kEntriesAhead.
        Push(nullptr, 0);
    }

    // Returns a texture to use again, if there is one.
    std::unique_ptr<Texture> WaitForRoom() {
        std::unique_lock lock(mutex);
        const auto hasRoom = [&] {
            DropLatePictures();
            return _entries.size() < kEntriesAhead;
        };
        // The wait fails only when a stop is requested; throwing is then the way out of the
        // endless loop in Fill.
        if (!_changed.wait(lock, stop.get_token(), hasRoom)) throw Cancelled();
        if (_spare.empty()) return nullptr;
        std::unique_ptr<Texture> picture = std::move(_spare.back());
        _spare.pop_back();
        return picture;
    }

    // Lets the thread catch up by more than a queue's length between two frames.
    void DropLatePictures() {
        // At a reader time of 1, with starts 0.9, 0.95 and 1.1, only the first goes. Lap ends are
        // not dropped, because the reader has to hear of them.
        while (_entries.size() > 1 && _entries[0].picture && _entries[1].picture &&
               _entries[1].start <= _readerTime) {
            Recycle(std::move(_entries.front().picture));
            _entries.pop_front();
        }
    }

    void Push(std::unique_ptr<Texture> picture, double seconds) {
        const std::lock_guard lock(mutex);
        _entries.push_back({decodedUntil, std::move(picture)});
        decodedUntil += seconds;
    }

    void Recycle(std::unique_ptr<Texture> picture) {
        if (picture) _spare.push_back(std::move(picture));
    }

    std::condition_variable_any _changed;
    std::deque<Entry> _entries;
    std::vector<std::unique_ptr<Texture>> _spare;
    std::unique_ptr<Texture> _taken;
    std::optional<std::string> _error;
    double _readerTime = 0;
};

VideoStream::VideoStream(MediaSource source)
    : _source(std::move(source)), _queue(std::make_shared<Queue>()) {
    // Captures the queue and a copy of the source rather than the stream, which may be gone first.
    // The relay lets a shutdown stop the same queue that the destructor stops.
    RunInBackground([queue = _queue, source = _source](const std::stop_token& shutdown) {
        const std::stop_callback relay(shutdown, [&] { queue->stop.request_stop(); });
        queue->Fill(source);
    }).Forget();
}

VideoStream::~VideoStream() {
    _queue->stop.request_stop();
}

double VideoStream::DecodedUntil() const {
    const std::lock_guard lock(_queue->mutex);
    return _queue->decodedUntil;
}

std::shared_ptr<const AudioClip> VideoStream::Sound() const {
    const std::lock_guard lock(_queue->mutex);
    return _queue->sound;
}

VideoStream::News VideoStream::TakeUntil(double time) {
    return _queue->TakeUntil(time);
}

}  // namespace Engine

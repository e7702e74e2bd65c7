// Receiving at 60 updates a second. Goal: at least 100 times the one chunk an update that a queue
// of completions would move, with the longest update near 2 ms.

#include "net/streams/circular_buffer.h"
#include "support/frame_flood.h"

int main() {
    constexpr int kUpdates = 180;
    constexpr std::chrono::microseconds kPeriod{1'000'000 / 60};

    const std::string placement = Bench::PinReceiver();
    const Bench::FrameFlood flood(64 * 1024);
    const Bench::FloodedSession session(flood);
    std::vector<double> seconds;
    auto next = std::chrono::steady_clock::now();
    for (int update = 0; update < kUpdates; ++update) {
        std::this_thread::sleep_until(next += kPeriod);
        seconds.push_back(Bench::Time([] { NetMessage::NetEntity::Instance().Update(); }));
    }

    std::ranges::sort(seconds);
    const double perUpdate = static_cast<double>(session.received) / kUpdates;
    Bench::Report(
        "net_paced", perUpdate / NetMessage::Network::CircularBuffer::ChunkSize,
        fmt::format("times one chunk an update; longest update {:.2f} ms, median {:.2f}; {}",
                    seconds.back() * 1e3, seconds[kUpdates / 2] * 1e3, placement));
}

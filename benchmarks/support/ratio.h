#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <string>

#include <benchmark/benchmark.h>

namespace Bench {

// Seconds that one call of `work` takes.
template <class Work>
double Time(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds.
struct Timings {
    double ours = std::numeric_limits<double>::infinity();
    double baseline = std::numeric_limits<double>::infinity();

    double Ratio() const { return ours / baseline; }
};

// Runs the two in turn and keeps the best round of each, so that whatever else the machine is doing
// weighs on neither.
template <class Ours, class Baseline>
Timings Compare(int rounds, Ours&& ours, Baseline&& baseline) {
    Timings best;
    for (int round = 0; round < rounds; ++round) {
        best.ours = std::min(best.ours, Time(ours));
        best.baseline = std::min(best.baseline, Time(baseline));
    }
    return best;
}

// Prints a benchmark's one line.
inline void Report(const char* name, double ratio, const std::string& words) {
    std::printf("%s %.2f %s\n", name, ratio, words.c_str());
}

inline void Report(const char* name, const Timings& timings, const std::string& words) {
    std::printf("%s %.2f %s: %.4g ms against %.4g ms\n", name, timings.Ratio(), words.c_str(),
                timings.ours * 1e3, timings.baseline * 1e3);
}

}  // namespace Bench

#pragma once

// Where the two ends of a loopback connection run. Left to the scheduler, they share a processor in
// some runs and not in others, and a bare loop's throughput nearly doubles between the two. So each
// end gets a processor of its own, as a server and a client have, and keeps it for the whole run.

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <pthread.h>
#include <sched.h>

namespace Bench {

struct Placement {
    int sender = 0;
    int receiver = 0;

    // Two of the processors that this process may use, on different cores where it can.
    static const Placement& Chosen() {
        static const Placement placement = Choose();
        return placement;
    }

    static void Pin(int processor) {
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(processor, &set);
        if (pthread_setaffinity_np(pthread_self(), sizeof set, &set) != 0) {
            throw std::runtime_error("Cannot pin a thread to processor " +
                                     std::to_string(processor));
        }
    }

private:
    static Placement Choose() {
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof set, &set) != 0) {
            throw std::runtime_error("Cannot read the processors that this process may use");
        }
        std::vector<int> allowed;
        for (int processor = 0; processor < CPU_SETSIZE; ++processor) {
            if (CPU_ISSET(processor, &set)) allowed.push_back(processor);
        }
        if (allowed.size() < 2) throw std::runtime_error("The two ends need two processors");

        // Hardware threads of one core share its caches and its pipeline, so they count as one.
        Placement placement{.sender = allowed[1], .receiver = allowed[0]};
        for (const int processor : allowed) {
            if (Core(processor) != Core(placement.receiver)) {
                placement.sender = processor;
                break;
            }
        }
        return placement;
    }

    static std::string Core(int processor) {
        std::ifstream siblings("/sys/devices/system/cpu/cpu" + std::to_string(processor) +
                               "/topology/thread_siblings_list");
        std::string list;
        std::getline(siblings, list);
        return list.empty() ? std::to_string(processor) : list;
    }
};

}  // namespace Bench

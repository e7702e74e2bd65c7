// Receiving small frames, where the cost of each one shows. Goal: at least 0.5 of a bare recv loop.

#include "support/frame_flood.h"

int main() {
    Bench::CompareWithBareLoop("net_small", 64);
}

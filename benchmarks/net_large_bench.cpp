// Receiving large frames. Goal: at least 0.8 of a bare recv loop.

#include "support/frame_flood.h"

int main() {
    Bench::CompareWithBareLoop("net_large", 64 * 1024);
}

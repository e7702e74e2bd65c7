#pragma once

#include <string>

namespace Testing {

// The content of a file of tests/support/media:
//
//     colors.mp4             90 by 160, H.264, 10 pictures a second. The bottom half is white; the
//                            top half is red, then green, then blue, for half a second each.
//     colors_with_tone.mp4   the same, with the tone below throughout
//     flag.jpg               65 by 64: (200, 40, 40) above (30, 30, 30)
//     tone.mp3               half a second of 440 Hz, mono, at 44.1 kHz
std::string MediaFile(const std::string& name);

}  // namespace Testing

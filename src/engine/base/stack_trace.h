#pragma once

#include <string>
#include <vector>

namespace Engine {

// The calls that led somewhere. Taking one is cheap; names are looked up only by ToString.
class StackTrace {
public:
    // The caller's stack, without its innermost `skip` frames.
    static StackTrace Here(int skip = 0);

    // One line a frame, innermost first: the function where it is exported, and always the library
    // and offset, which a symbolizer turns into a source line.
    std::string ToString() const;

private:
    std::vector<const void*> _frames;
};

}  // namespace Engine

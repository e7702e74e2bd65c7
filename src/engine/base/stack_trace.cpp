/*
 * Records a call stack as bare addresses and names them only on request. Here lets the unwinder
 * call VisitFrame for each frame, and ToString asks the dynamic linker which library and symbol
 * each address falls in.
 */
#include "engine/base/stack_trace.h"

#include <string_view>

#include <dlfcn.h>
#include <fmt/format.h>
#include <unwind.h>

#include "engine/base/type_name.h"

namespace Engine {
namespace {

constexpr std::size_t kMaxFrames = 24;

struct Walk {
    std::vector<const void*>& frames;
    int skip;
};

_Unwind_Reason_Code VisitFrame(_Unwind_Context* context, void* argument) {
    auto& walk = *static_cast<Walk*>(argument);
    if (walk.skip-- > 0) return _URC_NO_REASON;
    // A return address may already belong to the next function; the byte before it is the call.
    if (const auto address = _Unwind_GetIP(context)) {
        walk.frames.push_back(reinterpret_cast<const char*>(address) - 1);
    }
    return walk.frames.size() < kMaxFrames ? _URC_NO_REASON : _URC_END_OF_STACK;
}

}  // namespace

[[gnu::noinline]] StackTrace StackTrace::Here(int skip) {
    StackTrace trace;
    // The extra one skips the frame of Here itself, which exists only because the function is not
    // inlined.
    Walk walk{trace._frames, skip + 1};
    _Unwind_Backtrace(VisitFrame, &walk);
    return trace;
}

std::string StackTrace::ToString() const {
    std::string text;
    for (const void* frame : _frames) {
        Dl_info place{};
        if (!dladdr(frame, &place) || !place.dli_fname) continue;

        std::string_view library = place.dli_fname;
        // Without a slash, rfind gives npos, and adding 1 wraps to 0, so a bare name stays whole;
        // "/lib/libm.so" becomes "libm.so".
        library.remove_prefix(library.rfind('/') + 1);
        std::string function = place.dli_sname ? Demangle(place.dli_sname) : "?";
        function = function.substr(0, function.find('('));  // parameter lists drown the names
        const auto offset = static_cast<const char*>(frame) - static_cast<char*>(place.dli_fbase);

        if (!text.empty()) text += '\n';
        text += fmt::format("  at {} ({}+{:#x})", function, library, offset);
    }
    return text;
}

}  // namespace Engine

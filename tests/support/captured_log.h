#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace Testing {

// Keeps the engine's log lines in place of printing them. A warning or error that the test has not
// taken by the end fails it.
class CapturedLog {
public:
    struct Line {
        Engine::LogType type;
        std::string text;
        std::string trace;
    };

    CapturedLog();
    ~CapturedLog();

    // Takes the oldest such line that contains `part`, or fails the test. Exceptions are errors.
    void ExpectError(std::string_view part);
    void ExpectWarning(std::string_view part);

    // Whether a line of any type that contains `part` is waiting.
    bool Contains(std::string_view part) const;

    // Takes every line, or every line that contains `part`.
    std::vector<Line> Take(std::string_view part = {});
    std::vector<std::string> TakeTexts();

private:
    void Add(const std::string& text, const std::string& trace, Engine::LogType type);
    void Expect(bool warning, std::string_view part);

    mutable std::mutex _mutex;
    std::vector<Line> _lines;
};

}  // namespace Testing

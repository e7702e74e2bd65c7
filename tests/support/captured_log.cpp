/*
 * Collects the engine's log lines for as long as the object lives and lets a test take out those
 * it foresaw. Lines come in through Add from the threaded log event, so access to the shared list
 * goes through one mutex. What is still in the list at destruction, apart from plain log lines,
 * becomes a test failure.
 */
#include "support/captured_log.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Engine::LogType;

bool Mentions(const CapturedLog::Line& line, std::string_view part) {
    return line.text.find(part) != std::string::npos;
}

}  // namespace

CapturedLog::CapturedLog() {
    Engine::Log::SetPrinting(false);
    Engine::Log::MessageReceivedThreaded().Add(this, &CapturedLog::Add);
}

CapturedLog::~CapturedLog() {
    // Unsubscribes before the final Take, so that a later line does not land in a list that has
    // already been judged.
    Engine::Log::MessageReceivedThreaded().Remove(this, &CapturedLog::Add);
    Engine::Log::SetPrinting(true);
    for (const Line& line : Take()) {
        if (line.type != LogType::Log)
            ADD_FAILURE() << "Logged: " << line.text << "\n" << line.trace;
    }
}

void CapturedLog::Add(const std::string& text, const std::string& trace, LogType type) {
    const std::lock_guard lock(_mutex);
    _lines.push_back({type, text, trace});
}

void CapturedLog::ExpectError(std::string_view part) {
    Expect(false, part);
}

void CapturedLog::ExpectWarning(std::string_view part) {
    Expect(true, part);
}

void CapturedLog::Expect(bool warning, std::string_view part) {
    const std::lock_guard lock(_mutex);
    const auto found = std::find_if(_lines.begin(), _lines.end(), [&](const Line& line) {
        // With `warning` false this accepts every type but Log and Warning, which is how
        // exceptions count as errors.
        return line.type != LogType::Log && (line.type == LogType::Warning) == warning &&
               Mentions(line, part);
    });
    // On failure ASSERT_TRUE returns from this function, so the erase below never gets the end
    // iterator.
    ASSERT_TRUE(found != _lines.end())
        << "No " << (warning ? "warning" : "error") << " with: " << part;
    // Removes a single line: an error logged twice has to be expected twice.
    _lines.erase(found);
}

bool CapturedLog::Contains(std::string_view part) const {
    const std::lock_guard lock(_mutex);
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const Line& line) { return Mentions(line, part); });
}

std::vector<CapturedLog::Line> CapturedLog::Take(std::string_view part) {
    const std::lock_guard lock(_mutex);
    std::vector<Line> taken;
    // The list is emptied first, so lines that do not match can go back into it in their old order
    // while the loop walks the former content.
    for (Line& line : std::exchange(_lines, {})) {
        (Mentions(line, part) ? taken : _lines).push_back(std::move(line));
    }
    return taken;
}

std::vector<std::string> CapturedLog::TakeTexts() {
    std::vector<std::string> texts;
    for (Line& line : Take()) texts.push_back(std::move(line.text));
    return texts;
}

}  // namespace Testing

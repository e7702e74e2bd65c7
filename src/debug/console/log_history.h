#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/log.h"

struct LogData {
    std::string LogString;
    std::string StackTrace;
    Engine::LogType Type = Engine::LogType::Log;
    int Count = 1;  // on the first line of its text: how often that text has arrived
};

// Every line that the console has taken, and which of them it lists. Errors, assertions and
// exceptions are one kind. It has no bound and no lock of its own.
class LogHistory {
public:
    // What is listed; call RebuildShownList after a change.
    bool isShowLog = true;
    bool isShowWarningLog = true;
    bool isShowErrorLog = true;
    bool isCollapse = false;

    // A deque, so that the pointers below stay good as it grows.
    std::deque<LogData> logDataList;
    std::vector<const LogData*> collapseLogDataList;  // the first line of each text
    std::vector<const LogData*> showLogDataList;

    int numOfLogs = 0;
    int numOfLogsWarning = 0;
    int numOfLogsError = 0;
    int numOfCollapseLogs = 0;
    int numOfCollapseLogsWarning = 0;
    int numOfCollapseLogsError = 0;

protected:
    // The members that concern one kind of line.
    struct KindState {
        bool& isShown;
        int& total;
        int& distinct;
    };

    KindState KindOf(Engine::LogType type);

    void AddLog(LogData line);
    void RebuildShownList();
    void ClearHistory();

private:
    void Show(const LogData& line);

    // By the message followed directly by the stack trace.
    std::unordered_map<std::string, LogData*> logDataDir;
};

#include "debug/console/log_history.h"

using namespace Engine;

LogHistory::KindState LogHistory::KindOf(LogType type) {
    switch (type) {
        case LogType::Log: return {isShowLog, numOfLogs, numOfCollapseLogs};
        case LogType::Warning:
            return {isShowWarningLog, numOfLogsWarning, numOfCollapseLogsWarning};
        default: return {isShowErrorLog, numOfLogsError, numOfCollapseLogsError};
    }
}

void LogHistory::AddLog(LogData line) {
    LogData& added = logDataList.emplace_back(std::move(line));
    const auto [first, isNew] = logDataDir.try_emplace(added.LogString + added.StackTrace, &added);

    const KindState kind = KindOf(added.Type);
    ++kind.total;
    if (isNew) {
        ++kind.distinct;
        collapseLogDataList.push_back(&added);
    } else {
        ++first->second->Count;
    }
    if (isNew || !isCollapse) Show(added);
}

void LogHistory::RebuildShownList() {
    showLogDataList.clear();
    if (isCollapse) {
        for (const LogData* line : collapseLogDataList) Show(*line);
    } else {
        for (const LogData& line : logDataList) Show(line);
    }
}

void LogHistory::ClearHistory() {
    showLogDataList.clear();
    collapseLogDataList.clear();
    logDataDir.clear();
    logDataList.clear();
    numOfLogs = numOfLogsWarning = numOfLogsError = 0;
    numOfCollapseLogs = numOfCollapseLogsWarning = numOfCollapseLogsError = 0;
}

void LogHistory::Show(const LogData& line) {
    if (KindOf(line.Type).isShown) showLogDataList.push_back(&line);
}

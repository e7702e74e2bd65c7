#pragma once

// Stages for the game code to track its own start by. The framework does not use them.
enum class GameHotUpdateState {
    Start,
    LoadLoading,
    CheckNetwork,
    ParseWebCfg,
    CheckAPKVersion,
    DownloadAPKFile,
    InstallAPK,
    CheckABVersion,
    DownloadAB,
    LoadGameLogic,
    Gaming,
};

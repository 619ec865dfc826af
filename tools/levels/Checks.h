#pragma once

#include "tools/levels/Jobs.h"

#include <filesystem>

namespace tools {

/// One run of the real game that a level has to pass.
struct Check {
    std::string name;
    Job job;
};

/// Which of the level checks to run.
struct CheckOptions {
    bool isVerbose = false;
    /// Routes of the ninth check, which plays the level as a player who has not seen the solution; none leaves it out.
    int exploreRoutes = 0;
};

/// The runs that make up the level checks (docs/levels.md). The first one plays the solution as it stands, and tells
/// its timeline when it fails or with `isVerbose`.
std::vector<Check> ChecksFor(const std::filesystem::path& path, CheckOptions options);

/// One replay of the solution as a player would draw it on the glass: each stroke a little off and late.
struct SloppyTry {
    bool isWonByAll = false;
    std::string summary;
    /// See `LevelPlayer::Drifts`.
    std::vector<float> drifts;
    bool hasFaults = false;
};

/// The attempt's number chooses the slips, so that a try can be played again.
SloppyTry PlaySloppily(const std::filesystem::path& path, int attempt);

} // namespace tools

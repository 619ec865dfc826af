#pragma once

#include <string>

namespace framework::core {

/// What kind of build this is, and what the build pipeline wrote about it.
class BuildInfo {
public:
    static constexpr const char* BuildNumberKey = "BuildNumber";
    static constexpr const char* BranchKey = "GitBranch";
    static constexpr const char* GitCommitHashKey = "GitCommitHash";
    static constexpr const char* BuildInfoFileResourcePath = "jenkins_build_info";

    /// False unless a developer asks for debug output (see `Application::IsDebugBuild`).
    static bool IsDebugBuild();
    static constexpr bool IsUaBuild() { return false; }
    static constexpr bool IsChinaBuild() { return false; }

    /// The empty text when there is no description or no such entry. A malformed description throws.
    static std::string GetInfoByKey(const std::string& key);
};

} // namespace framework::core

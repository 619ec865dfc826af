#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/storage/Json.h"
#include "platform/storage/TemporaryFolder.h"
#include "tools/playtest/Arguments.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace tools {

struct SessionOptions {
    /// A fresh temporary folder when empty.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    /// Local time.
    platform::DateTime clock{2026, 3, 1, 14, 0, 0};
    int width = 540;
    int height = 960;
    /// Runs after the content is installed and before the game starts, to add or replace resources.
    std::function<void()> beforeLaunch;
};

/// One run of the real game on a virtual clock, driven by commands. There can be one in a process. The game is
/// launched just before the first frame, so stand-ins and preferences can be set up until then.
class Session : public platform::Trackable {
public:
    /// Adds its own fields to `answer`, or throws.
    using Command = std::function<void(Arguments& arguments, platform::JsonValue& answer)>;

    /// Raised after every frame.
    platform::Event<> OnFrame;

    explicit Session(SessionOptions options = {});
    ~Session() override;

    /// `name` is one word or two ("until screen").
    void AddCommand(std::string name, Command command);
    /// Runs one command line and answers {"ok": true, ...} or {"ok": false, "error": ...}.
    platform::JsonValue Run(std::string_view line);
    /// The same, but a failure throws a `CommandError`.
    platform::JsonValue Do(std::string_view line);

    /// One frame of 1/60 s; while the game is hidden only the wall clock moves. Throws once the game has quit.
    void RunFrame();
    void RunSeconds(float seconds);
    /// Throws when `condition` still does not hold after `seconds`.
    void RunUntil(const std::function<bool()>& condition, float seconds, std::string_view what);

    void Quit();
    bool HasQuit() const;
    const SessionOptions& Options() const { return options_; }
    /// Error log lines and caught exceptions so far.
    std::vector<std::string> Errors() const;

private:
    void Dispatch(std::string_view line, platform::JsonValue& answer);

    SessionOptions options_;
    std::optional<platform::TemporaryFolder> temporaryFolder_;
    std::map<std::string, Command> commands_;
    mutable std::mutex errorsMutex_;
    std::vector<std::string> errors_;
    bool isLaunched_ = false;
};

} // namespace tools

/*
 * Keeps the key of each sound played from this call on, and lets a script read the whole list
 * through a command.
 */
#include "game/shell/feedback/SoundsManager.h"
#include "tools/playtest/Session.h"

#include <nlohmann/json.hpp>

namespace tools {

/// What the player has heard.
void AddSoundCommands(Session& session)
{
    // Both lambdas own this list, and reading does not empty it, so each answer repeats the
    // earlier keys.
    const auto played = std::make_shared<std::vector<std::string>>();
    game::SoundsManager::OnSoundPlayed.Subscribe(&session,
                                                 [played](const std::string& key) { played->push_back(key); });
    session.AddCommand("sounds", [played](Arguments&, platform::JsonValue& answer) { answer["sounds"] = *played; });
}

} // namespace tools

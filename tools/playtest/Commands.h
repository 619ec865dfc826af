#pragma once

namespace tools {

class Session;

/// Gives the session every command (docs/playtest.md); Commands.cpp lists the groups.
void AddCommands(Session& session);

} // namespace tools

/*
 * Fills a session with its commands by calling one function for each group. Session::AddCommand
 * overwrites a command of the same name, so if two groups shared a name, the later call here would
 * win.
 */
#include "tools/playtest/Commands.h"

namespace tools {

// Each group is defined in the source file of its name.
void AddAdCommands(Session& session);
void AddDeviceCommands(Session& session);
void AddInterfaceCommands(Session& session);
void AddLevelCommands(Session& session);
void AddMonkeyCommands(Session& session);
void AddPictureCommands(Session& session);
void AddSdkCommands(Session& session);
void AddSoundCommands(Session& session);

void AddCommands(Session& session)
{
    AddAdCommands(session);
    AddDeviceCommands(session);
    AddInterfaceCommands(session);
    AddLevelCommands(session);
    AddMonkeyCommands(session);
    AddPictureCommands(session);
    AddSdkCommands(session);
    AddSoundCommands(session);
}

} // namespace tools

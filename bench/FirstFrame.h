#pragma once

#include <string_view>

namespace bench {

/// Loading a program is part of its launch, so the launch benchmark starts this one afresh, with this flag.
inline constexpr std::string_view kFirstFrameFlag = "--first-frame";

/// Starts the game as `tunnelbreak` does, then prints a line and ends the process as soon as a frame has been shown.
int ShowFirstFrame();

} // namespace bench

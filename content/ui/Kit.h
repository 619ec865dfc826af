#pragma once

// Everything that screens and popups are built from; docs/interface.md shows how.
#include "content/ui/kit/Buttons.h"
#include "content/ui/kit/Coins.h"
#include "content/ui/kit/Elements.h"
#include "content/ui/kit/Frames.h"
#include "content/ui/kit/Theme.h"

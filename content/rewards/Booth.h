#pragma once

#include "content/level/ObjectReaders.h"

namespace content {

/// The kind "shop": the trader's booth of a shop level.
void AddBoothReader(ObjectReaders& readers);

} // namespace content

/*
 * Lists the emoji kinds, with None standing for no emoji.
 */
#pragma once

#include "platform/core/Enum.h"

namespace game::level {

NAMED_ENUM(EmojiType, None, Think, Happy, Laugh, Cry, Cool);

} // namespace game::level

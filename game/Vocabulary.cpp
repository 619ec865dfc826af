#include "game/Vocabulary.h"

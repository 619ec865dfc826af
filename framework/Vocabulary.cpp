#include "framework/Vocabulary.h"

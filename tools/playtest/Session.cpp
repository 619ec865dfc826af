#include "content/Vocabulary.h"

#include "content/Install.h"

namespace content {

void Install() {}

void Launch() {}

} // namespace content

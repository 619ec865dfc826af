#include "content/catalogue/Areas.h"
#include "content/catalogue/Catalogue.h"

namespace content {

void AddObjectsContent(Catalogue&) {}

} // namespace content

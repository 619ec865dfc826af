#include "content/catalogue/Areas.h"
#include "content/catalogue/Catalogue.h"

namespace content {

void AddBuilderContent(Catalogue&) {}

} // namespace content

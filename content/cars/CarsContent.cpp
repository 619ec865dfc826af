#include "content/catalogue/Areas.h"
#include "content/catalogue/Catalogue.h"

namespace content {

void AddCarsContent(Catalogue&) {}

} // namespace content

#include "content/catalogue/Areas.h"
#include "content/catalogue/Catalogue.h"

namespace content {

void AddCharactersContent(Catalogue&) {}

} // namespace content

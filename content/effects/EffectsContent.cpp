/*
 * Enters the character, object, interface and builder effects into the one catalogue it is given.
 */
#include "content/catalogue/Areas.h"
#include "content/effects/Effect.h"

namespace content {

void AddEffectsContent(Catalogue& catalogue)
{
    AddCharacterEffects(catalogue);
    AddObjectEffects(catalogue);
    AddInterfaceEffects(catalogue);
    AddBuilderEffects(catalogue);
}

} // namespace content

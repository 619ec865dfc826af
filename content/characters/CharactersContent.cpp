#include "content/catalogue/Areas.h"
#include "content/catalogue/Catalogue.h"
#include "content/characters/Characters.h"
#include "content/characters/skins/Skins.h"
#include "platform/physics2d/Physics2D.h"

namespace content {

void AddCharactersContent(Catalogue& catalogue)
{
    // Prisoners queue by looking ahead. Solid to one another, they would pile up in a shaft and jam its outlet.
    Physics2D::SetLayersCollide(Layers::kCharacter, Layers::kCharacter, false);
    catalogue.AddTemplate(CommonPrefabType::MoveCharacter, BuildPrisoner);
    AddSkins(catalogue);
}

} // namespace content

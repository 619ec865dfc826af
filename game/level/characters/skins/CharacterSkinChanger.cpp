/*
 * Dresses a model in two layers: a skin sets the body's material and mesh and creates the hat and
 * bag, and a common material can cover all three for a while. A change of skin undresses the model
 * before anything new is put on. The swap helpers keep each renderer's own material in a field
 * until it is put back.
 */
#include "game/level/characters/skins/CharacterSkinChanger.h"

#include "game/level/characters/skins/Accessory.h"
#include "game/level/characters/skins/CharacterSkin.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/objects/ObjectCreator.h"
#include "platform/render/MeshRenderer.h"

namespace game::level {
namespace {

Renderer* RendererOf(const Accessory* piece)
{
    return piece ? piece->MainRenderer() : nullptr;
}

/// The piece joins the wearer's layer, so that the same cameras see both.
template <class Piece>
Piece* PutOn(const TemplatePtr& prefab, Transform& root)
{
    Piece* piece = ObjectCreator::CreateObject<Piece>(prefab, &root);
    if (piece)
        piece->GetObject().SetLayer(root.GetObject().Layer());
    return piece;
}

/// Hidden at once, since it is destroyed only after this frame has been drawn.
void TakeOff(Accessory* piece)
{
    if (!piece)
        return;
    piece->GetObject().SetActive(false);
    piece->GetObject().Destroy();
}

/// A second common material must not pass for the renderer's own.
void Swap(Renderer* renderer, const MaterialPtr& material, MaterialPtr& remembered)
{
    if (!renderer)
        return;
    if (!remembered)
        remembered = renderer->SharedMaterial();
    renderer->SetMaterial(material);
}

void PutBack(Renderer* renderer, MaterialPtr& remembered)
{
    if (renderer && remembered)
        renderer->SetMaterial(remembered);
    // Forgotten even when the renderer is gone, so the material of a hat since taken off is not
    // given to a later one.
    remembered = nullptr;
}

} // namespace

bool CharacterSkinChanger::IsBagVisible() const
{
    // False too when a parent is inactive, so it can differ from the last SetIsBagVisible, which
    // switches only the root itself.
    return setup_.bagRoot && setup_.bagRoot->GetObject().IsActiveInHierarchy();
}

void CharacterSkinChanger::SetIsBagVisible(bool isVisible)
{
    // The root is switched, not the bag, so a bag put on later follows the same setting.
    if (setup_.bagRoot)
        setup_.bagRoot->GetObject().SetActive(isVisible);
}

void CharacterSkinChanger::SetCurrentSkin(rewards::CharacterSkinType skinType)
{
    // The new type is recorded even if the catalogue then lacks it, so asking again for a missing
    // skin does nothing.
    if (std::exchange(currentSkin_, skinType) == skinType)
        return;
    // Must come before PutOn, whose results overwrite the pointers to the old pieces and would
    // leave those on the model.
    Undress();
    const auto skin = ContentStorage::Instance().OriginalObjectByType<CharacterSkin>(skinType);
    if (!skin)
        return;
    setup_.bodyRenderer->SetMaterial(skin->BodyMaterial());
    if (skin->BodyMesh())
        setup_.bodyRenderer->SetMesh(skin->BodyMesh());
    if (setup_.hatRoot)
        currentHat_ = PutOn<Hat>(skin->HatPrefab(), *setup_.hatRoot);
    if (setup_.bagRoot)
        currentBag_ = PutOn<Bag>(skin->BagPrefab(), *setup_.bagRoot);
}

void CharacterSkinChanger::Undress()
{
    setup_.bodyRenderer->SetMaterial(nullptr);
    // The fields are emptied as well, so a material swap skips a piece that is no longer worn.
    TakeOff(std::exchange(currentHat_, nullptr));
    TakeOff(std::exchange(currentBag_, nullptr));
}

void CharacterSkinChanger::SetCommonMaterial(const MaterialPtr& material)
{
    Swap(setup_.bodyRenderer, material, defaultBodyMaterial_);
    Swap(RendererOf(currentHat_), material, defaultHatMaterial_);
    Swap(RendererOf(currentBag_), material, defaultBagMaterial_);
}

void CharacterSkinChanger::ResetMaterials()
{
    PutBack(setup_.bodyRenderer, defaultBodyMaterial_);
    PutBack(RendererOf(currentHat_), defaultHatMaterial_);
    PutBack(RendererOf(currentBag_), defaultBagMaterial_);
}

} // namespace game::level

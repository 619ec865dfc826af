#pragma once

#include "framework/core/serialization/SerializableDictionary.h"
#include "game/Vocabulary.h"
#include "game/level/characters/skins/EmojiType.h"
#include "platform/core/Event.h"
#include "platform/ui/Picture.h"

namespace game::ui {

using EmojiSpriteByTypeDictionary = SerializableDictionary<level::EmojiType, SpritePtr>;

/// The bubble with a face over a character. Whoever made it places it, and removes it after `OnHidden`.
class GuiEmoji final : public Component {
public:
    struct Setup {
        Ref<Picture> emojiImage;
        EmojiSpriteByTypeDictionary spritesByType;
    };

    explicit GuiEmoji(Setup setup) : setup_(std::move(setup)) {}

    Event<GuiEmoji&> OnHidden;

    /// A type without a picture leaves the one that is there.
    void Show(level::EmojiType type)
    {
        if (const SpritePtr* sprite = setup_.spritesByType.TryGetValue(type))
            setup_.emojiImage->SetSprite(*sprite);
    }
    void AnimationClipFinished() { OnHidden.Raise(*this); }

private:
    Setup setup_;
};

} // namespace game::ui

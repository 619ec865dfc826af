#pragma once

#include "game/Vocabulary.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace platform {
class Label;
class Picture;
} // namespace platform

namespace game::rewards {

/// Shows a chest's prize: a number of coins, or the picture of an item.
class RewardIcon final : public Component {
public:
    struct Setup {
        Ref<Picture> prizeIconImage;
        Ref<Picture> coinsIconImage;
        Ref<Label> coinsCountLabel;
    };

    explicit RewardIcon(Setup setup) : setup_(std::move(setup)) {}

    void Show(int coinsCount);
    void Show(SpritePtr prizeIcon);
    void Hide();

private:
    void SetShown(bool isPrizeShown, bool areCoinsShown);

    Setup setup_;
};

} // namespace game::rewards

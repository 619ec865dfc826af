#pragma once

#include "game/Vocabulary.h"
#include "game/rewards/CarSkinType.h"
#include "game/rewards/CharacterSkinType.h"
#include "game/rewards/shop/ShopItemRareness.h"
#include "platform/render/Sprite.h"

namespace game::rewards {

/// A prize as a screen presents it. Its looks are fixed when it is made; `Give` grants it.
class ContentReward {
public:
    virtual ~ContentReward() = default;

    virtual void Give() = 0;

    /// Two lines.
    const std::string& HeaderText() const { return headerText_; }
    void SetHeaderText(std::string text) { headerText_ = std::move(text); }
    const SpritePtr& Icon() const { return icon_; }
    void SetIcon(SpritePtr icon) { icon_ = std::move(icon); }
    /// The amount of coins; empty for a skin or a car.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    ShopItemRareness Rareness() const { return rareness_; }
    void SetRareness(ShopItemRareness rareness) { rareness_ = rareness; }

private:
    std::string headerText_;
    SpritePtr icon_;
    std::string name_;
    ShopItemRareness rareness_ = ShopItemRareness::None;
};

using ContentRewardPtr = std::shared_ptr<ContentReward>;

/// Coins, credited at once.
class SoftCurrencyReward final : public ContentReward {
public:
    explicit SoftCurrencyReward(int currencyCount);

    int CurrencyCount() const { return currencyCount_; }
    void Give() override;

private:
    int currencyCount_;
};

/// A prisoner skin, unlocked and put on.
class SkinReward final : public ContentReward {
public:
    explicit SkinReward(CharacterSkinType skinType);

    CharacterSkinType SkinType() const { return skinType_; }
    void Give() override;

private:
    CharacterSkinType skinType_;
};

/// A car, unlocked and taken into use.
class CarReward final : public ContentReward {
public:
    explicit CarReward(CarSkinType skinType);

    CarSkinType SkinType() const { return skinType_; }
    void Give() override;

private:
    CarSkinType skinType_;
};

} // namespace game::rewards

#pragma once

#include "core/economy/CurrencyType.h"
#include "engine/base/Event.h"
#include "engine/content/Asset.h"

namespace Zorvik {

class CurrencyModel;
class Sprite;
class Transform;

/// A reward that can be drawn, shown and given.
class ARewardAsset : public Asset {
public:
    void Describe(Fields& fields) override;

    virtual std::string GetDisplayName() const = 0;
    virtual Ref<Sprite> GetDisplaySprite() const = 0;
    virtual Ref<Sprite> GetDisplaySpriteOutline() const = 0;
    /// With an origin it flies from there, and is received when it has landed.
    virtual void GiveReward(const Callback<>& onRewardReceived, const Ref<Transform>& originTfm) const = 0;
    virtual Ref<CurrencyModel> GetModel() const { return {}; }
    virtual const std::string& GetID() const { return m_id; }
    virtual bool IsAvailable() const { return true; }
    float probability() const { return m_probability; }

private:
    std::string m_id;
    float m_probability = 1;
};

/// An amount of one currency.
class CurrencyReward final : public ARewardAsset {
public:
    void Describe(Fields& fields) override;

    std::string GetDisplayName() const override;
    Ref<Sprite> GetDisplaySprite() const override;
    Ref<Sprite> GetDisplaySpriteOutline() const override;
    void GiveReward(const Callback<>& onRewardReceived, const Ref<Transform>& originTfm) const override;
    Ref<CurrencyModel> GetModel() const override;

private:
    CurrencyType m_currency = CurrencyType::Unknown;
    uint64_t m_amount = 10;
};

/// A blank: nothing is given, and so nothing is ever received.
class EmptyReward final : public ARewardAsset {
public:
    void Describe(Fields& fields) override;

    std::string GetDisplayName() const override { return "No Reward"; }
    Ref<Sprite> GetDisplaySprite() const override { return m_displayedSprite; }
    Ref<Sprite> GetDisplaySpriteOutline() const override { return m_displayedSpriteOutline; }
    void GiveReward(const Callback<>&, const Ref<Transform>&) const override {}

private:
    Ref<Sprite> m_displayedSprite;
    Ref<Sprite> m_displayedSpriteOutline;
};

} // namespace Zorvik

// The service that shows full-screen adverts.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class Domain;
class Settings;
class Stage;

enum class AdvertKind { Interstitial, RewardedVideo, RewardedInterstitial };

/// A reward may come before or after its advert is dismissed.
enum class AdvertEvent { Loaded, LoadFailed, Shown, ShowFailed, Rewarded, Dismissed };

/// Holds one advert at a time. Every event comes in a later turn, and none once the unit is gone.
class AdvertUnit {
public:
    using Listener = std::function<void(AdvertEvent)>;

    virtual ~AdvertUnit() = default;

    virtual void load() = 0;
    virtual bool loaded() const = 0;
    /// Uses up the loaded advert.
    virtual void show() = 0;
};

class AdvertService {
public:
    virtual ~AdvertService() = default;

    virtual bool supported() const = 0;
    /// The game's art must outlive the units.
    virtual void initialise(const Domain& art) = 0;
    /// Null when that kind of advert is not to be had.
    virtual std::unique_ptr<AdvertUnit> createUnit(AdvertKind kind, const std::string& unitId,
                                                   AdvertUnit::Listener listener) = 0;
};

/// Needs no network: its advert is the symbol "advertCard", which counts down over the whole game and then
/// closes by itself. A kind without a unit id is not to be had.
class LocalAdverts final : public AdvertService {
public:
    LocalAdverts(Stage& stage, const Settings& settings) : stage_(stage), settings_(settings) {}

    bool supported() const override;
    void initialise(const Domain& art) override { art_ = &art; }
    std::unique_ptr<AdvertUnit> createUnit(AdvertKind kind, const std::string& unitId,
                                           AdvertUnit::Listener listener) override;

private:
    Stage& stage_;
    const Settings& settings_;
    const Domain* art_ = nullptr;
};

} // namespace platform

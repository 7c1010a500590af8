// The service that registers the game for push notifications.
#pragma once

#include "platform/display/scope.h"
#include "platform/settings.h"
#include "platform/storage/storage.h"

namespace platform {

struct PushSetUp {
    struct Choice {
        std::string title, identifier;
        bool destructive = false;
    };

    bool sandbox = false, showInForeground = false;
    std::string category;
    std::vector<Choice> choices;
    std::string channelId, channelName;
};

class PushService {
public:
    enum class Authorisation { NotDetermined, Authorised, Denied };

    virtual ~PushService() = default;

    virtual bool supported() const = 0;
    virtual void setUp(PushSetUp setUp) = 0;
    virtual Authorisation authorisation() const = 0;
    /// These two take effect in a later turn.
    virtual void requestAuthorisation() = 0;
    virtual void registerDevice() = 0;
};

/// Delivers nothing. A setting answers the request in the player's place, and a file remembers how far the
/// game has got: "denied", "authorised" or "registered".
class LocalPush final : public PushService {
public:
    static constexpr const char* fileName = "notifications.txt";

    LocalPush(Stage& stage, Storage storage, const Settings& settings)
        : scope_(stage), storage_(std::move(storage)), settings_(settings) {}

    bool supported() const override { return settings_.flag("pushNotifications"); }
    void setUp(PushSetUp) override {}
    Authorisation authorisation() const override;
    void requestAuthorisation() override;
    void registerDevice() override { remember("registered"); }

private:
    void remember(const char* state);

    Scope scope_;
    Storage storage_;
    const Settings& settings_;
};

} // namespace platform

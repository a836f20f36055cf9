#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/base/Clock.h"
#include "platform/Presenter.h"
#include "platform/Services.h"
#include "tests/support/TempFolder.h"

namespace platform {

/// A player who answers every sheet at once.
struct InstantPresenter : Presenter {
    void ShowSignIn(const std::string&, Decision done) override { done(accepts); }
    void ShowPurchase(const Product&, Decision done) override { done(accepts); }
    void ShowAd(int, Decision done) override { done(accepts); }

    bool accepts = true;
};

/// The services on a fresh data folder and a virtual clock.
class ServicesFixture : public testing::Test {
protected:
    ServicesFixture() { Restart(); }

    void Restart() {
        services.reset();
        services.emplace(ServicesOptions{.dataFolder = folder.Path(), .openLinks = false});
        services->SetPresenter(player);
    }

    void Frame() {
        services->EndFrame();
        services->WaitWhileBusy();
        services->Poll();
    }

    /// Hands `call` a callback and returns what it gets, which must come on the next frame and not before.
    template <class R, class Call>
    R AnswerOf(Call call) {
        std::optional<R> answer;
        call([&](const R& given) { answer = given; });
        EXPECT_FALSE(answer) << "answered inside the call";
        Frame();
        return answer.value();
    }

    HttpResponse Post(HttpRequest request) {
        return AnswerOf<HttpResponse>([&](auto done) { services->Http().Send(request, done); });
    }

    IdentityUser SignInAsGuest() {
        return AnswerOf<Result<IdentityUser>>([&](auto done) { services->Identity().SignInAnonymously(done); }).value;
    }

    std::string IdToken() {
        return AnswerOf<Result<std::string>>([&](auto done) { services->Identity().GetIdToken(done); }).value;
    }

    engine::VirtualClock clock{engine::DateTime(2027, 1, 4, 10)};
    TempFolder folder;
    std::shared_ptr<InstantPresenter> player = std::make_shared<InstantPresenter>();
    std::optional<Services> services;
};

}  // namespace platform

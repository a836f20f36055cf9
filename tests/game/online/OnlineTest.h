#pragma once

#include <algorithm>
#include <mutex>

#include "engine/text/Localization.h"
#include "game/online/ServerManager.h"
#include "game/player/InfoManager.h"
#include "platform/Services.h"
#include "tests/play/EnterGame.h"
#include "tests/play/PlayTest.h"
#include "tests/support/ScriptedServer.h"

namespace game {

/// A backend that agrees to everything, except where a test has told it otherwise.
class FakeBackend {
public:
    /// From now on, requests whose text contains `endpoint` get these bytes.
    void Answer(std::string endpoint, std::string bytes) {
        const std::lock_guard lock(mutex_);
        answers_[std::move(endpoint)] = std::move(bytes);
    }
    void Refuse(std::string endpoint, int httpCode, int errorCode) {
        Answer(std::move(endpoint), ScriptedServer::Answer(httpCode, fmt::format(R"({{"code":{}}})", errorCode)));
    }
    void Agree(std::string endpoint) { Answer(std::move(endpoint), ScriptedServer::Answer(200, "{}")); }

    const std::string& Url() const { return server_.Url(); }
    std::vector<std::string> RequestsTo(const std::string& endpoint) const {
        std::vector<std::string> requests = server_.Requests();
        std::erase_if(requests,
                      [&](const std::string& request) { return request.find(endpoint) == std::string::npos; });
        return requests;
    }

private:
    std::string Respond(const std::string& request) {
        const std::lock_guard lock(mutex_);
        for (const auto& [endpoint, bytes] : answers_) {
            if (request.find(endpoint) != std::string::npos) return bytes;
        }
        return ScriptedServer::Answer(200, "{}");
    }

    std::mutex mutex_;
    std::map<std::string, std::string> answers_;
    ScriptedServer server_{[this](const std::string& request) { return Respond(request); }};
};

class OnlineTest : public PlayTest {
protected:
    static platform::Services& Services() { return platform::Services::Current(); }
    static InfoManager& Player() { return *InfoManager::Instance(); }
    static ServerManager& Server() { return *ServerManager::Instance(); }
    static int64_t Jewels() { return Player().UserData->userDataItem->Jewel; }

    /// One parameter of each analytics event of this name, in order.
    static std::vector<std::string> Reported(const std::string& name, const std::string& parameter) {
        std::vector<std::string> values;
        for (const platform::Event& event : Services().Analytics().Recent()) {
            if (event.name == name) values.push_back(event.Text(parameter));
        }
        return values;
    }

    /// The endpoints asked so far in this run, re-sends included.
    static std::vector<std::string> Requested() {
        std::vector<std::string> endpoints = Reported("SERVER_API_REQUEST", "URI");
        for (std::string& endpoint : endpoints) endpoint.erase(0, Services().BackendUrl().size());
        return endpoints;
    }

    /// Whether the text of this key comes on the screen within a while.
    bool Tells(const std::string& key, double seconds = 2) {
        return Play().WaitUntil([&] { return Play().Shows(Localization::Get(key, false)); }, seconds);
    }
    /// Whether the text of this key is on the screen where a tap reaches it, and so above every popup.
    bool IsOnTop(const std::string& key) {
        const std::string text = Localization::Get(key, false);
        return std::ranges::any_of(Play().Ui(), [&](const UiElement& element) {
            return element.reachable && element.text.find(text) != std::string::npos;
        });
    }
    void TapKey(const std::string& key) { Play().TapText(Localization::Get(key)); }
    bool Quits(double seconds = 2) {
        Play().Wait(seconds);
        return Play().HasQuit();
    }
};

}  // namespace game

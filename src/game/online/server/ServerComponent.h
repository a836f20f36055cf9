#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/online/server/Responses.h"
#include "platform/net/HttpClient.h"

namespace game {

/// One request to the backend: its address, a form or a JSON body, and what to do with the answer.
class ServerComponent {
public:
    /// Puts a copy of this request in the queue.
    void OnEvent() const;

    std::string m_strWebURL;
    std::optional<platform::Fields> m_pFormData;
    std::string m_strJson;
    /// For this request only; empty stands for the signed-in user's token.
    std::string m_strToken;
    /// While it waits behind another request, a newer replaceable one takes its place: a routine upload, whose
    /// successor carries its parts too.
    bool m_bReplaceable = false;

    /// Turns an answer's text into the endpoint's model, or throws.
    std::function<std::shared_ptr<BaseResponse>(const std::string& text)> parseAnswer;
    SuccessAction<> _successAction;
    /// Hears of each refusal, also of one after which the request is sent again.
    FailureAction _failAction;
    /// Runs once when the request leaves the queue without success, with the last refusal or, for none, two zeros.
    FailureAction _abortAction;

protected:
    /// `path` is relative to the backend's base address.
    template <class Model>
    ServerComponent(const std::string& path, SuccessAction<Model> onSuccess, FailureAction onFailure,
                    std::optional<platform::Fields> form = platform::Fields())
        : m_strWebURL(AddressOf(path)), m_pFormData(std::move(form)), _failAction(std::move(onFailure)) {
        parseAnswer = [](const std::string& text) { return std::make_shared<Model>(ParseResponse<Model>(text)); };
        if (onSuccess)
            _successAction = [onSuccess](const BaseResponse& answer) { onSuccess(static_cast<const Model&>(answer)); };
    }

private:
    static std::string AddressOf(const std::string& path);
};

}  // namespace game

/*
 * Builds a mailto link from a localized subject and the given body and passes it to the platform's
 * link opener; the overload without arguments first fills a localized body with device, version
 * and player details.
 */
#include "game/online/SupportMail.h"

#include <fmt/format.h>

#include "engine/text/Localization.h"
#include "game/core/Application.h"
#include "game/core/utils/FormatUtils.h"
#include "game/online/OnlineSettings.h"
#include "game/player/InfoManager.h"
#include "platform/Services.h"
#include "platform/device/DeviceInfo.h"

namespace game {

void OpenSupportMail(const std::string& body) {
    using Pellwick::Utils::FormatUtils::EscapeURL;
    const std::string subject = engine::Localization::Get("support_mail_title");
    // Subject and body are escaped since a raw "&" or "#" in them would cut the link's query
    // short.
    platform::Services::Current().Links().Open(fmt::format(
        "mailto:{}?subject={}&body={}", OnlineSettings::kSupportMailbox, EscapeURL(subject), EscapeURL(body)));
}

void OpenSupportMail() {
    OpenSupportMail(engine::Localization::Format("support_mail_body", platform::DeviceInfo::Model(),
                                                 platform::DeviceInfo::OperatingSystem(), Application::Version(),
                                                 InfoManager::Instance()->FirebaseUID));
}

}  // namespace game

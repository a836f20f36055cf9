/*
 * Sets the initialized flag and answers with a default Outcome, unless AnswerFault returns true
 * first.
 */
#include "platform/reporting/SocialNetwork.h"

namespace platform {

void SocialNetwork::Initialize(std::function<void(const Outcome&)> done) {
    if (AnswerFault(done)) return;
    initialized_ = true;
    Answer(std::move(done), Outcome{});
}

}  // namespace platform

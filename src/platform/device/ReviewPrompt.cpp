#include "platform/device/ReviewPrompt.h"

namespace platform {

void ReviewPrompt::RequestReviewFlow(Callback done) {
    AnswerAvailability(std::move(done));
}

void ReviewPrompt::LaunchReviewFlow(Callback done) {
    AnswerAvailability(std::move(done));
}

void ReviewPrompt::AnswerAvailability(Callback done) {
    if (AnswerFault(done)) return;
    Answer(std::move(done), available_ ? Outcome{} : Outcome{Status::Failed, "StoreNotFound"});
}

}  // namespace platform

/*
 * Queues callbacks and runs them in batches, in the order posted.
 */
#include "platform/AnswerQueue.h"

#include <exception>
#include <utility>

#include "engine/base/Log.h"

namespace platform {

void AnswerQueue::Post(std::function<void()> answer) {
    answers_.push_back(std::move(answer));
}

void AnswerQueue::Deliver() {
    // The queue is emptied first, so posting during the loop cannot disturb it.
    for (const auto& answer : std::exchange(answers_, {})) engine::RunLogged(answer);
}

}  // namespace platform

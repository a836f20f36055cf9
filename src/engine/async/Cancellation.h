#pragma once

#include <memory>
#include <stdexcept>

namespace engine {

/// Thrown by a wait whose token was cancelled. A task that ends with it ends quietly.
class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("The operation was cancelled") {}
};

/// Lets a wait see that its CancellationSource was cancelled. The default token never is.
class CancellationToken {
public:
    bool IsCancelled() const { return cancelled_ && *cancelled_; }
    void ThrowIfCancelled() const {
        if (IsCancelled()) throw OperationCanceled();
    }

private:
    friend class CancellationSource;
    std::shared_ptr<const bool> cancelled_;
};

/// Cancels the waits that were given its token. To start over, assign a new source.
class CancellationSource {
public:
    void Cancel() { *cancelled_ = true; }
    bool IsCancelled() const { return *cancelled_; }
    CancellationToken Token() const {
        CancellationToken token;
        token.cancelled_ = cancelled_;
        return token;
    }

private:
    std::shared_ptr<bool> cancelled_ = std::make_shared<bool>(false);
};

}  // namespace engine

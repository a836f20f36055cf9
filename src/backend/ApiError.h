#pragma once

#include <stdexcept>
#include <string>

namespace backend {

/// A refusal, as the client sees it: an HTTP status and an error code that its ServerErrorCode table may know.
struct ApiError : std::runtime_error {
    ApiError(int status, int code, const std::string& message)
        : std::runtime_error(message), status(status), code(code) {}

    static ApiError Internal() { return {500, 10000, "internal error"}; }
    static ApiError Unauthorized() { return {401, 10001, "missing, forged or expired token"}; }
    static ApiError Malformed(const std::string& what, int status = 400) { return {status, 10002, what}; }
    static ApiError NotFound(const std::string& what) { return {404, 10003, "no such " + what}; }
    static ApiError UnknownUser() { return {400, 11003, "this user has no account"}; }
    /// The backend's disk is full. For the local backend that is the player's own disk.
    static ApiError NoRoom() { return {507, 10005, "no room on the backend's disk"}; }
    /// The backend's disk refused a write for another reason than room, which waiting for room would not mend.
    static ApiError WriteFault() { return {503, 10006, "the backend's disk refused a write"}; }
    /// Never code 10004: on that one the client raises its versions until it wins.
    static ApiError StaleSave() { return {409, 12001, "the account holds a newer save"}; }

    int status;
    int code;
};

}  // namespace backend

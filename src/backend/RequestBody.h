#pragma once

#include <string>
#include <vector>

#include "backend/AccountStore.h"

namespace backend {

struct Request;

/// Readers of a request's fields. Each throws `ApiError::Malformed` rather than guess.
namespace RequestBody {

std::string TextField(const Request& request, const std::string& name);
int IntField(const Request& request, const std::string& name);
/// The entries of {"datas": [{"key", "version"}]}.
std::vector<SavePart> Versions(const std::string& json);
/// The entries of {"datas": [{"key", "value", "version"}]}.
std::vector<SavePart> Parts(const std::string& json);

}  // namespace RequestBody
}  // namespace backend

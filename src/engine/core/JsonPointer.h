#pragma once

#include <string>
#include <string_view>

namespace engine {

/// `parent` extended by the member `name`, escaped as JSON pointers require
/// ("~" as "~0", "/" as "~1").
std::string JsonPointerMember(const std::string& parent, std::string_view name);

}  // namespace engine

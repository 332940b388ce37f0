// The parameters of a form sent as application/x-www-form-urlencoded: name=value pairs joined
// by "&", with "+" for a blank and "%XX" for any byte.
#pragma once

#include <string>
#include <string_view>

#include "server/process.hpp"

namespace moravil::server {

// The text with its escapes undone; a "%" not followed by two hex digits is kept as it is.
std::string form_decoded(std::string_view text);

// Adds every pair of the body to params; a name given again replaces the earlier value.
void read_form(std::string_view body, process_params& params);

}  // namespace moravil::server

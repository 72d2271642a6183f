// Text put into HTML markup.
#pragma once

#include <string>
#include <string_view>

namespace redav {

// The text with "&", "<", ">", the double and the single quote written as
// entities ("&amp;", "&lt;", "&gt;", "&quot;", "&#x27;"), so that it shows as
// typed in an element or in a quoted attribute. Other bytes are unchanged.
std::string html_kacis(std::string_view metin);

}  // namespace redav

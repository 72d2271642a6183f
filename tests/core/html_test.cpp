#include "core/html.hpp"

#include <gtest/gtest.h>

namespace redav {
namespace {

TEST(Html, EscapesMarkupCharactersOnly) {
  EXPECT_EQ(html_kacis("Kaya & Oğulları <b>'a' \"b\"</b>"),
            "Kaya &amp; Oğulları &lt;b&gt;&#x27;a&#x27; &quot;b&quot;&lt;/b&gt;");
  // An entity already in the text is escaped again: it shows as typed.
  EXPECT_EQ(html_kacis("&amp;"), "&amp;amp;");
  EXPECT_EQ(html_kacis("Ø45 × 120\n"), "Ø45 × 120\n");
  EXPECT_EQ(html_kacis(""), "");
}

}  // namespace
}  // namespace redav

/*
 * Checks that text outlines come out the same after the loaded fonts are dropped.
 */
#include "runtime/text.h"

#include <gtest/gtest.h>

namespace latchkey {
namespace {

TEST(Text, TextSetOnceTheFontsAreForgottenComesOutAsBefore) {
  const TextStyle large{.font = "Vollkorn Bold", .size = 40}, small{.size = 12};
  const auto first = outlines_of("Latchkey 10", large), second = outlines_of("Latchkey 10", small);
  // Two empty results would also be equal.
  ASSERT_FALSE(first.empty());
  forget_fonts();
  forget_fonts();
  // Asked for in the opposite order, so the order of loading must not matter.
  EXPECT_EQ(outlines_of("Latchkey 10", small), second);
  EXPECT_EQ(outlines_of("Latchkey 10", large), first);
}

}  // namespace
}  // namespace latchkey

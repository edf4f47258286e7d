/*
 * Checks that the canonical key depends on the puzzle alone: reordered tubes and renamed colours
 * leave it equal, while ball order inside a tube or a tube's capacity changes it.
 */
#include <gtest/gtest.h>

#include "rules/Canonical.h"

using namespace rules;

TEST(CanonicalForm, IgnoresTubeOrderAndColourNames) {
  const Board a{{Tube{4, {1, 2, 2}}, Tube{4, {2, 1}}, Tube{4, {}}, Tube{4, {3, 1, 3}}}};
  // Same puzzle: tubes shuffled, colours 1->3, 2->1, 3->2.
  const Board b{{Tube{4, {}}, Tube{4, {2, 3, 2}}, Tube{4, {1, 3}}, Tube{4, {3, 1, 1}}}};
  EXPECT_EQ(CanonicalKey(a), CanonicalKey(b));
  EXPECT_EQ(CanonicalHash(a), CanonicalHash(b));
}

TEST(CanonicalForm, TellsDifferentPuzzlesApart) {
  const Board a{{Tube{4, {1, 2, 2}}, Tube{4, {2, 1}}, Tube{4, {}}}};
  // The ball counts match those of a; only the order in the first tube differs, and no renaming
  // turns 1,2,2 into 2,1,2.
  const Board otherOrder{{Tube{4, {2, 1, 2}}, Tube{4, {2, 1}}, Tube{4, {}}}};
  const Board otherCapacity{{Tube{5, {1, 2, 2}}, Tube{4, {2, 1}}, Tube{4, {}}}};
  EXPECT_NE(CanonicalKey(a), CanonicalKey(otherOrder));
  EXPECT_NE(CanonicalKey(a), CanonicalKey(otherCapacity));
}

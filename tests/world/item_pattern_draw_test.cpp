// The draw of a tile's item pattern: by tier of the distance, never the same pattern twice in a row
// while another can be drawn, and the same sequence for the same seed.
#include <gtest/gtest.h>

#include <set>

#include "world/item_pattern_draw.h"
#include "world_fixture.h"

namespace {

using tr::PatternTier;
using tr::SetItem;

// Builds one otherwise default pattern per listed tier, so a pattern's index is its place in the
// list. The draw returns such indices: for {0, 0, 1, 1, 0} tier 0 owns 0, 1 and 4.
std::vector<SetItem> patternsOfTiers(std::initializer_list<int> tiers) {
  std::vector<SetItem> out;
  for (int t : tiers) {
    out.emplace_back();
    out.back().tier = t;
  }
  return out;
}

// The patterns drawn in `n` draws at `distance`, each after the one before.
std::vector<int> draws(const std::vector<SetItem>& patterns, const std::vector<PatternTier>& tiers,
                       float distance, uint64_t seed, int n = 400) {
  plat::Random random;
  // A generator made and seeded afresh in each call makes the sequence depend on the arguments
  // alone, which the same-seed test relies on.
  random.seed(seed);
  std::vector<int> out;
  // No pattern has index -1, so the first draw has nothing to avoid.
  int previous = -1;
  for (int i = 0; i < n; ++i)
    out.push_back(previous = tr::drawItemPattern(patterns, tiers, distance, previous, random));
  return out;
}

// The tiers overlap on purpose: from 300 up to, but not including, 500 both hold the distance. An
// end of 0 leaves the second tier open.
const std::vector<PatternTier> kTiers{{0, 500}, {300, 0}};

struct TierCase {
  float distance;
  std::set<int> drawn;
};

class DrawByTier : public ::testing::TestWithParam<TierCase> {};

TEST_P(DrawByTier, DrawsEveryPatternOfTheTiersThatHoldTheDistanceAndNoOther) {
  const auto patterns = patternsOfTiers({0, 0, 1, 1, 0});
  // With 400 draws from at most five patterns, a pattern that can be drawn practically has to turn
  // up, and the fixed seed keeps the result repeatable.
  const std::vector<int> drawn = draws(patterns, kTiers, GetParam().distance, 7);
  EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), GetParam().drawn);
}

// The distances sit on the tier edges: 299 is still tier 0 alone, 300 already counts for the
// second tier, and 500 no longer counts for the first.
INSTANTIATE_TEST_SUITE_P(Distances, DrawByTier,
                         ::testing::Values(TierCase{0, {0, 1, 4}}, TierCase{299, {0, 1, 4}},
                                           TierCase{300, {0, 1, 2, 3, 4}}, TierCase{500, {2, 3}},
                                           TierCase{1e6f, {2, 3}}));

TEST(DrawItemPattern, NeverRepeatsThePatternBeforeWhileAnotherCanBeDrawn) {
  const std::vector<int> drawn = draws(patternsOfTiers({0, 0, 0}), kTiers, 0, 3);
  for (size_t i = 1; i < drawn.size(); ++i)
    ASSERT_NE(drawn[i], drawn[i - 1]) << "draw " << i;
}

TEST(DrawItemPattern, RepeatsTheOnlyPatternOfItsTier) {
  // At 600 the first tier has ended, which leaves pattern 1 alone; the draw must return it again
  // rather than fail or leave the tier.
  const std::vector<int> drawn = draws(patternsOfTiers({0, 1}), kTiers, 600, 3, 20);
  EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), std::set<int>{1});
}

TEST(DrawItemPattern, GivesTheSameSequenceForTheSameSeed) {
  const auto patterns = patternsOfTiers({0, 0, 0, 0, 0});
  EXPECT_EQ(draws(patterns, kTiers, 0, 11), draws(patterns, kTiers, 0, 11));
  EXPECT_NE(draws(patterns, kTiers, 0, 11), draws(patterns, kTiers, 0, 12));
}

TEST(DrawItemPattern, DrawsFromEveryPatternWithoutTiersOrWhereNoTierHoldsTheDistance) {
  const auto patterns = patternsOfTiers({0, 1, 0});
  const std::vector<int> untiered = draws(patterns, {}, 0, 5);
  EXPECT_EQ(std::set<int>(untiered.begin(), untiered.end()), (std::set<int>{0, 1, 2}));
  // 150 falls between the end of the first tier at 100 and the start of the second at 200.
  const std::vector<int> gap = draws(patterns, {{0, 100}, {200, 300}}, 150, 5);
  EXPECT_EQ(std::set<int>(gap.begin(), gap.end()), (std::set<int>{0, 1, 2}));
}

// In the generator: recycled tiles far along the road take the later tier's patterns.
class TieredRoad : public world_test::WorldFixture {};

TEST_F(TieredRoad, TilesLaidFartherAlongTakeTheLaterTier) {
  addBuildingKind("House");
  addItemKind("Coin", tr::TypeItem::Coin);
  generator.patternItem = patternsOfTiers({0, 0, 1, 1});
  // These tiers meet at 200 without overlapping, so each distance belongs to exactly one and the
  // expected tier is unambiguous.
  generator.tiers = {{0, 200}, {200, 0}};
  generator.isRandomPattern = true;
  buildWorld();
  plat::Object& runner = addRunner(-5);
  for (int cycle = 0; cycle < 12; ++cycle) {
    // Read before the cycle, because laying the tile moves posFloorLast on. It is the centre of
    // the next tile, so half a length back is that tile's rear edge: 160 - 16 = 144 at first, then
    // 176, then 208 in the later tier.
    const float rearZ = generator.posFloorLast.z - generator.nextPosFloor / 2;
    runner.setPosition(plat::Vec3(0, 0, generator.colSpawnCheck->headParent->position().z));
    finishCycle();
    const int tier = generator.patternItem[generator.randomItem].tier;
    EXPECT_EQ(tier, rearZ < 200 ? 0 : 1) << "tile at " << rearZ;
  }
}

}  // namespace

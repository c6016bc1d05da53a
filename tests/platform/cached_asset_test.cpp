// A named asset kept between lookups: it follows the library when assets are added or replaced.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/assets.h"
#include "platform/core/cached_asset.h"

namespace {

using plat::AssetLibrary;
using plat::CachedAsset;

struct Setting {
  int value = 0;
};

TEST(CachedAssetTest, FollowsAddsAndReplacementsOfItsName) {
  AssetLibrary assets;
  const CachedAsset<Setting> cached(assets, "Speed");
  EXPECT_EQ(cached.get(), nullptr);

  assets.add("Speed", Setting{1});
  ASSERT_NE(cached.get(), nullptr);
  EXPECT_EQ(cached.get()->value, 1);

  // Another name or another type of the same name leaves it as it was.
  assets.add("Jump", Setting{2});
  assets.add("Speed", std::string("text"));
  EXPECT_EQ(cached.get()->value, 1);

  assets.add("Speed", Setting{3});
  EXPECT_EQ(cached.get(), assets.find<Setting>("Speed"));
  EXPECT_EQ(cached.get()->value, 3);
}

}  // namespace

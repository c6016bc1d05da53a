// The material settings keep their defaults and take what the data gives.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "presentation/setting_material.h"

namespace {

TEST(SettingMaterial, DefaultsOfANewComponent) {
  plat::Engine engine;
  auto* settings = engine.scene().createObject("Road").addComponent<tr::SettingMaterial>();
  EXPECT_EQ(settings->offset, plat::Vec4(0, 0, 0, 0));
  EXPECT_FLOAT_EQ(settings->brightness, 2.78f);
  EXPECT_FLOAT_EQ(settings->distance, 100);
  EXPECT_TRUE(settings->materials.empty());
}

}  // namespace

// Where OpenAL is not installed the sound device is not built: its tests are skipped.

#ifndef TR_HAS_OPENAL

#include <gtest/gtest.h>

TEST(SoundDevice, NeedsOpenAl) {
  GTEST_SKIP() << "OpenAL is not installed (tools/install-deps.sh window): no sound device tests";
}

#endif  // TR_HAS_OPENAL

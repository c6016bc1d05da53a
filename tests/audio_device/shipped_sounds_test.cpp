// The sound files under assets/: every sound the data names is there, decodes, lasts as long as
// the data says and has sound in it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/sound_file.h"
#include "platform/data/data_loader.h"
#include "platform/data/data_source.h"
#include "platform/test_folder.h"

namespace {

// Sound files in the data are given relative to this folder.
const std::filesystem::path kAssets = TR_SOURCE_DIR "/assets";

// One sound as the data describes it; listedIn is the asset file that named it and serves only to
// make failures traceable.
struct ListedSound {
  std::string name, file, listedIn;
  double length = 0;
};

// Throws when the file cannot be read, which GoogleTest reports as a failure of the running test.
// The file name goes to the parser along with the text.
plat::Json readJson(const plat::DataSource& data, const std::string& file) {
  std::string error;
  const std::optional<std::string> text = data.read(file, &error);
  if (!text) throw std::runtime_error(error);
  return plat::parseJson(*text, data.fileName(file));
}

// The sounds of every asset file that the game's manifest lists.
std::vector<ListedSound> soundsInData() {
  const plat::FolderSource data(TR_SOURCE_DIR "/data");
  // Entries are kept in manifest order and not merged, so a name listed in two files is checked
  // for both.
  std::vector<ListedSound> sounds;
  const plat::Json manifest = readJson(data, "game.json");
  for (const plat::Json& assetFile : manifest.at("assets")) {
    const plat::Json assets = readJson(data, assetFile.get<std::string>());
    // An asset file may have no sounds at all; at() below would throw for it.
    if (!assets.contains("sounds")) continue;
    for (const auto& [name, sound] : assets.at("sounds").items())
      sounds.push_back({name, sound.at("file").get<std::string>(), assetFile.get<std::string>(),
                        sound.at("length").get<double>()});
  }
  return sounds;
}

// Covers samples from `from` up to but not including `to`, cut off at the end of the data; an
// empty range gives 0. Widening to int first matters for -32768, whose absolute value does not fit
// in 16 bits.
int peakOf(const std::vector<int16_t>& samples, size_t from, size_t to) {
  int peak = 0;
  for (size_t i = from; i < std::min(to, samples.size()); ++i)
    peak = std::max(peak, std::abs(int(samples[i])));
  return peak;
}

TEST(ShippedSounds, TheDataNamesTheSixEffectsAndTheMusic) {
  std::set<std::string> names;
  for (const ListedSound& sound : soundsInData())
    names.insert(sound.name);
  // Only missing names fail; the data may list further sounds.
  for (const char* name : {"Jump", "Step", "Roll", "GetCoin", "HitOBJ", "GetItem", "Music"})
    EXPECT_TRUE(names.count(name)) << name;
}

TEST(ShippedSounds, EachDecodesToTheLengthItsDataGivesWithSoundInIt) {
  for (const ListedSound& sound : soundsInData()) {
    SCOPED_TRACE(sound.name + " (" + sound.file + ", listed in " + sound.listedIn + ")");
    std::string error;
    const std::optional<plat::DecodedSound> decoded =
        plat::decodeSoundFile(kAssets / sound.file, error);
    // Stops the whole test at the first sound that fails to decode, because the checks after it
    // need the result.
    ASSERT_TRUE(decoded) << error;
    // The data's length must match the decoded one to within a millisecond.
    EXPECT_NEAR(decoded->seconds(), sound.length, 0.001);
    EXPECT_EQ(decoded->channels, 1);
    // Loud enough to be heard: the files are normalised to peaks between -5 and -1 dB.
    EXPECT_GT(peakOf(decoded->samples, 0, decoded->samples.size()), 16000);
  }
}

TEST(ShippedSounds, TheMusicJoinsItsEndToItsStartWithoutAClick) {
  std::string error;
  const std::optional<plat::DecodedSound> music =
      plat::decodeSoundFile(kAssets / "sounds/music.ogg", error);
  ASSERT_TRUE(music) << error;
  // Its last millisecond has faded out, and its first sample goes on from there.
  const std::vector<int16_t>& samples = music->samples;
  const size_t size = samples.size();
  // sampleRate / 1000 is the number of samples in a millisecond, 44 at 44100 Hz. The limit of 1000
  // is about 3% of the 16-bit full scale.
  EXPECT_LT(peakOf(samples, size - music->sampleRate / 1000, size), 1000);
  // A loop puts the first sample right after the last, so a large step between them would be heard
  // as a click.
  EXPECT_LT(std::abs(samples.front() - samples.back()), 1000);
}

TEST(SoundFiles, ThatCannotBeDecodedSayWhyAndName) {
  testing_support::TestFolder folder("sound-files");
  std::ofstream(folder / "notes.ogg") << "not a sound";
  // This file exists, so its refusal must come from the extension and not from a missing file.
  std::ofstream(folder / "tone.wav") << "RIFF";
  struct Case {
    std::string file, reason;
  };
  // The three cases fail at different points: finding the file, accepting its type and decoding
  // its content. Each message must hold both the reason and the full path.
  for (const Case& c : std::vector<Case>{{"missing.ogg", "no such file"},
                                         {"tone.wav", "only .ogg"},
                                         {"notes.ogg", "not a readable Ogg Vorbis file"}}) {
    SCOPED_TRACE(c.file);
    std::string error;
    EXPECT_FALSE(plat::decodeSoundFile(folder / c.file, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_NE(error.find((folder / c.file).string()), std::string::npos) << error;
  }
}

}  // namespace

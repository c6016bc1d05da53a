/*
 * Compares each output path with the files the session keeps, then the data folder, then the
 * outputs listed before it, and returns a message for the first clash found. Paths are compared as
 * files, not as text, so links and relative spellings of one file count as the same. It only
 * queries the file system and creates nothing, so it has to run before the outputs are opened.
 */
#include "app/output_paths.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace app {

namespace fs = std::filesystem;

namespace {

struct NamedPath {
  std::string what;  // "--trace", "the preferences file", ...
  fs::path path;
};

// Appends to the file name itself, with no separator and without replacing an extension: "run.txt"
// with ".prefs" gives "run.txt.prefs".
fs::path withSuffix(const fs::path& path, const char* suffix) {
  fs::path out = path;
  out += suffix;
  return out;
}

// The path with its links resolved as far as it exists.
fs::path resolved(const fs::path& path) {
  std::error_code ec;
  fs::path out = fs::weakly_canonical(path, ec);
  // When links cannot be resolved, the path is still made absolute and its "." and ".." parts are
  // removed by text alone.
  return ec ? fs::absolute(path, ec).lexically_normal() : out;
}

bool sameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  // Gives false when a file is missing, as a new output usually is; the resolved paths then
  // decide.
  if (fs::equivalent(a, b, ec)) return true;  // hard links too, where both exist
  return resolved(a) == resolved(b);
}

// A terminal, a pipe or another device: lines written to it by several outputs all arrive.
bool isStream(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  return !ec && fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status);
}

// Compares whole path components, so /g/data/a.txt is inside /g/data but /g/database/a.txt is not.
// The folder itself counts as inside.
bool inside(const fs::path& file, const fs::path& folder) {
  const fs::path f = resolved(file);
  const fs::path d = resolved(folder);
  const auto [fileEnd, folderEnd] = std::mismatch(f.begin(), f.end(), d.begin(), d.end());
  // A trailing separator leaves an empty last component on the folder.
  return folderEnd == d.end() || (std::next(folderEnd) == d.end() && folderEnd->empty());
}

std::vector<NamedPath> outputsOf(const Options& options) {
  std::vector<NamedPath> outputs;
  if (options.traceFile) outputs.push_back({"--trace", *options.traceFile});
  if (options.recordFile) {
    outputs.push_back({"--record", *options.recordFile});
    // The copy is written beside the recording without a flag of its own, so it is listed as a
    // separate output.
    outputs.push_back(
        {"--record (its preferences copy)", withSuffix(*options.recordFile, ".prefs")});
  }
  if (options.screenshotFile) outputs.push_back({"--screenshot", *options.screenshotFile});
  if (options.layoutFile) outputs.push_back({"--layout", *options.layoutFile});
  return outputs;
}

std::vector<NamedPath> keptFiles(const Options& options, const std::optional<fs::path>& prefsFile) {
  std::vector<NamedPath> kept;
  if (prefsFile) {
    kept.push_back({"the preferences file", *prefsFile});
    // Listed whether or not the backup exists yet, since the paths can be compared either way.
    kept.push_back({"the preferences backup", withSuffix(*prefsFile, ".bak")});
  }
  if (options.inputFile) kept.push_back({"the input script (--input)", *options.inputFile});
  return kept;
}

std::string clash(const NamedPath& output, const std::string& what) {
  return output.what + " " + output.path.string() + ": that is " + what +
         ", which this session reads; choose another file";
}

}  // namespace

std::optional<std::string> outputClash(const Options& options, const fs::path& dataFolder,
                                       const std::optional<fs::path>& prefsFile) {
  const std::vector<NamedPath> outputs = outputsOf(options);
  const std::vector<NamedPath> kept = keptFiles(options, prefsFile);
  for (size_t i = 0; i < outputs.size(); ++i) {
    const NamedPath& output = outputs[i];
    // Kept files and the data folder are checked for streams too; only the check between outputs
    // exempts them.
    for (const NamedPath& file : kept)
      if (sameFile(output.path, file.path)) return clash(output, file.what);
    if (inside(output.path, dataFolder))
      return clash(output, "inside the data folder " + dataFolder.string());
    // Looking only at earlier outputs tests each pair once and names the earlier flag as the one
    // already writing. Two outputs may share a stream such as /dev/stdout.
    for (size_t j = 0; j < i && !isStream(output.path); ++j)
      if (sameFile(output.path, outputs[j].path))
        return output.what + " " + output.path.string() + ": " + outputs[j].what +
               " writes that file already; choose another file";
  }
  return std::nullopt;
}

}  // namespace app

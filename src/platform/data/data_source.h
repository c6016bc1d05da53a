#pragma once
// Where the data loader reads the files of the game's data from: a folder on disk, or any other
// store of named texts (the fuzz targets hand the loader files made in memory).

#include <filesystem>
#include <optional>
#include <string>

namespace plat {

class DataSource {
 public:
  virtual ~DataSource() = default;
  // The text of the file `relative` (a path as the manifest names it), or nothing with a readable
  // reason in *error.
  virtual std::optional<std::string> read(const std::string& relative,
                                          std::string* error) const = 0;
  // How messages name that file.
  virtual std::string fileName(const std::string& relative) const = 0;
};

// The files of a folder on disk; `relative` is taken from the folder.
class FolderSource : public DataSource {
 public:
  explicit FolderSource(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::optional<std::string> read(const std::string& relative, std::string* error) const override;
  std::string fileName(const std::string& relative) const override;

 private:
  std::filesystem::path folder_;
};

}  // namespace plat

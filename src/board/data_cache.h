#pragma once
// The shipped data read from its folder once, then handed to every fresh engine from memory: a
// re-play parses the same texts a headless run reads, without touching the disk again.

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/data/data_source.h"

namespace board {

class DataCache : public plat::DataSource {
 public:
  explicit DataCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::optional<std::string> read(const std::string& relative, std::string* error) const override;
  std::string fileName(const std::string& relative) const override {
    return folder_.fileName(relative);
  }

 private:
  plat::FolderSource folder_;
  mutable std::mutex lock_;
  mutable std::map<std::string, std::string> texts_;
};

}  // namespace board

/*
 * Serves data files from a folder on disk; both methods join the name to folder_, so messages show
 * the path that is read.
 */
#include "platform/data/data_source.h"

#include "platform/support/files.h"

namespace plat {

std::optional<std::string> FolderSource::read(const std::string& relative,
                                              std::string* error) const {
  return readTextFile(folder_ / relative, error);
}

std::string FolderSource::fileName(const std::string& relative) const {
  return (folder_ / relative).string();
}

}  // namespace plat

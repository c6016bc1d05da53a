#include "board/storage/board_store.h"

#include <stdexcept>

#include "board/storage/sqlite_store.h"

namespace board {

std::unique_ptr<BoardStore> openBoardStore(const std::string& location) {
  if (location.rfind("sqlite:", 0) == 0) return openSqliteStore(location.substr(7));
  throw std::runtime_error("--db: expected sqlite:FILE, got '" + location + "'");
}

}  // namespace board

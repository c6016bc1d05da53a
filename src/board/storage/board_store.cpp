#include "board/storage/board_store.h"

#include <stdexcept>

#include "board/storage/database_location.h"
#include "board/storage/postgres_store.h"
#include "board/storage/sqlite_store.h"

namespace board {

std::unique_ptr<BoardStore> openBoardStore(const std::string& location) {
  const auto startsWith = [&location](const char* prefix) {
    return location.rfind(prefix, 0) == 0;
  };
  if (startsWith("sqlite:")) return openSqliteStore(location.substr(7));
  if (startsWith("postgresql://") || startsWith("postgres://")) return openPostgresStore(location);
  throw std::runtime_error("--db: expected sqlite:FILE or postgresql://..., got '" +
                           withoutPassword(location) + "'");
}

}  // namespace board

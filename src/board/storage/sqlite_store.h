#pragma once
// The board in one SQLite file, in write-ahead-log mode (readers never wait for the writer, and
// several board processes may share the file).

#include <memory>
#include <string>

#include "board/storage/board_store.h"

namespace board {

std::unique_ptr<BoardStore> openSqliteStore(const std::string& file);

}  // namespace board

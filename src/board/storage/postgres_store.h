#pragma once
// The board in a PostgreSQL database, for when one machine is not enough: several board processes
// may share it, each with a few connections of its own.

#include <memory>
#include <string>

#include "board/storage/board_store.h"

namespace board {

// `location` is a libpq connection URI, "postgresql://[USER[:PASSWORD]@][HOST][:PORT][/DB][?...]".
std::unique_ptr<BoardStore> openPostgresStore(const std::string& location);

}  // namespace board

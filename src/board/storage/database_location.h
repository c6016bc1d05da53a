#pragma once
// Where a board's database is, as the command line names it, fit to show in a message: the
// password of a connection string ("postgresql://user:PASSWORD@host/db", "...?password=PASSWORD",
// "password=PASSWORD") is replaced by "***".

#include <string>

namespace board {

std::string withoutPassword(const std::string& location);

}  // namespace board

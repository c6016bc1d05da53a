#pragma once
// The board's schema, as numbered migrations both databases run in order, and the statements
// both run, in standard SQL with numbered parameters (?1, ?2, ...). ID in a migration stands for
// the database's own type of an automatically numbered key.

#include <array>
#include <string>

#include "board/storage/board_store.h"

namespace board {

inline constexpr std::array<const char*, 2> kMigrations = {
    "CREATE TABLE run_tokens (token TEXT PRIMARY KEY, seed BIGINT NOT NULL, "
    "issued_at BIGINT NOT NULL, day TEXT NOT NULL, used_at BIGINT)",
    "CREATE TABLE runs (id ID PRIMARY KEY, name TEXT NOT NULL, score BIGINT NOT NULL, "
    "ticks BIGINT NOT NULL, seed BIGINT NOT NULL, day TEXT NOT NULL, week TEXT NOT NULL, "
    "submitted_at BIGINT NOT NULL); "
    "CREATE INDEX runs_by_day ON runs (day, score); CREATE INDEX runs_by_week ON runs (week, "
    "score)",
};

// Migration `index` (from 0) with the database's type of a numbered key.
inline std::string migration(size_t index, const std::string& idType) {
  std::string sql = kMigrations.at(index);
  for (size_t at = sql.find("id ID "); at != std::string::npos; at = sql.find("id ID ", at))
    sql.replace(at + 3, 2, idType);
  return sql;
}

// ?1 token, ?2 seed, ?3 issued at, ?4 day.
inline constexpr const char* kIssueToken =
    "INSERT INTO run_tokens (token, seed, issued_at, day) VALUES (?1, ?2, ?3, ?4)";
// ?1 token; answers seed, issued at, day.
inline constexpr const char* kFindToken =
    "SELECT seed, issued_at, day FROM run_tokens WHERE token = ?1";
// ?1 used at, ?2 token; changes one row only for a token not used before.
inline constexpr const char* kUseToken =
    "UPDATE run_tokens SET used_at = ?1 WHERE token = ?2 AND used_at IS NULL";
// ?1 name, ?2 score, ?3 ticks, ?4 seed, ?5 day, ?6 week, ?7 submitted at.
inline constexpr const char* kAddRun =
    "INSERT INTO runs (name, score, ticks, seed, day, week, submitted_at) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)";

// Every name of the board ?1 (the day, the week, or anything for all runs) once with its best
// run, ranked.
inline std::string rankedRuns(BoardView::Kind kind) {
  const char* filter = kind == BoardView::Kind::Daily  ? "day = ?1"
                       : kind == BoardView::Kind::Week ? "week = ?1"
                                                       : "CAST(?1 AS TEXT) = ?1";
  return std::string(
             "WITH best AS (SELECT name, score, id, ROW_NUMBER() OVER (PARTITION BY "
             "name ORDER BY score DESC, id ASC) AS n FROM runs WHERE ") +
         filter +
         "), ranked AS (SELECT name, score, ROW_NUMBER() OVER (ORDER BY score DESC, id ASC) AS "
         "place FROM best WHERE n = 1) ";
}

// ?1 the board, ?2 how many; answers place, name, score.
inline std::string topOfBoard(BoardView::Kind kind) {
  return rankedRuns(kind) + "SELECT place, name, score FROM ranked ORDER BY place LIMIT ?2";
}

// ?1 the board, ?2 the name, ?3 how many places on either side; answers place, name, score.
inline std::string aroundName(BoardView::Kind kind) {
  return rankedRuns(kind) +
         "SELECT place, name, score FROM ranked WHERE place BETWEEN "
         "(SELECT place FROM ranked WHERE name = ?2) - ?3 AND "
         "(SELECT place FROM ranked WHERE name = ?2) + ?3 ORDER BY place";
}

}  // namespace board

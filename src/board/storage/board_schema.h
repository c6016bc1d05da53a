#pragma once
// The board's schema, as numbered migrations both databases run in order, and the query that
// ranks a board (standard SQL both understand). ID stands for the database's own type of an
// automatically numbered key.

#include <array>
#include <string>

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

// Every name once with its best run, ranked; the filter picks the board's runs.
inline std::string rankedRuns(const std::string& filter) {
  return "WITH best AS (SELECT name, score, id, ROW_NUMBER() OVER (PARTITION BY name ORDER BY "
         "score DESC, id ASC) AS n FROM runs WHERE " +
         filter +
         "), ranked AS (SELECT name, score, ROW_NUMBER() OVER (ORDER BY score DESC, id ASC) AS "
         "place FROM best WHERE n = 1) ";
}

}  // namespace board

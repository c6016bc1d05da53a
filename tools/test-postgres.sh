#!/usr/bin/env bash
# Runs the board's tests that run on each database on PostgreSQL too: a real server, started for
# them by tools/with-postgres.sh and stopped after.
#
#   tools/test-postgres.sh [BUILD_DIR]    a build with tests (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $# -gt 1 ]]; then
  echo "usage: $0 [BUILD_DIR]" >&2
  exit 2
fi
tests="${1:-build}/tests/board_tests"
tools/install-deps.sh board
if [[ ! -x "$tests" ]]; then
  echo "test-postgres: no $tests (build with -DTR_BUILD_TESTS=ON first)" >&2
  exit 1
fi
tools/with-postgres.sh "$tests" --gtest_filter='*/postgresql' --gtest_brief=1

#!/usr/bin/env bash
# Runs a command beside a throwaway PostgreSQL server of its own, and stops the server when the
# command ends, however it ends:
#
#   tools/with-postgres.sh COMMAND [ARGS...]
#
# The server (Debian's postgresql package: tools/install-deps.sh board) keeps its data in a new
# temporary folder and listens only on a socket in that folder (no TCP port, so it never meets
# another server), which only its own user and root can reach: it trusts whoever connects there,
# as the superuser "board". Run as root, it runs as the user "nobody". The command finds it in
# TR_POSTGRES, a connection URI without a database; add "&dbname=NAME" (the server starts with
# the database "postgres"). Exits with the command's status.
set -euo pipefail

if [[ $# -eq 0 ]]; then
  echo "usage: $0 COMMAND [ARGS...]" >&2
  exit 2
fi

bin=$(find /usr/lib/postgresql -mindepth 2 -maxdepth 2 -name bin 2>/dev/null | sort -V | tail -n 1)
if [[ -z "$bin" || ! -x "$bin/initdb" ]]; then
  echo "with-postgres: no PostgreSQL server in /usr/lib/postgresql (tools/install-deps.sh board)" >&2
  exit 1
fi

folder=$(mktemp -d /tmp/tr-postgres.XXXXXX)
as_owner=()
if [[ $(id -u) -eq 0 ]]; then
  chown nobody "$folder"
  as_owner=(runuser -u nobody --)
fi
# In the folder, which the server's user can enter whatever the caller's folder is.
server() { (cd "$folder" && "${as_owner[@]}" "$@"); }

# shellcheck disable=SC2317  # called by the trap
stop_server() {
  if [[ -f "$folder/data/postmaster.pid" ]]; then
    server "$bin/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null || true
  fi
  rm -rf "$folder"
}
trap stop_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

port=5432
if ! server "$bin/initdb" -D "$folder/data" -U board --auth=trust --no-sync -E UTF8 \
  >"$folder/initdb.log" 2>&1; then
  cat "$folder/initdb.log" >&2
  exit 1
fi
# Commits are not waited for on disk, as the SQLite board does not (WAL, synchronous=NORMAL).
if ! server "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 30 \
  -o "-k $folder -p $port -c listen_addresses='' -c synchronous_commit=off -c max_connections=200" \
  start >/dev/null; then
  cat "$folder/server.log" >&2
  exit 1
fi

status=0
TR_POSTGRES="postgresql://?host=$folder&port=$port&user=board" "$@" || status=$?
exit "$status"

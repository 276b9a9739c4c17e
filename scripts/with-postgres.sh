#!/usr/bin/env bash
# Runs a command beside a throw-away PostgreSQL cluster: initdb (from `pg_config --bindir`) into
# a temporary folder (as the `postgres` user when run as root), a random scram-sha-256 password,
# listening on 127.0.0.1 at a free port. The command finds it in SOLVANE_TEST_POSTGRES (a libpq
# connection string without the password) and PGPASSFILE (the password, a 0600 file). The
# cluster is stopped and its folder removed when the command ends, however it ends. Without
# PostgreSQL's programs the command runs without a cluster (its PostgreSQL cases skip).
#
#   scripts/with-postgres.sh ctest --test-dir build/dev
set -euo pipefail

if ! command -v pg_config >/dev/null || [ ! -x "$(pg_config --bindir)/initdb" ]; then
  echo "with-postgres: no PostgreSQL server programs; running without a cluster" >&2
  exec "$@"
fi
BIN=$(pg_config --bindir)
DIR=$(mktemp -d /tmp/solvane-pg.XXXXXX)
SECRETS=$(mktemp -d /tmp/solvane-pg-secrets.XXXXXX)   # the caller's own, 0700
AS=()
if [ "$(id -u)" -eq 0 ]; then
  chown postgres "$DIR"
  AS=(runuser -u postgres --)
fi

cleanup() {
  (cd / && "${AS[@]}" "$BIN/pg_ctl" -D "$DIR/data" -m immediate stop >/dev/null 2>&1) || true
  rm -rf "$DIR" "$SECRETS"
}
trap cleanup EXIT INT TERM

PASSWORD=$(head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n')
PORT=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
umask 077
printf '%s\n' "$PASSWORD" > "$DIR/pwfile"
[ ${#AS[@]} -eq 0 ] || chown postgres "$DIR/pwfile"
printf '127.0.0.1:%s:*:solvane:%s\n' "$PORT" "$PASSWORD" > "$SECRETS/pgpass"
umask 022

(cd / && "${AS[@]}" "$BIN/initdb" -D "$DIR/data" -U solvane --pwfile="$DIR/pwfile" \
   --auth=scram-sha-256 -E UTF8 --locale=C.UTF-8 >"$DIR/initdb.log" 2>&1) ||
  { cat "$DIR/initdb.log" >&2; exit 1; }
rm -f "$DIR/pwfile"
(cd / && "${AS[@]}" "$BIN/pg_ctl" -D "$DIR/data" -l "$DIR/server.log" -w \
   -o "-c listen_addresses=127.0.0.1 -p $PORT -k $DIR -c max_connections=200 -c fsync=off" \
   start >/dev/null) || { cat "$DIR/server.log" >&2; exit 1; }

export PGPASSFILE="$SECRETS/pgpass"
export SOLVANE_TEST_POSTGRES="host=127.0.0.1 port=$PORT user=solvane connect_timeout=5"
echo "with-postgres: a throw-away cluster on 127.0.0.1:$PORT" >&2
set +e
"$@"
rc=$?
exit $rc

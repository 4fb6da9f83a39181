#!/bin/sh
# Runs a test (the arguments) against a keyring of its own: gnome-keyring's Secret Service,
# unlocked with a throwaway password, on the private session bus that dbus-run-session made.
# The keyring files live in a temporary home that is removed afterwards.
set -eu
: "${DBUS_SESSION_BUS_ADDRESS:?run this under dbus-run-session}"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export HOME="$dir" XDG_DATA_HOME="$dir/data" XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# --unlock creates the login keyring with this password and unlocks it; the daemon goes to the
# background and leaves when the bus does.
printf 'reelvault-test-keyring' | gnome-keyring-daemon --unlock --components=secrets >/dev/null
export REELVAULT_TEST_KEYRING=1
exec "$@"

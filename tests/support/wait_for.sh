# Sourced by the test scripts that start a program and watch what it does.

# waits up to $1 tenths of a second for the command after it to succeed
wait_for() {
  local tries="$1"
  shift
  for ((i = 0; i < tries; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

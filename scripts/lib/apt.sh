# Shared by every script that installs Debian packages: apt calls that wait
# up to ten minutes for another apt or dpkg run to finish instead of failing
# at once. The caller sets $me (its name, for messages).

apt_lock_seconds=600

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# apt-get as root, waiting for dpkg's lock; English messages, so a held lock
# can be told from other failures.
apt_get() {
  as_root env LC_ALL=C DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout="$apt_lock_seconds" "$@"
}

# Refreshes the package lists. apt-get update does not wait for the lists'
# lock itself (apt 2.6 fails at once), so a held lock is retried here.
apt_update() {
  local log waited=0
  log="$(mktemp)"
  until apt_get update -qq 2>"$log"; do
    if ! grep -q 'Could not get lock' "$log" || [ "$waited" -ge "$apt_lock_seconds" ]; then
      cat "$log" >&2
      rm -f "$log"
      return 1
    fi
    [ "$waited" -eq 0 ] && echo "$me: waiting for another apt run to finish" >&2
    sleep 5
    waited=$((waited + 5))
  done
  cat "$log" >&2
  rm -f "$log"
}

# Installs the Debian packages named that are missing.
install_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  install_now "${missing[@]}"
}

# Installs the package of each command named (a package of the command's
# name) that is not on the PATH, however the others came there.
install_commands() {
  local missing=() c
  for c in "$@"; do
    command -v "$c" >/dev/null || missing+=("$c")
  done
  install_now "${missing[@]}"
}

install_now() {
  [ $# -eq 0 ] && return
  echo "$me: installing $*" >&2
  apt_update
  apt_get install -y -qq --no-install-recommends "$@" >&2
}

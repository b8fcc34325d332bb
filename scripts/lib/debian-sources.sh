# Shared by the scripts that build libraries from Debian's source packages
# (scripts/web-deps, scripts/windows-deps): fetching those sources once into
# $src, and running build steps quietly (apt calls as in apt.sh). The caller
# sets $src and $me (its name, for messages).

# shellcheck source=apt.sh
. "$(dirname "${BASH_SOURCE[0]}")/apt.sh"

has_deb_src() {
  grep -Eqs '^[[:space:]]*(deb-src[[:space:]]|Types:.*[[:space:]]deb-src([[:space:]]|$))' \
    /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources
}

# Source entries mirroring the binary ones, so the sources are those of the
# -dev packages the desktop build uses.
add_deb_src() {
  local from=/etc/apt/sources.list.d/debian.sources
  [ -f "$from" ] || { echo "$me: no deb-src entry and no $from to derive one from" >&2; exit 1; }
  sed 's/^Types:.*/Types: deb-src/' "$from" | as_root tee /etc/apt/sources.list.d/lumen-deb-src.sources >/dev/null
}

# Debian version of the source package $1 in $src (empty when not there).
source_version() {
  local dsc
  for dsc in "$src/$1"_*.dsc; do
    [ -f "$dsc" ] || continue
    sed -n 's/^Version: //p' "$dsc"
  done | sort -V | tail -1
}

# Upstream part of a Debian version: no epoch, no revision.
upstream() {
  local v=${1#*:}
  echo "${v%-*}"
}

source_dir() {
  echo "$src/$1-$(upstream "$(source_version "$1")")"
}

# Downloads and unpacks the newest version of source package $1 that the
# archive serves: a mirror may list security updates' sources it does not hold.
fetch_source() {
  local p=$1 v log="$src/$1.fetch.log"
  : >"$log"
  for v in $(apt-cache showsrc --only-source "$p" | sed -n 's/^Version: //p' | sort -Vru); do
    (cd "$src" && apt-get source -qq "$p=$v") >>"$log" 2>&1 && return
    rm -f "$src/${p}_${v#*:}.dsc"
  done
  cat "$log" >&2
  echo "$me: could not download the source of $p" >&2
  exit 1
}

# Fetches the source packages named that are not yet unpacked in $src.
fetch_sources() {
  local missing=() p v
  mkdir -p "$src"
  for p in "$@"; do
    v=$(source_version "$p")
    [ -n "$v" ] && [ -d "$(source_dir "$p")" ] || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  has_deb_src || add_deb_src
  apt_update
  for p in "${missing[@]}"; do fetch_source "$p"; done
}

# Runs a command with its output in log $1, shown only when it fails.
run() {
  local log=$1
  shift
  if ! "$@" >>"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "$me: failed: $* (full log: $log)" >&2
    exit 1
  fi
}

# True when the stamp file $1 names every source package that follows.
all_built() {
  local stamp=$1 p
  shift
  for p in "$@"; do
    grep -qs "^$p " "$stamp" || return 1
  done
}

# Shared by the packaging tests. Sourced, not run.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A missing tool: on CI (CI=true) that is a broken machine and fails the
# test; elsewhere the test is skipped (ctest SKIP_RETURN_CODE 77).
need() {
    local tool=$1 package=$2
    command -v "$tool" >/dev/null 2>&1 && return 0
    if [ "${CI:-}" = true ]; then
        fail "$tool is missing: install the Debian package $package"
    fi
    echo "SKIP: $tool is missing (Debian package $package)"
    exit 77
}

# The one package the build made.
deb_of() {
    local out=$1 debs
    debs=("$out"/tanapiko_*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one tanapiko_*.deb in $out, found: ${debs[*]}"
    echo "${debs[0]}"
}

# The package names of a Depends line, versions and alternatives left out.
depends_names() {
    tr ',|' '\n\n' <<<"$1" | sed -e 's/(.*)//' -e 's/:any//' -e 's/[[:space:]]//g' | grep -v '^$' | sort -u
}

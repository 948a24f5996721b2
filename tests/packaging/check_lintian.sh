#!/usr/bin/env bash
# Lintian on the package: no error at all, and no warning but those below.
#   initial-upload-closes-no-bugs: the changelog closes no Debian bug
#     because the package is not uploaded to Debian (there is no
#     "intent to package" bug to close).
# Usage: check_lintian.sh OUT
. "$(dirname "$0")/lib.sh"
out=$1
need lintian lintian
deb=$(deb_of "$out")
allowed_warnings=(initial-upload-closes-no-bugs)

# Our own settings only: no ~/.lintianrc, the default profile.
status=0
report=$(lintian --no-cfg --fail-on none "$deb" 2>&1) || status=$?
report=$(grep -v 'running with root privileges is not recommended' <<<"$report" || true)
echo "$report"
[ $status -eq 0 ] || fail "lintian itself failed ($status)"
bad=0
while read -r level package tag rest; do
    case $level in
        E:) echo "error: $tag $rest"; bad=1 ;;
        W:) if ! printf '%s\n' "${allowed_warnings[@]}" | grep -qx "$tag"; then
                echo "warning not allowed: $tag $rest"
                bad=1
            fi ;;
    esac
done <<<"$report"
[ $bad -eq 0 ] || fail "lintian"
echo "lintian: fine"

#!/usr/bin/env bash
# Checks that no room of src/ includes a room above it. The floors, from the top:
#   front ends: moravil, cli, shell, python, server  (each may use the floors below, not each
#               other, except that main (moravil) joins cli and shell)
#   context, then pipeline, then output, then tagger.
# Prints every include that runs up (FILE: "ROOM/...") and exits 1 when there is any.
set -uo pipefail
cd "$(dirname "$0")/../src" || exit 2
# The rooms each room may include, besides itself.
declare -A allowed=(
    [tagger]=""
    [output]="tagger"
    [pipeline]="output tagger"
    [context]="output tagger"
    [cli]="context pipeline output tagger"
    [shell]="tagger"
    [python]="context pipeline output tagger"
    [server]="context pipeline output tagger"
    [moravil]="cli shell"
    [plinden]=""
)
status=0
for room in */; do
    room=${room%/}
    if [ -z "${allowed[$room]+set}" ]; then
        echo "src/$room: a room this check does not know"
        status=1
        continue
    fi
    while IFS= read -r line; do
        file=${line%%:*}
        included=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<< "${line#*:}")
        [ "$included" = "$room" ] && continue
        case " ${allowed[$room]} " in
            *" $included "*) ;;
            *)
                echo "src/$file: ${line#*:}"
                status=1
                ;;
        esac
    done < <(grep -rE '^#include "[a-z_]+/' "$room" --include='*.cpp' --include='*.hpp' --include='*.in')
done
exit $status

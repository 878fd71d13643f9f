#!/usr/bin/env bash
# Checks every tracked C++ file against .clang-format; with --fix, formats them in place.
# Generated files (marked "Do not edit by hand" near the top) keep their writer's layout.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=check
if [ "${1:-}" = "--fix" ]; then mode=fix; fi
files=()
while IFS= read -r f; do
    if head -n 3 "$f" | grep -q "Do not edit by hand"; then continue; fi
    files+=("$f")
done < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
if [ "$mode" = fix ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
bad=()
for f in "${files[@]}"; do
    clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -ne 0 ]; then
    echo "format-check: ${#bad[@]} file(s) differ from .clang-format (run scripts/format-check.sh --fix):"
    printf '  %s\n' "${bad[@]}"
    exit 1
fi
echo "format-check: ${#files[@]} files match .clang-format"

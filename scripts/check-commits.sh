#!/usr/bin/env bash
# Checks the commits a branch would land (those after the base, main unless given): each subject
# at most 72 characters, a body that says why, and no merge commits (a branch is brought up to date
# by rebasing it). Names each commit that is not so. Run it before landing.
set -euo pipefail
cd "$(dirname "$0")/.."

base="${1:-main}"
if ! git rev-parse --verify --quiet "${base}^{commit}" >/dev/null; then
  echo "check-commits: the base '${base}' is not a commit of this repository" >&2
  exit 2
fi

bad=0
while IFS= read -r commit; do
  subject="$(git log -1 --format=%s "$commit")"
  body="$(git log -1 --format=%b "$commit" | grep -v '^[[:space:]]*$' || true)"
  parents="$(git log -1 --format=%p "$commit" | wc -w)"
  short="$(git rev-parse --short "$commit")"
  if [ "$parents" -gt 1 ]; then
    echo "check-commits: $short is a merge; rebase the branch on $base instead"
    bad=1
  fi
  if [ "${#subject}" -gt 72 ]; then
    echo "check-commits: $short has a subject of ${#subject} characters (at most 72): $subject"
    bad=1
  fi
  if [ -z "$body" ] && [ "$parents" -le 1 ]; then
    echo "check-commits: $short has no body saying why: $subject"
    bad=1
  fi
done < <(git rev-list --reverse "${base}..HEAD")

if [ "$bad" -ne 0 ]; then exit 1; fi
echo "check-commits: the commits since ${base} keep the habits"

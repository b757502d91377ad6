#!/usr/bin/env bash
# The integral against the machine's limit (IntegralLimitBench.cpp) on one core, two,
# four, eight and every core the process may use, each under taskset: "of_limit" is the
# share of the limit the run reaches.
#   bench/limit.sh BUILD-DIR
set -euo pipefail
bench=${1:?usage: limit.sh BUILD-DIR}/bench/integral_limit_bench
allowed=$(sed -n 's/^Cpus_allowed_list:\s*//p' /proc/self/status)
cpus=()
IFS=, read -ra ranges <<<"$allowed"
for r in "${ranges[@]}"; do
  for c in $(seq "${r%-*}" "${r#*-}"); do cpus+=("$c"); done
done
sets=()
for n in 1 2 4 8; do
  [ "${#cpus[@]}" -gt "$n" ] || break
  sets+=("$(IFS=,; echo "${cpus[*]:0:$n}")")
done
sets+=("$allowed")
for set in "${sets[@]}"; do
  echo "taskset -c $set"
  taskset -c "$set" "$bench" --benchmark_counters_tabular=true
done

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# Times the program's start to its first painted main window against a bare Qt dialog
# program built the same way. Usage: tools/measure_startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build="${1:-build}"
runs="${2:-40}"
probe="$build/tools/valtoria_startup_probe"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
python3 - "$probe" "$runs" <<'PY'
import statistics, subprocess, sys, time
probe, runs = sys.argv[1], int(sys.argv[2])
def run(mode):
    t = time.perf_counter()
    subprocess.run([probe, mode], check=True, stderr=subprocess.DEVNULL)
    return (time.perf_counter() - t) * 1000
for mode in ("bare", "valtoria"):
    run(mode)  # warm the file cache
times = {"bare": [], "valtoria": []}
for _ in range(runs):  # interleaved, so both see the same machine load
    for mode in times:
        times[mode].append(run(mode))
med = {m: statistics.median(v) for m, v in times.items()}
for m, v in times.items():
    print(f"{m:9s} median {med[m]:7.1f} ms  min {min(v):7.1f} ms  over {runs} runs")
print(f"ratio valtoria/bare (medians): {med['valtoria'] / med['bare']:.2f}")
PY

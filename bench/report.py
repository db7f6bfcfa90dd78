#!/usr/bin/python3
"""Prints the benchmark table from Google Benchmark's JSON and the JSON of
startup.py, paste_memory, painted.py, table.py, first_frame.py, long_paste.py and
sweep.py."""
import json
import statistics
import sys


def spread(values):
    return statistics.median(values), min(values), max(values)


def row(name, values, unit):
    median, low, high = spread(values)
    return f"{name:<46} {median:>12.3f} {low:>12.3f} {high:>12.3f}  {unit}"


def main():
    keystrokes = json.load(open(sys.argv[1]))
    startup = json.load(open(sys.argv[2]))
    paste = json.load(open(sys.argv[3]))
    painted = json.load(open(sys.argv[4]))
    table = json.load(open(sys.argv[5]))
    first_frame = json.load(open(sys.argv[6]))
    long_paste = json.load(open(sys.argv[7]))
    sweeps = json.load(open(sys.argv[8]))
    times = {}
    for run in keystrokes["benchmarks"]:
        if run.get("run_type") == "iteration":
            scale = 1 if run.get("time_unit") == "ms" else 1000
            times.setdefault(run["name"].split("/")[0], []).append(run["real_time"] / scale)
    print(f"{'measure':<46} {'median':>12} {'min':>12} {'max':>12}")
    print(row("(a) calculation core, one recalculation", times["CalculationCore"], "us"))
    print(row("(b) four result-box writes, not yet shown", times["ResultBoxWrites"], "us"))
    print(row("(c) one keystroke in the area box, unpainted", times["Keystroke"], "us"))
    print(row("(e) response sweep, 10 000 frequencies", times["ResponseSweep"], "ms"))
    print(row("(e) the same sweep written as CSV", times["ResponseSweepCsv"], "ms"))
    for sweep in ("bar", "bar_floor", "bar_lean_floor", "beam", "beam_floor"):
        name = sweep.replace("_", " ")
        print(row(f"(f) {name} sweep, 10 000 frequencies", sweeps[sweep]["ms"], "ms"))
        print(row(f"(f) {name} sweep, callgrind", [sweeps[sweep]["instructions"] / 1e6],
                  "M instr"))
    for kind in ("floor", "quenlix", "response", "response_floor", "response_beam",
                 "response_beam_floor"):
        print(row(f"(d) painted keystroke, {kind.replace('_', ' ')}", painted[kind]["us_per_key"], "us"))
        instructions = painted[kind]["instructions_per_key"] / 1e6
        print(row(f"(d) painted keystroke, {kind.replace('_', ' ')}, callgrind", [instructions], "M instr"))
    core = statistics.median(times["CalculationCore"])
    for kind in ("bare", "quenlix"):
        runs = startup[kind]
        print(row(f"start-up to mapped window, {kind}", [r["mapped_ms"] for r in runs], "ms"))
        print(row(f"peak resident memory, {kind}", [r["peak_kib"] / 1024 for r in runs], "MiB"))
        print(row(f"CPU ticks while idle 1 s, {kind}", [r["idle_ticks"] for r in runs], "ticks"))
        print(row(f"wake-ups while idle 1 s, {kind}", [r["idle_wakeups"] for r in runs], ""))
    median = lambda kind, key: statistics.median(r[key] for r in startup[kind])
    print()
    ratio = painted["quenlix"]["instructions_per_key"] / painted["floor"]["instructions_per_key"]
    print(f"painted keystroke / floor, instructions {ratio:.3f}   goal <= 0.60")
    time_ratio = (statistics.median(painted["quenlix"]["us_per_key"]) /
                  statistics.median(painted["floor"]["us_per_key"]))
    print(f"painted keystroke / floor, time        {time_ratio:.3f}")
    response = (painted["response"]["instructions_per_key"] /
                painted["quenlix"]["instructions_per_key"])
    print(f"keystroke with the response open / closed, instructions {response:.3f}")
    response_floor = (painted["response"]["instructions_per_key"] /
                      painted["response_floor"]["instructions_per_key"])
    print(f"keystroke with the response window open / floor, instructions "
          f"{response_floor:.3f}   goal <= 1.25")
    beam_floor = (painted["response_beam"]["instructions_per_key"] /
                  painted["response_beam_floor"]["instructions_per_key"])
    print(f"keystroke with the response window on a beam / floor, instructions "
          f"{beam_floor:.3f}   goal <= 1.25")
    for member in ("bar", "beam"):
        calc, floor = sweeps[member], sweeps[f"{member}_floor"]
        print(f"{member} sweep / floor, instructions {calc['instructions'] / floor['instructions']:.3f}"
              f"   goal <= 1.2 (time {statistics.median(calc['ms']) / statistics.median(floor['ms']):.3f})")
    lean = sweeps["bar"]["instructions"] / sweeps["bar_lean_floor"]["instructions"]
    print(f"bar sweep / floor by hand (one sin, cos and exp), instructions {lean:.3f}")
    print(f"response sweep of 10 000 frequencies   "
          f"{statistics.median(times['ResponseSweep']):.3f} ms   goal <= 1 ms")
    print(f"start-up time ratio quenlix / bare     "
          f"{median('quenlix', 'mapped_ms') / median('bare', 'mapped_ms'):.3f}   goal <= 1.10")
    print(f"peak memory ratio quenlix / bare       "
          f"{median('quenlix', 'peak_kib') / median('bare', 'peak_kib'):.3f}   goal <= 1.10")
    print(f"calculation core                       {core:.3f} us   goal < 1 us")
    frames = {kind: first_frame[kind]["median"] for kind in first_frame}
    print(f"instructions to the first frame, M     bare {frames['bare'] / 1e6:.2f}, content "
          f"{frames['content'] / 1e6:.2f}, quenlix {frames['quenlix'] / 1e6:.2f}")
    print(f"first frame / content floor            {frames['quenlix'] / frames['content']:.3f}"
          f"   goal <= 1.05 (/ empty floor {frames['quenlix'] / frames['bare']:.3f})")
    for way in ("ours", "qt"):
        print(f"a paste of 32 767 / 1 000 000, {way:<4}    "
              f"{long_paste[f'{way}_32767'] / 1e6:.1f} / "
              f"{long_paste[f'{way}_1000000'] / 1e6:.1f} M instructions")
    growth = (paste["rss_after_kib"] - paste["rss_before_kib"]) / 1024
    print(f"memory growth, 40 pastes of 30 000     {growth:.3f} MiB   goal < 2 MiB")
    print(f"quenlix-calc table, rows per second     {table['quenlix_rows_per_sec']:.0f} "
          f"(floor {table['floor_rows_per_sec']:.0f}, {table['rows']} rows)")
    print(f"quenlix-calc table / fair floor, time  {table['ratio']:.3f}   goal <= 1.3"
          f"{'' if table['same_bytes'] else '   (THE OUTPUTS DIFFER)'}")
    print(f"quenlix-calc table / fair floor, instr {table['instruction_ratio']:.3f}   "
          f"({table['quenlix_instructions_per_row']:.0f} and "
          f"{table['floor_instructions_per_row']:.0f} a row)")
    print(f"quenlix-calc peak memory, 1 000 rows   {table['peak_kib_1000_rows'] / 1024:.2f} MiB, "
          f"1 000 000 rows {table['peak_kib_1000000_rows'] / 1024:.2f} MiB "
          f"(/bin/true {table['peak_kib_true'] / 1024:.2f} MiB)")
    exits = {r["exit"] for kind in startup for r in startup[kind]}
    if exits != {0}:
        print(f"some runs did not exit with 0 after Escape: {sorted(exits)}")
        return 1
    return 0


sys.exit(main())

#!/usr/bin/python3
"""quenlix-calc under input a script can throw at it: tables that cannot be read, or
break off (a terminal closed, a connection reset), a byte order mark, lines of any
length under a memory limit, NUL, C0 and C1 control bytes in fields, options,
headers and paths, options given twice; and --value and --list-materials as a script
uses them.
  hostile_test.py QUENLIX_CALC"""
import fcntl
import json
import os
import pathlib
import pty
import resource
import socket
import subprocess
import sys
import struct
import tempfile
import termios
import time

CALC = sys.argv[1]
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "lib"))
from checks import fail, finish  # noqa: E402


def run(*args, stdin=None, data=None, limit_kib=None):
    def limit():
        if limit_kib:
            resource.setrlimit(resource.RLIMIT_AS, (limit_kib * 1024, limit_kib * 1024))
    return subprocess.run([CALC, *args], input=data, stdin=stdin, capture_output=True,
                          timeout=120, preexec_fn=limit)


def expect(what, out, code, said=None, wrote=None):
    err = out.stderr.decode("utf-8", "replace")
    if out.returncode != code:
        fail(f"{what}: exit {out.returncode}, said {err!r}")
    if said is not None and err != said:
        fail(f"{what}: said {err!r}, not {said!r}")
    if wrote is not None and out.stdout != wrote:
        fail(f"{what}: wrote {out.stdout[:200]!r}")
    if any(b < 0x20 and b != 0x0a for b in out.stderr) or err.count("\n") > max(1, code == 1):
        fail(f"{what}: a raw control byte or more than one line on standard error: {err!r}")
    try:
        if any(0x80 <= ord(c) <= 0x9f for c in out.stderr.decode("utf-8")):
            fail(f"{what}: a C1 control on standard error: {err!r}")
    except UnicodeDecodeError:
        fail(f"{what}: a byte that is not UTF-8 on standard error: {out.stderr!r}")


work = tempfile.mkdtemp()

# Inputs that cannot be read at all: one line naming the input and the reason, exit 2,
# nothing on standard output.
expect("a directory", run("--table", work), 2,
       f"quenlix-calc: cannot read '{work}': Is a directory\n", b"")
expect("/proc/self/mem", run("--table", "/proc/self/mem"), 2,
       "quenlix-calc: cannot read '/proc/self/mem': Input/output error\n", b"")
closed = subprocess.run(f'exec 0<&-; exec "{CALC}" --table -', shell=True,
                        capture_output=True, timeout=30)
expect("a closed standard input", closed, 2,
       "quenlix-calc: cannot read 'standard input': Bad file descriptor\n", b"")

# A table that breaks off: the rows before are written, the reason is said, exit 4.
# A terminal whose other end is closed is such an input: once the program has read
# what was typed (the terminal holds nothing more for it), the other end is closed.
master, slave = pty.openpty()
os.write(master, b"material,area\nSteel,1\nCopper,2\n")
child = subprocess.Popen([CALC, "--table", "-"], stdin=slave, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE)
def waiting():
    return struct.unpack("i", fcntl.ioctl(slave, termios.FIONREAD, b"\0" * 4))[0]


# The terminal hands on what was typed a moment later: wait until it holds it (or the
# program took it already), then until the program has read it all.
for done, seconds in ((lambda: waiting() > 0, 2), (lambda: waiting() == 0, 10)):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and not done():
        time.sleep(0.01)
os.close(slave)
os.close(master)
stdout, stderr = child.communicate(timeout=30)
rows = stdout.decode().splitlines()
if child.returncode != 4 or [r.split(",")[0] for r in rows[1:]] != ["Steel", "Copper"]:
    fail(f"a table that breaks off: exit {child.returncode}, wrote {rows}, said {stderr!r}")
if not stderr.decode().startswith("quenlix-calc: line ") or \
        "cannot read 'standard input' further: Input/output error; the rows before are written" \
        not in stderr.decode():
    fail(f"a table that breaks off said {stderr!r}")

# A peer that resets the connection after the rows it sent: the program reads them,
# then the read fails, and the reason said is the system's. The reset is made before
# the program starts (SO_LINGER 0), so no timing enters.
listener = socket.create_server(("127.0.0.1", 0))
listener.settimeout(30)
client = socket.create_connection(listener.getsockname(), timeout=30)
peer, _ = listener.accept()
peer.sendall(b"material,area\nSteel,1\nCopper,2\n")
peer.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
peer.close()
out = run("--table", "-", stdin=client)
client.close()
listener.close()
expect("a connection reset", out, 4,
       "quenlix-calc: line 3: cannot read 'standard input' further: Connection reset by "
       "peer; the rows before are written\n")
if [r.split(b",")[0] for r in out.stdout.splitlines()] != [b"material", b"Steel", b"Copper"]:
    fail(f"a connection reset wrote {out.stdout!r}")

# A spreadsheet's "CSV UTF-8": the byte order mark is skipped.
out = run("--table", "-", data=b"\xef\xbb\xbfmaterial,area\nSteel,1\n")
expect("a byte order mark", out, 0, "")
if not out.stdout.startswith(b"material,area,"):
    fail(f"a byte order mark wrote {out.stdout[:80]!r}")

# A line of 200 MB of commas, and one of 50 MB of letters, under a limit of 200 MB of
# memory: each a bad row, the others written, exit 1, no abort. AddressSanitizer maps
# terabytes of shadow memory at start, so a sanitized build runs without the limit.
SANITIZED = os.environ.get("QUENLIX_SANITIZED") == "1"
for what, line in (("commas", b"," * 200_000_000), ("letters", b"x" * 50_000_000)):
    data = b"material,area\nSteel,1\n" + line + b"\nCopper,2\n"
    out = run("--table", "-", data=data, limit_kib=None if SANITIZED else 200_000)
    expect(f"a long line of {what}", out, 1)
    written = [r.split(b",")[0] for r in out.stdout.splitlines()[1:]]
    if written != [b"Steel", b"Copper"]:
        fail(f"a long line of {what}: wrote {written}")
    if b"line 3: " not in out.stderr:
        fail(f"a long line of {what} said {out.stderr[:200]!r}")
del data, line

# Memory stays small for a long line, and fields past the header's are not kept.
# AddressSanitizer holds freed blocks in quarantine, so only a plain build is weighed.
code = ("import resource, subprocess, sys; subprocess.run(sys.argv[1:], stdin=sys.stdin, "
        "stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL); "
        "print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)")
for what, line in (("commas", b"," * 20_000_000), ("letters", b"y" * 20_000_000)):
    peak = subprocess.run([sys.executable, "-c", code, CALC, "--table", "-"],
                          input=b"material,area\n" + line + b"\n", capture_output=True,
                          timeout=120)
    if not SANITIZED and int(peak.stdout) > 16 * 1024:
        fail(f"a 20 MB line of {what} took {int(peak.stdout)} KiB")

# A NUL in a field: the whole message, the NUL escaped.
out = run("--table", "-", data=b"material,area\nSte\x00el,1\n")
expect("a NUL in a field", out, 1,
       "quenlix-calc: line 2: material 'Ste\\0el' is none of Aluminum, Copper, G10, "
       "Graphite Epoxy, Magnesium, Steel, Titanium, Other\n")

# Control bytes in an option's value, a header, a path: escaped, one line each.
expect("a newline in an option", run("--material", "Ste\nel"), 2,
       "quenlix-calc: --material 'Ste\\nel' is none of Aluminum, Copper, G10, "
       "Graphite Epoxy, Magnesium, Steel, Titanium, Other\n")
expect("an escape in an option", run("--area", "1\x1b[2J"), 2,
       "quenlix-calc: --area '1\\x1b[2J' is not a decimal number\n")
out = run("--table", "-", data=b"material,we\x1bight\nSteel,1\n")
expect("an escape in a header", out, 2,
       "quenlix-calc: line 1: unknown column 'we\\x1bight' (the columns are material, "
       "modulus, modulus_unit, density, density_unit, area, area_unit)\n", b"")
path = os.path.join(work, "no\nsuch\x07file")
expect("control bytes in a path", run("--table", path), 2,
       f"quenlix-calc: cannot read '{work}/no\\nsuch\\x07file': No such file or directory\n")
# C1 controls: as UTF-8 (U+009B, a terminal's CSI) and as a raw byte, which is not
# UTF-8; each escaped in its own form.
expect("a C1 control in an option", run("--area", "1\u009b2J"), 2,
       "quenlix-calc: --area '1\\u009b2J' is not a decimal number\n")
expect("a raw C1 byte in an option", run(b"--area", b"1\x9b2J"), 2,
       "quenlix-calc: --area '1\\x9b2J' is not a decimal number\n")
for field, shown in ((b"Ste\xc2\x9bel", "Ste\\u009bel"), (b"Ste\x9bel", "Ste\\x9bel")):
    expect(f"a C1 control in a field: {field!r}",
           run("--table", "-", data=b"material,area\n" + field + b",1\n"), 1,
           f"quenlix-calc: line 2: material '{shown}' is none of Aluminum, Copper, G10, "
           "Graphite Epoxy, Magnesium, Steel, Titanium, Other\n")
expect("a C1 control in a path", run("--table", os.path.join(work.encode(), b"a\xc2\x85b")),
       2, f"quenlix-calc: cannot read '{work}/a\\u0085b': No such file or directory\n")
long_path = os.path.join(work, "x" * 200)
out = run("--table", long_path)
if b"..." not in out.stderr or len(out.stderr) > 200:
    fail(f"a long path is not cut: {out.stderr!r}")

# Every option once.
for args in (["--format", "text", "--format", "json"], ["--table", "-", "--table", "-"],
             ["--list-materials", "--list-materials"],
             ["--material", "Steel", "--value", "edge_n_sec_m", "--value", "speed_m_sec"]):
    name = args[0] if args[0] != "--material" else "--value"
    expect(" ".join(args), run(*args), 2, f"quenlix-calc: {name} is given twice\n", b"")

# A tab in a field is trimmed away, and the JSON written is valid, the tab escaped.
out = run("--table", "-", "--format", "json", data=b"material,area\n\"Steel\t\",1\n")
expect("a tab in a field", out, 0, "")
rows = json.loads(out.stdout)
if rows[0]["material"] != "Steel\t" or rows[0]["edge_lbf_sec_in"] is None:
    fail(f"a tab in a field: {rows}")

# --value prints the CSV's number and nothing else; --list-materials parses.
csv = run("--material", "Steel", "--area", "2", "--area-unit", "cm^2", "--format", "csv")
header, values = csv.stdout.decode().splitlines()
want = dict(zip(header.split(","), values.split(",")))["edge_n_sec_m"]
value = run("--material", "Steel", "--area", "2", "--area-unit", "cm^2", "--value",
            "edge_n_sec_m")
expect("--value", value, 0, "", f"{want}\n".encode())
expect("--value without an area", run("--material", "Steel", "--value", "edge_n_sec_m"), 2,
       "quenlix-calc: --value 'edge_n_sec_m' is blank for this bar, as the window leaves it\n",
       b"")
out = run("--material", "Steel", "--value", "weight")
if out.returncode != 2 or b"is none of speed_in_sec" not in out.stderr:
    fail(f"an unknown --value: {out.stderr!r}")
materials = json.loads(run("--list-materials", "--format", "json").stdout)
steel = [m for m in materials if m["material"] == "Steel"][0]
if len(materials) != 7 or steel != {"material": "Steel", "modulus_psi": 3e7,
                                     "modulus_pa": 2.067e11, "density_lbm_in3": 0.285,
                                     "density_kg_m3": 7887}:
    fail(f"--list-materials: {materials}")
listed = run("--list-materials", "--format", "csv").stdout.decode().splitlines()
if listed[0] != "material,modulus_psi,modulus_pa,density_lbm_in3,density_kg_m3" or \
        listed[6] != "Steel,3e+07,2.067e+11,0.285,7887":
    fail(f"--list-materials as CSV: {listed}")

finish("quenlix-calc: every hostile input said so in one line, memory stayed small")

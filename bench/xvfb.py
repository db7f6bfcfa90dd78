"""An Xvfb of the benchmarks' own, for as long as a `with` block runs."""
import contextlib
import subprocess
import tempfile
import time


@contextlib.contextmanager
def xvfb_display(size="1280x1024"):
    """Starts an Xvfb on a free display number and yields its DISPLAY (":N")."""
    with tempfile.TemporaryFile("w+") as displayfd:
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(displayfd.fileno()), "-screen", "0",
                                 f"{size}x24", "-nolisten", "tcp"],
                                pass_fds=[displayfd.fileno()], stderr=subprocess.DEVNULL)
        try:
            yield ":" + _display_number(displayfd, xvfb)
        finally:
            xvfb.terminate()
            xvfb.wait()


# Xvfb writes the number it took once it accepts clients; 10 s at most.
def _display_number(displayfd, xvfb):
    for _ in range(200):
        displayfd.seek(0)
        number = displayfd.read().strip()
        if number:
            return number
        if xvfb.poll() is not None:
            break
        time.sleep(0.05)
    raise SystemExit("Xvfb did not start")

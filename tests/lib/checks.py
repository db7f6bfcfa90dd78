"""What every Python test of ours shares: a failure is printed as it is found and
counted, and the run ends with one line saying what held, or with exit status 1.
A test imports it from tests/lib beside its own folder:
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "lib"))
    from checks import fail, finish"""
import sys

failures = []


def fail(what):
    failures.append(what)
    print("FAIL:", what, flush=True)


def finish(what_held):
    """Ends the run: exit 0 with `what_held` printed when nothing failed."""
    if not failures:
        print(what_held)
    sys.exit(1 if failures else 0)

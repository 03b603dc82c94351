"""Runs a simulator script for the walk checks and hands back its answers."""
import json
import subprocess


def answers(sim, script):
    """The JSON answers of `sim` to `script`, or None (after printing what it
    said) when it did not end with status 0."""
    run = subprocess.run([sim, script], capture_output=True, text=True, timeout=120)
    if run.returncode != 0:
        print(run.stdout, run.stderr)
        return None
    return [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]


def report(failures):
    """Prints each failure; the exit status of a check."""
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0

#!/usr/bin/env python3
"""Checks that programs or libraries hold, or do not hold, code of the headless
platform (anything in the `headless::` namespace), by their symbol tables."""
import argparse
import subprocess
import sys


def headless_symbols(binary):
    listing = subprocess.run(["nm", "-C", "--defined-only", binary], check=True, capture_output=True, text=True)
    return [line for line in listing.stdout.splitlines() if " headless::" in line]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--without", action="append", default=[], help="must hold no headless code")
    parser.add_argument("--with", dest="holding", action="append", default=[], help="must hold some")
    args = parser.parse_args()
    failed = False
    for binary in args.without:
        found = headless_symbols(binary)
        if found:
            failed = True
            print(f"{binary} holds headless code, for instance:\n  " + "\n  ".join(found[:5]))
    for binary in args.holding:
        if not headless_symbols(binary):
            failed = True
            print(f"{binary} shows no headless code: the check cannot see it")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Runs the same simulator scripts with the same seed in the desktop simulator
and in the WebAssembly one under node, and fails unless both print the same."""
import argparse
import subprocess
import sys


def run(command: list[str]) -> str:
    done = subprocess.run(command, capture_output=True, text=True, timeout=300)
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)} failed ({done.returncode}):\n{done.stderr}")
    return done.stdout


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--native", required=True, help="the desktop whiskerbay-sim")
    parser.add_argument("--wasm", required=True, help="the WebAssembly whiskerbay-sim.js")
    parser.add_argument("--node", default="node")
    parser.add_argument("--seed", default="7")
    parser.add_argument("scripts", nargs="+")
    args = parser.parse_args()
    for script in args.scripts:
        native = run([args.native, "--seed", args.seed, script])
        wasm = run([args.node, "--no-experimental-fetch", args.wasm, "--seed", args.seed, script])
        if not native.strip():
            sys.exit(f"{script}: the simulator printed nothing")
        if native != wasm:
            for n, (a, b) in enumerate(zip(native.splitlines(), wasm.splitlines()), 1):
                if a != b:
                    sys.exit(f"{script}: dumps differ first at line {n}:\n  desktop: {a[:300]}\n  wasm:    {b[:300]}")
            sys.exit(f"{script}: one run printed more lines than the other")
        print(f"{script}: {len(native.splitlines())} identical lines")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""english_texts_check.py KELVARO_SCRIPT SCENARIO...: every scenario's lines
replayed with --lang en show no Chinese character in any message, dump or
control line, but for texts the scenario itself typed and the designed names
of ships, tanks and pipes that the forms' boxes hold."""
import json
import re
import subprocess
import sys

CHINESE = re.compile(r"[\u3000-\u303f\u3400-\u4dbf\u4e00-\u9fff\uff00-\uffef]")
# The designed name in the pipe-expansion form's box "船名+管子名称".
DESIGNED_NAMES = {"1100TUE-9排气管"}


def typed_texts(lines):
    """Texts a scenario puts in itself: set, type, clipboard."""
    typed = set()
    for line in lines:
        try:
            verb = json.loads(line)
        except ValueError:
            continue
        if isinstance(verb, list) and len(verb) >= 2 and verb[0] in ("set", "type", "clipboard"):
            typed.add(str(verb[-1]))
    return typed


def shown(answer):
    for key in ("text", "message", "title", "tooltip"):
        if isinstance(answer.get(key), str):
            yield key, answer[key]
    for item in answer.get("items", []):
        yield "item", item


def main():
    script, scenarios = sys.argv[1], sys.argv[2:]
    faults = []
    for path in scenarios:
        with open(path, encoding="utf-8") as f:
            lines = [l for l in f.read().splitlines() if l.startswith("[")]
        typed = typed_texts(lines)
        run = subprocess.run([script, "--lang", "en"], input="\n".join(lines) + "\n",
                             capture_output=True, text=True, encoding="utf-8", timeout=600)
        for out in run.stdout.splitlines():
            answer = json.loads(out)
            for key, text in shown(answer):
                if not CHINESE.search(text) or text in DESIGNED_NAMES:
                    continue
                if any(text and (text in t or t in text) for t in typed if CHINESE.search(t)):
                    continue
                faults.append(f"{path}: {answer.get('control', key)}: {text!r}")
    for fault in faults:
        print(fault)
    print(f"{len(scenarios)} scenarios in English, {len(faults)} Chinese texts shown")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

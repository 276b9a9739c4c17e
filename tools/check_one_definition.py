#!/usr/bin/env python3
"""Fails when one class name is defined twice in the same namespace across the sources.

Two definitions of one name in one program break the one-definition rule: the linker keeps one
copy of each inline function, vtable and engine::Service<T> slot, so a caller built against one
definition may run the other's code on a differently laid-out object. Compilers do not see it
(each file sees one definition), so this check reads the sources.

Usage: check_one_definition.py SRC_DIR [SRC_DIR ...]
Only definitions written at the start of a line are read (the project's format: namespace members
are not indented); anonymous namespaces and template specialisations are skipped.
"""
import re
import sys
from pathlib import Path

NAMESPACE_OPEN = re.compile(r"^\s*(?:inline\s+)?namespace\s*([A-Za-z_][\w:]*)?\s*\{")
DEFINITION = re.compile(r"^(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)\b(.*)$")
# String and character literals and comments, so that braces inside them are not counted.
NOISE = re.compile(r'"(?:\\.|[^"\\])*"|' + r"'(?:\\.|[^'\\])*'|//.*$")


def definitions(path):
    text = path.read_text(encoding="utf-8", errors="replace")
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    depth = 0
    stack = []  # (name, brace depth inside it); "" = anonymous
    for number, line in enumerate(text.splitlines(), 1):
        if line.lstrip().startswith("#"):
            continue
        code = NOISE.sub("", line)
        opened = NAMESPACE_OPEN.match(code)
        found = DEFINITION.match(code) if not opened else None
        if found and "" not in (name for name, _ in stack):
            rest = found.group(2).strip()
            # declarations, specialisations and out-of-class members (`class A::B {`) are skipped
            declaration = rest.endswith(";") and "{" not in rest
            if not (declaration or rest.startswith("<") or rest.startswith("::")):
                yield "::".join(name for name, _ in stack), found.group(1), number
        for char in code:
            if char == "{":
                depth += 1
                if opened:
                    stack.append((opened.group(1) or "", depth))
                    opened = None
            elif char == "}":
                if stack and stack[-1][1] == depth:
                    stack.pop()
                depth -= 1


def main(argv):
    if not argv:
        print(__doc__.strip().splitlines()[-3], file=sys.stderr)
        return 2
    seen = {}
    for root in argv:
        for path in sorted(Path(root).rglob("*")):
            if path.suffix not in (".h", ".hpp", ".cpp"):
                continue
            for namespace, name, number in definitions(path):
                seen.setdefault((namespace, name), []).append(f"{path}:{number}")
    faults = {key: where for key, where in seen.items() if len(where) > 1}
    for (namespace, name), where in sorted(faults.items()):
        print(f"{namespace or '(global)'}::{name} is defined {len(where)} times: " + ", ".join(where))
    if faults:
        return 1
    print(f"one definition per class: {len(seen)} classes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

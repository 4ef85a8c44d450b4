#!/usr/bin/env python3
"""Fails when a folder of src/ui includes one that stands above it in the order that docs/architecture.md gives.

The order is the table under "The interface's folders", lowest first. Every folder of src/ui must be in it."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
doc = (root / "docs/architecture.md").read_text()
section = doc.split("### The interface's folders", 1)[1].split("\n#", 1)[0]
order = re.findall(r"^\| `([a-z_]+)/` \|", section, re.MULTILINE)
place = {folder: i for i, folder in enumerate(order)}

ui = root / "src/ui"
faults = []
for folder in sorted(p.name for p in ui.iterdir() if p.is_dir()):
    if folder not in place:
        faults.append(f"src/ui/{folder}/ has no place in the order of docs/architecture.md")
for source in sorted(ui.rglob("*")):
    if source.suffix not in (".h", ".cpp"):
        continue
    folder = source.relative_to(ui).parts[0]
    for number, line in enumerate(source.read_text().splitlines(), 1):
        included = re.match(r'\s*#\s*include\s+"ui/([a-z_]+)/', line)
        if not included or included[1] == folder or folder not in place:
            continue
        target = included[1]
        if target not in place or place[target] > place[folder]:
            faults.append(f"{source.relative_to(root)}:{number}: {folder}/ includes {target}/, which stands above it")
print("\n".join(faults) or f"src/ui in order: {' < '.join(order)}")
sys.exit(1 if faults else 0)

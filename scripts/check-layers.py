#!/usr/bin/env python3
"""Fails when the layers of the tree do not hold.

The layers of src/, from the bottom up, and what each may include besides its own folder:
- the core (every folder but those below and the gui/ folders): nothing else; it names no control of a
  window either.
- the platform (platform/), the operating system's stand-ins: the core.
- the window toolkit (forms/): the core and the platform.
- the main windows' base (mainwindows/): the core, the platform and the toolkit.
- the window libraries (each subsystem's gui/ folder): all of the above, and the window libraries their
  library links in src/CMakeLists.txt (its kl_window_library line, followed through the libraries those
  link), so that the static libraries link. The main windows' base has such a line too, so a gui/ folder
  that includes it must link it. The window libraries include each other in no circle.

An include is found as the compiler finds it: beside the including file first, then in src/. So
`#include "Form.h"` in forms/ is the toolkit's own, and `#include "../forms/Form.h"` in platform/ is the
platform including the toolkit. An include that names no file of the tree is not followed.

Usage: check-layers.py [SOURCE_ROOT]   (default: the src/ folder beside this script's folder)
"""

import os
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)

# The inherited names of controls and menu items: numbered plain controls, the figure boxes of the three
# windows, menu items and the named labels, frames and pictures.
CONTROL = re.compile(
    r"\b(?:Combo\d+|Text\d+|Check\d+|Command\d+|Option\d+|Label\d+|Label_\w+|Image\d+|Frame\d+\w*"
    r"|Picture\d+|Line\d+|F[247]_\w+|mnu[A-Z]\w*|lbl[A-Z]\w*|fra[A-Z]\w*|txt[A-Z]\w*|cmd[A-Z]\w*)\b"
)


# The layers below the window libraries, from the bottom up; each may include those before it.
LOWER_LAYERS = ("core", "platform", "forms", "mainwindows")
LAYER_NAMES = {
    "core": "the core",
    "platform": "the platform",
    "forms": "the window toolkit",
    "mainwindows": "the main windows' base",
}
MAIN_WINDOWS = "mainwindows"


def rank(layer: str) -> int:
    """How high a layer stands: the window libraries of the gui/ folders above all the others."""
    return LOWER_LAYERS.index(layer) if layer in LOWER_LAYERS else len(LOWER_LAYERS)


def is_window(layer: str | None) -> bool:
    """A folder with a kl_window_library line: the main windows' base and every gui/ folder."""
    return layer is not None and (layer == MAIN_WINDOWS or layer.endswith("/gui"))


def folder_of_library(lib: str) -> str:
    """kl_mainwindows: mainwindows; kl_results_gui: results/gui."""
    name = lib[3:]
    return f"{name[:-4]}/gui" if name.endswith("_gui") else name


def layer_of(rel: Path) -> str | None:
    """The layer of a file of src/: 'platform', 'forms', 'mainwindows', '<subsystem>/gui', 'core', or None
    (the program's main.cpp, which connects everything)."""
    parts = rel.parts
    if len(parts) == 1:
        return None
    if parts[0] in ("platform", "forms", MAIN_WINDOWS):
        return parts[0]
    if len(parts) >= 3 and parts[1] == "gui":
        return f"{parts[0]}/gui"
    return "core"


def resolve(root: Path, including: Path, inc: str) -> Path | None:
    """The file of src/ (relative to it) that `#include "inc"` in `including` names: beside the including
    file first, then in src/. None when neither holds such a file, or the path leads out of src/."""
    for base in (including.parent, root):
        candidate = Path(os.path.normpath(base / inc))
        if candidate.is_file() and candidate.is_relative_to(root):
            return candidate.relative_to(root)
    return None


def strip_comments(text: str) -> str:
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.DOTALL)
    return re.sub(r"//[^\n]*", " ", text)


def find_cycle(graph: dict[str, set[str]]) -> list[str] | None:
    state: dict[str, int] = {}
    stack: list[str] = []

    def visit(node: str) -> list[str] | None:
        state[node] = 1
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 1:
                return stack[stack.index(nxt):] + [nxt]
            if state.get(nxt) is None:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = 2
        return None

    for node in sorted(graph):
        if state.get(node) is None:
            found = visit(node)
            if found:
                return found
    return None


def window_library_links(root: Path) -> dict[str, set[str]]:
    """Each window folder and the window folders its library links, directly or through the ones it links."""
    cmake = root / "CMakeLists.txt"
    if not cmake.is_file():
        return {}
    direct: dict[str, set[str]] = {}
    for name, links in re.findall(r"^\s*kl_window_library\((\w+)((?:[^)])*)\)", cmake.read_text(encoding="utf-8"),
                                  re.MULTILINE):
        words = links.split()
        linked = words[words.index("LINKS") + 1:] if "LINKS" in words else []
        direct[folder_of_library(name)] = {folder_of_library(lib) for lib in linked}
    closed: dict[str, set[str]] = {}
    for folder in direct:
        seen: set[str] = set()
        todo = list(direct[folder])
        while todo:
            nxt = todo.pop()
            if nxt not in seen:
                seen.add(nxt)
                todo.extend(direct.get(nxt, ()))
        closed[folder] = seen
    return closed


def main() -> int:
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "src"
    if not root.is_dir():
        print(f"check-layers: no source folder {root}", file=sys.stderr)
        return 2
    root = root.resolve()
    faults: list[str] = []
    graph: dict[str, set[str]] = {}
    for path in sorted(root.rglob("*")):
        if path.suffix not in {".h", ".cpp"} or not path.is_file():
            continue
        rel = path.relative_to(root)
        layer = layer_of(rel)
        if layer is None:
            continue
        text = path.read_text(encoding="utf-8")
        code = strip_comments(text)
        for inc in INCLUDE.findall(code):
            found = resolve(root, path, inc)
            if found is None:
                continue
            target = layer_of(found)
            if target is None or target == layer:
                continue
            if rank(target) > rank(layer):
                written = "" if found.as_posix() == inc else f' (written "{inc}")'
                faults.append(f"{rel}: {LAYER_NAMES[layer]} includes the {target} header {found.as_posix()}{written}")
            if is_window(layer) and is_window(target):
                graph.setdefault(layer, set()).add(target)
        if layer == "core":
            for m in CONTROL.finditer(text):
                line = text.count("\n", 0, m.start()) + 1
                faults.append(f"{rel}:{line}: the core names the control {m.group(0)}")
    links = window_library_links(root)
    for lower, uppers in sorted(graph.items()):
        for upper in sorted(uppers):
            if lower not in links or upper not in links:
                faults.append(f"{lower} or {upper} has no kl_window_library line in src/CMakeLists.txt")
            elif upper not in links[lower]:
                faults.append(f"{lower} includes {upper}, which it does not link")
    cycle = find_cycle(graph)
    if cycle:
        faults.append("the window libraries include each other in a circle: " + " -> ".join(cycle))
    for f in faults:
        print(f"check-layers: {f}", file=sys.stderr)
    if faults:
        return 1
    uppers = [folder for folder in (links or sorted(graph)) if folder not in LOWER_LAYERS]
    print(f"check-layers: the layers hold ({' < '.join(LOWER_LAYERS)} < {', '.join(uppers)})")
    return 0


if __name__ == "__main__":
    sys.exit(main())

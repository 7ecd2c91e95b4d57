#!/usr/bin/env python3
"""Writes language_data.cpp from the three-language text tables.

Usage: gen_language_data.py TABLES.md OUTPUT.cpp

TABLES.md is a markdown document holding, in this order:
  - the slot table:      | Slot | French | English | Spanish |
  - the main menu table: | Item | Under | French | English | Spanish |
  - the tooltip table:   | Toolbar | Button | French | English | Spanish |
  - one table per dialog, | Control | French | English | Spanish |, each
    preceded by a paragraph that starts with the dialog's name in backticks.
Cells hold a text between double quotes (kept byte for byte, blanks
included) or "(not set)" when that language leaves the control alone.

Run once; the generated file is committed. Rerun only to correct a text.
"""
import re
import sys
import unicodedata

# Texts that the tables give as prose rather than as a quoted cell.
DESSIN3_TOOLTIP = ("Face active", "Active layer", "Face active")
ABOUT_DESCRIPTION_ES = ("Programa de realización de circuitos impresos de "
                        "dos caras con enrutador automático.")

# The pass order: about box, main window captions, (slots), toolbar
# tooltips, then the other dialogs.
PHASE_ABOUT, PHASE_MENUS, PHASE_TOOLTIPS, PHASE_DIALOGS = range(4)
PHASE_NAMES = ["CaptionPhase::About", "CaptionPhase::MainWindow",
               "CaptionPhase::ToolTips", "CaptionPhase::Dialogs"]


def ascii_name(name):
    """Control names in code carry no accents."""
    return unicodedata.normalize("NFKD", name).encode("ascii", "ignore").decode()


def cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def quoted(cell):
    """Text of a quoted cell, None for '(not set)'."""
    if cell == "(not set)":
        return None
    m = re.fullmatch(r'"(.*)"', cell)
    if not m:
        raise ValueError("not a quoted text: " + cell)
    return m.group(1)


def control_key(cell):
    """'`Label1`(2)' -> ('Label1', 2); 'dialog caption' -> ('', -1)."""
    if cell == "dialog caption" or cell == "window title":
        return "", -1
    m = re.fullmatch(r"`([^`]+)`(?:\((\d+)\))?", cell)
    if not m:
        raise ValueError("not a control: " + cell)
    return ascii_name(m.group(1)), int(m.group(2)) if m.group(2) else -1


def table_rows(lines, start):
    """Data rows of the table whose header is lines[start]."""
    rows = []
    i = start + 2  # skip header and separator
    while i < len(lines) and lines[i].startswith("|"):
        rows.append(cells(lines[i]))
        i += 1
    return rows


def parse(path):
    lines = open(path, encoding="utf-8").read().split("\n")
    slots, captions = [], []
    dialogs = []
    for n, line in enumerate(lines):
        head = cells(line) if line.startswith("|") else None
        if head == ["Slot", "French", "English", "Spanish"]:
            for r in table_rows(lines, n):
                slots.append((int(r[0]), *[quoted(c) for c in r[1:4]]))
        elif head == ["Item", "Under", "French", "English", "Spanish"]:
            for r in table_rows(lines, n):
                control, index = control_key(r[0])
                under = "" if r[1] in ("", "menu bar") else control_key(r[1])[0]
                captions.append((PHASE_MENUS, "Pelkor", control, index, under,
                                 "Caption", *[quoted(c) for c in r[2:5]]))
        elif head == ["Toolbar", "Button", "French", "English", "Spanish"]:
            for r in table_rows(lines, n):
                captions.append((PHASE_TOOLTIPS, "Pelkor", control_key(r[0])[0],
                                 int(r[1]), "", "ToolTip",
                                 *[quoted(c) for c in r[2:5]]))
            captions.append((PHASE_TOOLTIPS, "Pelkor", "Dessin3", -1, "",
                             "ToolTip", *DESSIN3_TOOLTIP))
        elif head == ["Control", "French", "English", "Spanish"]:
            k = n - 1
            while not lines[k].strip():
                k -= 1
            form = ascii_name(re.match(r"`([^`]+)`", lines[k]).group(1))
            rows = []
            for r in table_rows(lines, n):
                control, index = control_key(r[0])
                texts = []
                for c in r[1:4]:
                    if form == "about" and control == "Label1" and index == 2 \
                            and not c.startswith('"'):
                        texts.append(ABOUT_DESCRIPTION_ES)
                    else:
                        texts.append(quoted(c))
                phase = PHASE_ABOUT if form == "about" else PHASE_DIALOGS
                rows.append((phase, form, control, index, "", "Caption", *texts))
            dialogs.append(rows)
    # About box first, as each pass does.
    ordered = [r for d in dialogs for r in d if r[0] == PHASE_ABOUT]
    ordered += [r for r in captions if r[0] == PHASE_MENUS]
    ordered += [r for r in captions if r[0] == PHASE_TOOLTIPS]
    ordered += [r for d in dialogs for r in d if r[0] == PHASE_DIALOGS]
    return slots, ordered


def cpp(text):
    if text is None:
        return "nullptr"
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    src, out = sys.argv[1], sys.argv[2]
    slots, captions = parse(src)
    w = []
    w.append("// Generated by tools/gen_language_data.py; correct a text in the tables")
    w.append("// and rerun the script rather than editing this file by hand.")
    w.append('#include "program/language_data.h"')
    w.append("")
    w.append("namespace pelkor {")
    w.append("")
    w.append(f"const std::array<TexteRow, {len(slots)}> kTexteRows = {{{{")
    for s, fr, en, es in slots:
        w.append(f"    {{{s}, {{{cpp(fr)}, {cpp(en)}, {cpp(es)}}}}},")
    w.append("}};")
    w.append("")
    w.append(f"const std::array<CaptionRow, {len(captions)}> kCaptionRows = {{{{")
    for phase, form, control, index, under, kind, fr, en, es in captions:
        w.append(f"    {{{PHASE_NAMES[phase]}, {cpp(form)}, {cpp(control)}, {index}, "
                 f"{cpp(under)}, CaptionKind::{kind}, {{{cpp(fr)}, {cpp(en)}, {cpp(es)}}}}},")
    w.append("}};")
    w.append("")
    w.append("}  // namespace pelkor")
    open(out, "w", encoding="utf-8", newline="\n").write("\n".join(w) + "\n")
    print(f"{len(slots)} slots, {len(captions)} captions")


if __name__ == "__main__":
    main()

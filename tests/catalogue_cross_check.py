#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

"""A second opinion from outside the program on what the catalogue teaches.

Every ion and acid name of the catalogue, and the name of every compound the engine makes from a
course of the whole catalogue, is read back to a structure by OPSIN, a name-to-structure parser
written by chemists; Open Babel gives the structure's formula, charge and weight, which must be
the program's. Where OPSIN reads a name otherwise for a reason of its own, the name is in
OPSIN_READS_OTHERWISE with the reason; a name listed there that OPSIN now reads as the program
does fails too, so the table stays true.

Usage: catalogue_cross_check.py PROBE OPSIN_JAR
"""

import math
import re
import subprocess
import sys
import tempfile
from collections import Counter
from pathlib import Path

# Each name OPSIN reads otherwise, by a pattern of the names, and why: a reader can check.
OPSIN_READS_OTHERWISE = {
    r"^(oxide|sulfide)$": "OPSIN has no reading of the bare ion name",
    r"\bperoxide$": "OPSIN has no reading of peroxide, alone or in a salt's name",
    r"\bsilicate$": "OPSIN reads silicate as orthosilicate, SiO4 4-; general-chemistry tables "
    "mean metasilicate, SiO3 2- (the catalogue accepts both names for it)",
    r"\bmetasilicate$": "OPSIN has no reading of metasilicate",
    r"^di\w+ \w+oxide$": "OPSIN 2.7 has no reading of a binary oxide whose first element has a "
    "multiplier (dinitrogen trioxide: 'Oxide functional term not found where expected')",
    r"\((I|III)\) (oxide|sulfide)$": "OPSIN may read the oxide or sulfide of a metal of odd "
    "charge as one atom of each, a charged molecule: copper (I) oxide as CuO-",
    r"^ammonium sulfide$": "OPSIN reads ammonium sulfide as one ammonium and one sulfur, H4NS+",
    r"^hydrosulfuric acid$": "OPSIN has no reading of hydrosulfuric acid",
    r"monohydrogen phosphate$": "OPSIN takes mono- as the number of anions, one: iron (III) "
    "monohydrogen phosphate becomes Fe3+ with one HPO4 2-",
    r"^silver (mono)?hydrogen phosphate$": "OPSIN gives silver, named without its charge, the "
    "charge that balances one anion: Ag2+ with HPO4 2-",
}

# OPSIN reads mercury (I) as Hg+, not as the pair Hg2 2+ every chemist writes, so it writes the
# formula unit HgCl where the program writes Hg2Cl2: the elements' ratio must still agree.
MERCURY_I = "mercury (I)"
# The program's element weights are given to hundredths, as in the books' tables.
WEIGHT_TOLERANCE = 0.02  # g/mol


def atoms_of(formula):
    """Element counts of a formula with groups: Fe2(SO4)3 -> {Fe: 2, S: 3, O: 12}."""
    counts = Counter()
    stack = [counts]
    for m in re.finditer(r"([A-Z][a-z]?)(\d*)|(\()|\)(\d*)", formula):
        if m.group(1):
            stack[-1][m.group(1)] += int(m.group(2) or 1)
        elif m.group(0) == "(":
            stack.append(Counter())
        else:
            inner = stack.pop()
            for k, v in inner.items():
                stack[-1][k] += v * int(m.group(4) or 1)
    return counts


def open_babel_formula(text):
    """Open Babel's formula, "O4S--", as element counts and a charge."""
    charge = text.count("+") - text.count("-")
    return atoms_of(text.rstrip("+-")), charge


def read_probe(probe):
    out = subprocess.run([probe, "--catalogue"], check=True, capture_output=True, text=True)
    wanted = {}  # name -> (atoms, charge, weight in g/mol or None)
    for line in out.stdout.splitlines():
        fields = line.split("\t")
        if fields[0] == "ion":
            _, group, name, other, formula, charge, weight = fields
            if group == "cations":
                continue  # a bare metal's name is the element: its compounds check its charge
            for n in filter(None, (name, other)):
                wanted[n] = (atoms_of(formula), int(charge), int(weight) / 1000)
        elif fields[0] == "compound":
            _, name, other, formula = fields
            for n in filter(None, (name, other)):
                wanted[n] = (atoms_of(formula), 0, None)
    return wanted


def opsin_read(jar, names):
    with tempfile.TemporaryDirectory() as d:
        names_file = Path(d) / "names.txt"
        names_file.write_text("\n".join(names) + "\n")
        out = subprocess.run(["java", "-jar", jar, "-osmi", str(names_file)], check=True,
                             capture_output=True, text=True)
    smiles = out.stdout.split("\n")
    return dict(zip(names, smiles))


def open_babel_read(smiles_of):
    lines = [f"{s}\t{i}" for i, s in enumerate(smiles_of) if s]
    # -h: without explicit hydrogens Open Babel's formula of "[OH-].[Na+]" leaves out the H.
    out = subprocess.run(["obabel", "-ismi", "-otxt", "-h", "--append", "formula MW"],
                         input="\n".join(lines) + "\n", capture_output=True, text=True)
    read = {}
    for line in out.stdout.splitlines():
        title = line.split()
        if len(title) == 3:
            read[int(title[0])] = (open_babel_formula(title[1]), float(title[2]))
    return read


def reason_for(name):
    """The pattern of OPSIN_READS_OTHERWISE the name matches, or None."""
    return next((p for p in OPSIN_READS_OTHERWISE if re.search(p, name)), None)


def ratio(atoms):
    common = math.gcd(*atoms.values())
    return {k: v // common for k, v in atoms.items()}


def main():
    probe, jar = sys.argv[1], sys.argv[2]
    wanted = read_probe(probe)
    names = sorted(wanted)
    smiles = opsin_read(jar, names)
    read = open_babel_read([smiles[n] for n in names])
    faults, otherwise = [], Counter()
    for i, name in enumerate(names):
        atoms, charge, weight = wanted[name]
        got = read.get(i)
        agrees = got is not None and got[0] == (atoms, charge)
        if got and name.startswith(MERCURY_I) and not agrees:
            agrees = ratio(got[0][0]) == ratio(atoms) and got[0][1] == charge
            otherwise[MERCURY_I] += 1
        if agrees and weight is not None and abs(got[1] - weight) > WEIGHT_TOLERANCE:
            faults.append(f"{name}: weighs {weight} in the program, {got[1]} to Open Babel")
        reason = reason_for(name)
        if reason and not agrees:
            otherwise[reason] += 1
        elif not agrees:
            what = "no reading" if got is None else f"{dict(got[0][0])} charge {got[0][1]}"
            faults.append(f"{name}: the program has {dict(atoms)} charge {charge}, OPSIN {what}")
    # A reason no name needs any more is no longer true.
    for reason in OPSIN_READS_OTHERWISE:
        if otherwise[reason] == 0:
            faults.append(f"{reason}: listed as read otherwise, but OPSIN reads it as we do")
    for reason, count in sorted(otherwise.items()):
        why = OPSIN_READS_OTHERWISE.get(reason, "read as Hg+, the ratio agrees")
        print(f"read otherwise ({count} names): {reason}: {why}")
    print(f"{len(names)} names read by OPSIN, {len(faults)} faults")
    for f in faults:
        print("FAULT", f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

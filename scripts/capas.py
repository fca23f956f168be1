#!/usr/bin/env python3
"""Checks that the source folders keep their layers.

Every production source (.h, .cpp) is read for its includes. A quoted include
is found the way the build finds it: beside the including file first, else by
its name in the folders of the tree (the targets add their folders to the
include path). The check fails, naming the file, the line and the include, when
 - a folder includes a header of a folder it may not read (a layer above it,
   or a ui/ folder from a core folder), or
 - a core folder (anything outside ui/ and shell/) includes a Qt header.

Usage: capas.py [root]   (default: the folder above this script)
"""
import os
import re
import sys

# What each folder may include besides itself, lowest layer first. A folder not
# listed takes the rule of its nearest listed parent (foundations/descarga is
# foundations).
CORE = ["foundations", "lienzo", "model", "board", "synthesis"]
PERMITIDO = {
    "foundations": [],
    "foundations/ui": ["foundations"],
    "lienzo": ["foundations"],
    "model": ["foundations", "lienzo"],
    "board": ["foundations", "lienzo", "model"],
    "board/ui": ["foundations", "lienzo", "model", "board", "foundations/ui"],
    "synthesis": ["foundations", "lienzo", "model", "board"],
    "synthesis/ui": ["foundations", "lienzo", "model", "board", "synthesis",
                     "foundations/ui", "board/ui"],
    "shell": None,  # the top: may include everything
}
EXTENSIONES = (".h", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT = re.compile(r"^Q[A-Za-z]|^Qt")


def capa(ruta_relativa):
    """The listed folder whose rule a file or folder follows, or None."""
    partes = ruta_relativa.replace(os.sep, "/").split("/")
    for n in range(len(partes), 0, -1):
        candidata = "/".join(partes[:n])
        if candidata in PERMITIDO:
            return candidata
    return None


def fuentes(raiz):
    for carpeta in PERMITIDO:
        if "/" in carpeta:
            continue  # walked from its top folder
        for dirpath, dirnames, ficheros in os.walk(os.path.join(raiz, carpeta)):
            dirnames.sort()
            for f in sorted(ficheros):
                if f.endswith(EXTENSIONES) or f.endswith(".h.in"):
                    yield os.path.relpath(os.path.join(dirpath, f), raiz)


def comprobar(raiz):
    todas = list(fuentes(raiz))
    # Headers by name; a generated header is known by its template (X.h.in).
    por_nombre = {}
    for r in todas:
        nombre = os.path.basename(r)
        if nombre.endswith(".h.in"):
            nombre = nombre[:-3]
        por_nombre.setdefault(nombre, []).append(r)

    faltas = []
    for r in todas:
        if r.endswith(".h.in"):
            continue
        origen = capa(r)
        nucleo = origen in CORE
        with open(os.path.join(raiz, r), encoding="utf-8", errors="replace") as f:
            for numero, linea in enumerate(f, 1):
                m = INCLUDE.match(linea)
                if not m:
                    continue
                tipo, cabecera = m.groups()
                if tipo == "<":
                    if nucleo and QT.match(cabecera):
                        faltas.append(f"{r}:{numero}: core folder '{origen}' includes "
                                      f"the Qt header <{cabecera}>")
                    continue
                junto = os.path.normpath(os.path.join(os.path.dirname(r), cabecera))
                if os.path.isfile(os.path.join(raiz, junto)):
                    destino = junto
                else:
                    candidatos = por_nombre.get(os.path.basename(cabecera), [])
                    if not candidatos:
                        continue  # outside the tree (a library's header)
                    if len(candidatos) > 1:
                        faltas.append(f"{r}:{numero}: \"{cabecera}\" names several headers: "
                                      + ", ".join(candidatos))
                        continue
                    destino = candidatos[0]
                capa_destino = capa(destino)
                permitidas = PERMITIDO[origen]
                if capa_destino == origen or permitidas is None:
                    continue
                if capa_destino not in permitidas:
                    faltas.append(f"{r}:{numero}: '{origen}' may not include \"{cabecera}\" "
                                  f"of '{capa_destino}' ({destino})")
    return len(todas), faltas


def main():
    raiz = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    raiz = os.path.abspath(raiz)
    leidos, faltas = comprobar(raiz)
    for f in faltas:
        print(f)
    if faltas:
        print(f"{len(faltas)} include(s) break the layers.")
        return 1
    print(f"{leidos} sources keep their layers.")
    return 0


if __name__ == "__main__":
    sys.exit(main())

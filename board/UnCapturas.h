#pragma once
// Captures of the board: the file types of the capture dialog and the
// mechanism written as text for LaTeX (TikZ/PGF macros) and MetaPost. The
// writers give coordinates and one macro call per element; the look belongs
// to the macro packages on the typesetting side.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "UnTiposFichero.h"

// Places of the capture types in TiposCaptura(). The dialog is given the
// entry itself (its description), never a place shifted by one.
inline constexpr int capturaBMP = 0;
inline constexpr int capturaEMF = 1;
inline constexpr int capturaTikZ = 2;
inline constexpr int capturaMetaPost = 3;
inline constexpr int capturaTodos = 4;
inline constexpr int NumeroTiposCaptura = 5;

// The five capture types in the order the dialog offers them: bitmap,
// metafile, TikZ, MetaPost, all files. Numero is the place; Texto is
// description + "|*." + extension.
const std::array<TTipoFichero, NumeroTiposCaptura>& TiposCaptura();
// Extension without the dot ("bmp", "emf", "pgf", "mp", "*").
const std::string& ExtensionCaptura(int Tipo);

// Every entry's Texto joined by "|", the dialog filter syntax. Built once.
const std::string& FiltroCapturas();

// A picture capture's file: the name it is written under and its format
// (capturaBMP or capturaEMF).
struct TFicheroCaptura {
  std::string Ruta;
  int Tipo = capturaEMF;
};
// The file a picture capture chosen as Ruta is written to, from the name's
// extension (the text after the file name's last "."), compared ignoring
// case: "bmp" and "emf" name their own format; a name without a "." gets the
// extension of Elegido, the type chosen in the dialog (capturaBMP or
// capturaEMF), and is written in it. Nothing for any other extension, so that
// a file's bytes always match its name.
std::optional<TFicheroCaptura> FicheroCaptura(const std::string& Ruta, int Elegido);

// Append the mechanism at PosicionActual(): TikZ macro calls, and a whole
// MetaPost figure. Numbers with at most two decimals, angles in degrees in
// [0, 360).
void ExportarTikZ(std::vector<std::string>& Lineas);
void ExportarMetaPost(std::vector<std::string>& Lineas);

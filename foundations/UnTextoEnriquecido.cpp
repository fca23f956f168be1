#include "UnTextoEnriquecido.h"

#include <cstddef>
#include <string>
#include <utility>

#include "UnCodificacion.h"

namespace {

constexpr char32_t Reemplazo = 0xFFFD;

}  // namespace

bool TieneTexto(const TDocumentoEnriquecido& Documento) {
  for (const TParrafoTexto& p : Documento.Parrafos)
    for (const TTramoTexto& t : p.Tramos)
      if (!t.Texto.empty()) return true;
  return false;
}

void AnadirTramo(TParrafoTexto& Parrafo, std::string_view Texto, const TEstiloTexto& Estilo) {
  if (Texto.empty()) return;
  if (Parrafo.Tramos.empty() || !(Parrafo.Tramos.back().Estilo == Estilo))
    Parrafo.Tramos.push_back({{}, Estilo});
  std::string& Destino = Parrafo.Tramos.back().Texto;
  // Valid stretches go over whole.
  std::size_t valido = 0;
  char32_t c;
  for (std::size_t i = 0; i < Texto.size();) {
    const std::size_t n = DecodificarUtf8(Texto, i, c);
    if (n != 0) {
      i += n;
      continue;
    }
    Destino.append(Texto, valido, i - valido);
    AnadirUtf8(Destino, Reemplazo);
    valido = ++i;
  }
  Destino.append(Texto, valido, Texto.size() - valido);
}

TDocumentoEnriquecido Normalizado(const TDocumentoEnriquecido& Documento) {
  TDocumentoEnriquecido r;
  if (!TieneTexto(Documento)) return r;
  r.Parrafos.reserve(Documento.Parrafos.size());
  for (const TParrafoTexto& p : Documento.Parrafos) {
    TParrafoTexto& q = r.Parrafos.emplace_back();
    for (const TTramoTexto& t : p.Tramos) AnadirTramo(q, t.Texto, t.Estilo);
  }
  return r;
}

namespace {

// One line of RTF source being written. A control word is followed by its
// delimiting blank only when a literal character comes next, as the Windows
// editor writes it.
class TLineaRTF {
 public:
  void Palabra(std::string_view P) {
    Linea += P;
    TrasPalabra = true;
  }
  void Simbolo(std::string_view S) {
    Linea += S;
    TrasPalabra = false;
  }
  void Literal(char C) {
    if (TrasPalabra) Linea += ' ';
    Linea += C;
    TrasPalabra = false;
  }
  bool Vacia() const { return Linea.empty(); }
  std::string Texto() && { return std::move(Linea); }

 private:
  std::string Linea;
  bool TrasPalabra = false;
};

void CambiarEstilo(TLineaRTF& L, const TEstiloTexto& De, const TEstiloTexto& A) {
  if (De.Negrita != A.Negrita) L.Palabra(A.Negrita ? "\\b" : "\\b0");
  if (De.Cursiva != A.Cursiva) L.Palabra(A.Cursiva ? "\\i" : "\\i0");
  if (De.Subrayado != A.Subrayado) L.Palabra(A.Subrayado ? "\\ul" : "\\ulnone");
}

// \uN? with N the signed 16-bit value of a UTF-16 unit; the "?" is the one
// character (\uc1) an older reader shows instead.
void UnidadUnicode(TLineaRTF& L, char32_t Unidad) {
  const int n = Unidad >= 0x8000 ? static_cast<int>(Unidad) - 0x10000 : static_cast<int>(Unidad);
  L.Simbolo("\\u" + std::to_string(n) + "?");
}

void Caracter(TLineaRTF& L, char32_t C) {
  constexpr char Hex[] = "0123456789abcdef";
  char b;
  if (C == '\t') {
    L.Palabra("\\tab");
  } else if (C == SeparadorLinea) {
    L.Palabra("\\line");
  } else if (C == '\\' || C == '{' || C == '}') {
    L.Simbolo(std::string{'\\', static_cast<char>(C)});
  } else if (C == ',' || (C == ' ' && L.Vacia())) {
    // A comma would turn into a point, a blank at a line's start into
    // nothing, once the line is read back from a data file. A paragraph's
    // line ends in \par, so its end is never a blank.
    L.Simbolo(C == ',' ? "\\'2c" : "\\'20");
  } else if (C >= 0x20 && C < 0x7F) {
    L.Literal(static_cast<char>(C));
  } else if (CaracterAWindows1252(C, b)) {
    const auto u = static_cast<unsigned char>(b);
    L.Simbolo(std::string{'\\', '\'', Hex[u >> 4], Hex[u & 0xF]});
  } else if (C > 0xFFFF) {
    UnidadUnicode(L, 0xD800 + ((C - 0x10000) >> 10));
    UnidadUnicode(L, 0xDC00 + ((C - 0x10000) & 0x3FF));
  } else {
    UnidadUnicode(L, C);
  }
}

}  // namespace

std::vector<std::string> EscribirRTF(const TDocumentoEnriquecido& Documento) {
  std::vector<std::string> Lineas;
  if (!TieneTexto(Documento)) return Lineas;
  Lineas.reserve(Documento.Parrafos.size() + 2);
  Lineas.emplace_back("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}");
  TEstiloTexto Actual;  // carries across paragraphs, as \pard leaves it
  for (std::size_t i = 0; i < Documento.Parrafos.size(); ++i) {
    TLineaRTF L;
    if (i == 0) L.Palabra("\\viewkind4\\uc1\\pard\\f0\\fs16");
    for (const TTramoTexto& t : Documento.Parrafos[i].Tramos) {
      if (t.Texto.empty()) continue;
      CambiarEstilo(L, Actual, t.Estilo);
      Actual = t.Estilo;
      char32_t c;
      for (std::size_t k = 0; k < t.Texto.size();) {
        const std::size_t n = DecodificarUtf8(t.Texto, k, c);
        Caracter(L, n == 0 ? Reemplazo : c);
        k += n == 0 ? 1 : n;
      }
    }
    L.Palabra("\\par");
    Lineas.push_back(std::move(L).Texto());
  }
  Lineas.emplace_back("}");
  return Lineas;
}

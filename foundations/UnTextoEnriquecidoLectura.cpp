// The RTF reader: one pass over the text with the open groups kept in a
// vector, so that deep or broken input costs neither the call stack nor more
// than linear time. Only bold, italic, underline, paragraphs and characters
// are taken; everything else is read over.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "UnCodificacion.h"
#include "UnTextoEnriquecido.h"

namespace {

constexpr char32_t Reemplazo = 0xFFFD;
// The document's own group is depth 1; groups deeper than this are read
// over and their text dropped, the text after them kept.
constexpr std::size_t ProfundidadMaxima = 100;
// Longer digit runs of a parameter stop growing here.
constexpr long long ParametroMaximo = 1LL << 31;

enum class TAccion {
  Negrita, Cursiva, Subrayado, SinSubrayado, Normal,
  Parrafo, Caracter, Unicode, Alternativos, Binario, Destino,
};

struct TPalabraRTF {
  std::string_view Nombre;
  TAccion Accion;
  char32_t Caracter = 0;
};

// The control words the reader acts on; all others are read over.
constexpr TPalabraRTF Palabras[] = {
    {"b", TAccion::Negrita},
    {"i", TAccion::Cursiva},
    {"ul", TAccion::Subrayado},
    {"ulnone", TAccion::SinSubrayado},
    {"plain", TAccion::Normal},
    {"par", TAccion::Parrafo},
    {"tab", TAccion::Caracter, '\t'},
    {"line", TAccion::Caracter, SeparadorLinea},
    {"emdash", TAccion::Caracter, 0x2014},
    {"endash", TAccion::Caracter, 0x2013},
    {"emspace", TAccion::Caracter, 0x2003},
    {"enspace", TAccion::Caracter, 0x2002},
    {"qmspace", TAccion::Caracter, 0x2005},
    {"bullet", TAccion::Caracter, 0x2022},
    {"lquote", TAccion::Caracter, 0x2018},
    {"rquote", TAccion::Caracter, 0x2019},
    {"ldblquote", TAccion::Caracter, 0x201C},
    {"rdblquote", TAccion::Caracter, 0x201D},
    {"zwj", TAccion::Caracter, 0x200D},
    {"zwnj", TAccion::Caracter, 0x200C},
    {"ltrmark", TAccion::Caracter, 0x200E},
    {"rtlmark", TAccion::Caracter, 0x200F},
    {"u", TAccion::Unicode},
    {"uc", TAccion::Alternativos},
    {"bin", TAccion::Binario},
    // Groups whose text is not part of what the editor shows. The field
    // instruction goes; the field's result (\fldrslt) stays.
    {"fonttbl", TAccion::Destino},
    {"colortbl", TAccion::Destino},
    {"stylesheet", TAccion::Destino},
    {"info", TAccion::Destino},
    {"pict", TAccion::Destino},
    {"object", TAccion::Destino},
    {"header", TAccion::Destino},
    {"headerl", TAccion::Destino},
    {"headerr", TAccion::Destino},
    {"headerf", TAccion::Destino},
    {"footer", TAccion::Destino},
    {"footerl", TAccion::Destino},
    {"footerr", TAccion::Destino},
    {"footerf", TAccion::Destino},
    {"fldinst", TAccion::Destino},
};

const TPalabraRTF* BuscarPalabra(std::string_view Nombre) {
  for (const TPalabraRTF& p : Palabras)
    if (p.Nombre == Nombre) return &p;
  return nullptr;
}

bool EsLetra(char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); }
bool EsDigito(char C) { return C >= '0' && C <= '9'; }

int ValorHexadecimal(char C) {
  if (EsDigito(C)) return C - '0';
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return -1;
}

// What a group scopes.
struct TEstadoGrupo {
  TEstiloTexto Estilo;
  long long Alternativos = 1;  // \ucN: characters standing in for each \uN
  bool Saltar = false;         // a destination whose text is dropped
};

class TLectorRTF {
 public:
  explicit TLectorRTF(std::string_view T) : Texto(T) { Pila.reserve(ProfundidadMaxima); }

  // Texto begins with "{\rtf".
  TDocumentoEnriquecido Leer() {
    Pila.emplace_back();
    Pos = 1;
    while (Pos < Texto.size()) {
      const char c = Texto[Pos];
      if (c == '{') {
        ++Pos;
        AbrirGrupo();
      } else if (c == '}') {
        ++Pos;
        if (!CerrarGrupo()) break;  // what follows the document is not read
      } else if (c == '\\') {
        ++Pos;
        Barra();
      } else if (c == '\r' || c == '\n') {
        ++Pos;
      } else {
        Literales();
      }
    }
    CerrarSustituto();
    if (!Parrafo.Tramos.empty()) Documento.Parrafos.push_back(std::move(Parrafo));
    return std::move(Documento);
  }

 private:
  bool Omitiendo() const { return Excedentes > 0 || Pila.back().Saltar; }

  void AbrirGrupo() {
    Pendientes = 0;
    if (Excedentes > 0 || Pila.size() >= ProfundidadMaxima) {
      ++Excedentes;
    } else {
      Pila.push_back(Pila.back());
    }
  }

  // False when the document's own group closed.
  bool CerrarGrupo() {
    Pendientes = 0;
    if (Excedentes > 0) {
      --Excedentes;
      return true;
    }
    if (Pila.size() == 1) return false;  // the stack keeps its root, its state is read at the end
    Pila.pop_back();
    return true;
  }

  // One character of the stand-in after \uN: true when it is to be dropped.
  bool Omitir() {
    if (Pendientes == 0) return false;
    --Pendientes;
    return true;
  }

  void Literales() {
    std::size_t fin = Texto.find_first_of("\\{}\r\n", Pos);
    if (fin == std::string_view::npos) fin = Texto.size();
    std::string_view s = Texto.substr(Pos, fin - Pos);
    Pos = fin;
    char32_t c;
    while (Pendientes > 0 && !s.empty()) {
      const std::size_t n = DecodificarUtf8(s, 0, c);
      s.remove_prefix(n == 0 ? 1 : n);
      --Pendientes;
    }
    Emitir(s);
  }

  // After a backslash: a control word, or a control symbol.
  void Barra() {
    if (Pos >= Texto.size()) return;
    const char c = Texto[Pos];
    if (EsLetra(c)) {
      PalabraControl();
      return;
    }
    ++Pos;
    switch (c) {
      case '\\':
      case '{':
      case '}':
        if (!Omitir()) Emitir(Texto.substr(Pos - 1, 1));
        break;
      case '~':  // non-breaking space
        if (!Omitir()) EmitirCodigo(0x00A0);
        break;
      case '_':  // non-breaking hyphen
        if (!Omitir()) EmitirCodigo(0x2011);
        break;
      case '\'':
        Hexadecimal();
        break;
      case '*':
        if (Excedentes == 0) Pila.back().Saltar = true;
        break;
      case '\r':
      case '\n':  // a backslash before a line break is a paragraph mark
        Pendientes = 0;
        FinParrafo();
        break;
      default:  // \- (optional hyphen) and the other symbols show nothing
        Omitir();
        break;
    }
  }

  // \'hh: one Windows-1252 byte. A truncated escape stands for nothing.
  void Hexadecimal() {
    int valor = 0;
    int cifras = 0;
    while (cifras < 2 && Pos < Texto.size() && ValorHexadecimal(Texto[Pos]) >= 0) {
      valor = valor * 16 + ValorHexadecimal(Texto[Pos]);
      ++Pos;
      ++cifras;
    }
    if (cifras < 2 || Omitir()) return;
    const char b = static_cast<char>(valor);
    Emitir(Windows1252AUtf8(std::string_view(&b, 1)));
  }

  void PalabraControl() {
    const std::size_t inicio = Pos;
    while (Pos < Texto.size() && EsLetra(Texto[Pos])) ++Pos;
    const std::string_view nombre = Texto.substr(inicio, Pos - inicio);
    bool negativo = false;
    if (Pos + 1 < Texto.size() && Texto[Pos] == '-' && EsDigito(Texto[Pos + 1])) {
      negativo = true;
      ++Pos;
    }
    bool conParametro = false;
    long long parametro = 0;
    while (Pos < Texto.size() && EsDigito(Texto[Pos])) {
      conParametro = true;
      parametro = std::min(parametro * 10 + (Texto[Pos] - '0'), ParametroMaximo);
      ++Pos;
    }
    if (negativo) parametro = -parametro;
    if (Pos < Texto.size() && Texto[Pos] == ' ') ++Pos;  // the delimiter
    // A word ends the stand-in of a \uN: only literals, \'hh and symbols are dropped.
    Pendientes = 0;

    const TPalabraRTF* p = BuscarPalabra(nombre);
    if (p == nullptr) return;
    if (p->Accion == TAccion::Binario) {
      // Raw bytes, in every group.
      const auto resto = static_cast<long long>(Texto.size() - Pos);
      Pos += static_cast<std::size_t>(std::clamp(parametro, 0LL, resto));
      return;
    }
    if (Excedentes > 0) return;
    TEstadoGrupo& e = Pila.back();
    const bool activa = !conParametro || parametro != 0;
    switch (p->Accion) {
      case TAccion::Negrita: e.Estilo.Negrita = activa; break;
      case TAccion::Cursiva: e.Estilo.Cursiva = activa; break;
      case TAccion::Subrayado: e.Estilo.Subrayado = activa; break;
      case TAccion::SinSubrayado: e.Estilo.Subrayado = false; break;
      case TAccion::Normal: e.Estilo = {}; break;
      case TAccion::Parrafo: FinParrafo(); break;
      case TAccion::Caracter: EmitirCodigo(p->Caracter); break;
      case TAccion::Unicode:
        if (!conParametro) break;
        // A negative N is the unit's value less 65536.
        if (parametro < 0) parametro += 0x10000;
        EmitirCodigo(parametro >= 0 && parametro <= 0xFFFF ? static_cast<char32_t>(parametro) : Reemplazo);
        Pendientes = e.Alternativos;
        break;
      case TAccion::Alternativos: e.Alternativos = std::max(parametro, 0LL); break;
      case TAccion::Destino: e.Saltar = true; break;
      case TAccion::Binario: break;
    }
  }

  void Emitir(std::string_view Utf8) {
    if (Utf8.empty() || Omitiendo()) return;
    CerrarSustituto();
    AnadirTramo(Parrafo, Utf8, Pila.back().Estilo);
  }

  // One code point, or one UTF-16 unit of \uN: a high surrogate waits for
  // its low half; a half without its partner becomes U+FFFD.
  void EmitirCodigo(char32_t C) {
    if (Omitiendo()) return;
    if (C >= 0xD800 && C <= 0xDBFF) {
      CerrarSustituto();
      Alto = C;
      return;
    }
    if (C >= 0xDC00 && C <= 0xDFFF) {
      C = Alto != 0 ? 0x10000 + ((Alto - 0xD800) << 10) + (C - 0xDC00) : Reemplazo;
      Alto = 0;
    } else {
      CerrarSustituto();
    }
    AnadirCodigo(C);
  }

  void CerrarSustituto() {
    if (Alto == 0) return;
    Alto = 0;
    AnadirCodigo(Reemplazo);
  }

  void AnadirCodigo(char32_t C) {
    std::string u;
    AnadirUtf8(u, C);
    AnadirTramo(Parrafo, u, Pila.back().Estilo);
  }

  void FinParrafo() {
    if (Omitiendo()) return;
    CerrarSustituto();
    Documento.Parrafos.push_back(std::move(Parrafo));
    Parrafo = {};
  }

  std::string_view Texto;
  std::size_t Pos = 0;
  std::vector<TEstadoGrupo> Pila;  // the open groups up to the depth limit, innermost last
  std::size_t Excedentes = 0;      // open groups beyond the limit
  long long Pendientes = 0;        // stand-in characters of the last \uN still to drop
  char32_t Alto = 0;               // a high surrogate waiting for its low half
  TParrafoTexto Parrafo;           // the paragraph being read
  TDocumentoEnriquecido Documento;
};

TDocumentoEnriquecido LeerTextoPlano(std::string_view Texto) {
  TDocumentoEnriquecido d;
  std::size_t i = 0;
  while (i < Texto.size()) {
    std::size_t fin = Texto.find_first_of("\r\n", i);
    if (fin == std::string_view::npos) fin = Texto.size();
    AnadirTramo(d.Parrafos.emplace_back(), Texto.substr(i, fin - i), {});
    if (fin == Texto.size()) break;
    i = fin + (Texto[fin] == '\r' && fin + 1 < Texto.size() && Texto[fin + 1] == '\n' ? 2 : 1);
  }
  return d;
}

}  // namespace

TDocumentoEnriquecido LeerRTF(const std::string& Texto) {
  TDocumentoEnriquecido d =
      Texto.rfind("{\\rtf", 0) == 0 ? TLectorRTF(Texto).Leer() : LeerTextoPlano(Texto);
  // Breaks alone are no text: the normal form has no paragraphs then.
  if (!TieneTexto(d)) d.Parrafos.clear();
  return d;
}

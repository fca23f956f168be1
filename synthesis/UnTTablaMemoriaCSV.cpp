// The CSV text of a table: the table files of a synthesis folder.
#include <charconv>
#include <cmath>
#include <system_error>

#include "UnTTablaMemoria.h"

namespace {

// Case folding covers ASCII letters only, and both texts must end together: "Si" matches "si", but
// "Sin" and "S" do not.
bool IgualSinCaso(std::string_view A, const char* B) {
  std::size_t i = 0;
  for (; i < A.size() && B[i] != '\0'; ++i) {
    const char a = (A[i] >= 'A' && A[i] <= 'Z') ? static_cast<char>(A[i] - 'A' + 'a') : A[i];
    const char b = (B[i] >= 'A' && B[i] <= 'Z') ? static_cast<char>(B[i] - 'A' + 'a') : B[i];
    if (a != b) return false;
  }
  return i == A.size() && B[i] == '\0';
}

// The fields of one line: each one followed by ";" (the last ";" optional).
void PartirCampos(std::string_view Linea, std::vector<std::string_view>& Campos) {
  // One trailing ";" is dropped before splitting. "a;b;" gives {a, b}, "a;;b" gives {a, "", b},
  // "a;b;;" gives {a, b, ""}, and an empty line gives one empty field.
  Campos.clear();
  if (!Linea.empty() && Linea.back() == ';') Linea.remove_suffix(1);
  std::size_t inicio = 0;
  for (;;) {
    const std::size_t fin = Linea.find(';', inicio);
    if (fin == std::string_view::npos) {
      Campos.push_back(Linea.substr(inicio));
      return;
    }
    Campos.push_back(Linea.substr(inicio, fin - inicio));
    inicio = fin + 1;
  }
}

template <typename T>
bool LeerNumero(std::string_view Texto, T& Valor) {
  const char* fin = Texto.data() + Texto.size();
  // The whole text must be consumed, so "12x" fails, and a value outside T's range fails through
  // the returned error. std::from_chars accepts no leading "+".
  const auto r = std::from_chars(Texto.data(), fin, Valor);
  return r.ec == std::errc() && r.ptr == fin;
}

bool LeerReal(std::string_view Texto, double& Valor) {
  // The three spellings EscribirRealCSV writes are matched first, in any case. Any other text
  // std::from_chars reads as an infinity or NaN, such as "infinity", is refused by the isfinite
  // test.
  if (IgualSinCaso(Texto, "nan")) Valor = NAN;
  else if (IgualSinCaso(Texto, "inf")) Valor = INFINITY;
  else if (IgualSinCaso(Texto, "-inf")) Valor = -INFINITY;
  else return LeerNumero(Texto, Valor) && std::isfinite(Valor);
  return true;
}

}  // namespace

void TTablaMemoria::EscribirEnteroCSV(std::string& Destino, std::int32_t Valor) {
  char b[16];
  // 16 bytes hold the longest 32-bit integer text, "-2147483648", which is 11 characters.
  const auto r = std::to_chars(b, b + sizeof b, Valor);
  Destino.append(b, r.ptr);
}

void TTablaMemoria::EscribirRealCSV(std::string& Destino, double Valor) {
  if (std::isnan(Valor)) {
    Destino += "NAN";
  } else if (std::isinf(Valor)) {
    Destino += Valor > 0 ? "INF" : "-INF";
  } else {
    char b[32];
    // std::to_chars without a format writes the shortest text that reads back to the same double,
    // and 32 bytes cover the longest such text.
    const auto r = std::to_chars(b, b + sizeof b, Valor);
    Destino.append(b, r.ptr);
  }
}

std::string TTablaMemoria::ATextoCSV() const {
  std::string r;
  EscribirCSV(r);
  return r;
}

void TTablaMemoria::EscribirCSV(std::string& Destino) const {
  for (const TColumna& c : campos) {
    Destino += c.Nombre;
    Destino += ';';
  }
  Destino += "\r\n";
  // Only committed rows are written; an open row is left out.
  for (std::size_t f = 0; f < static_cast<std::size_t>(filas); ++f) {
    for (const TColumna& c : campos) {
      switch (c.Tipo) {
        case TTipoCampo::Entero: EscribirEnteroCSV(Destino, c.Enteros[f]); break;
        case TTipoCampo::Real: EscribirRealCSV(Destino, c.Reales[f]); break;
        case TTipoCampo::Booleano: Destino += c.Booleanos[f] ? "Si" : "No"; break;
      }
      Destino += ';';
    }
    Destino += "\r\n";
  }
}

int TTablaMemoria::NumeroCamposCabecera(std::string_view Texto) {
  // Without a "\n", the whole text is the first line; an empty text gives one empty field, so the
  // result is 1.
  std::string_view l = Texto.substr(0, Texto.find('\n'));
  if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
  std::vector<std::string_view> campo;
  PartirCampos(l, campo);
  return static_cast<int>(campo.size());
}

void TTablaMemoria::LeerCSV(std::string_view Texto) {
  // Starts with no rows but keeps the columns that the header and fields are checked against.
  VaciarFilas();
  std::vector<std::string_view> campo;
  int linea = 0;
  std::size_t inicio = 0;
  try {
    while (inicio < Texto.size()) {
      std::size_t fin = Texto.find('\n', inicio);
      if (fin == std::string_view::npos) fin = Texto.size();
      std::string_view l = Texto.substr(inicio, fin - inicio);
      // A final "\n" moves inicio to the end, so no empty line is read after it.
      inicio = fin + 1;
      if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
      ++linea;
      PartirCampos(l, campo);
      // A table without columns gets one empty field from an empty line. The exemption lets such
      // lines through, and each one after the header becomes a row with no fields.
      if (campo.size() != campos.size() && !(campos.empty() && l.empty()))
        throw EErrorTablaCSV(linea, "expected " + std::to_string(campos.size()) +
                                        " fields, found " + std::to_string(campo.size()));
      if (linea == 1) {
        for (std::size_t k = 0; k < campos.size(); ++k)
          if (campo[k] != campos[k].Nombre)
            throw EErrorTablaCSV(linea, "column " + std::to_string(k + 1) + " is \"" +
                                            std::string(campo[k]) + "\", expected \"" +
                                            campos[k].Nombre + "\"");
        continue;
      }
      AbrirFila();
      // The open row is filas + 1, since filas counts only committed rows.
      const int f = filas + 1;
      for (std::size_t k = 0; k < campos.size(); ++k) {
        const std::string_view t = campo[k];
        const TColumna& c = campos[k];
        const int ck = static_cast<int>(k);
        if (t.empty()) {
          if (c.Requerido)
            throw EErrorTablaCSV(linea, "the required column " + c.Nombre + " is empty");
          continue;  // the open row holds 0 / false
        }
        bool bien = true;
        switch (c.Tipo) {
          case TTipoCampo::Entero: {
            std::int32_t v = 0;
            bien = LeerNumero(t, v);
            if (bien) SetEntero(f, ck, v);
            break;
          }
          case TTipoCampo::Real: {
            double v = 0;
            bien = LeerReal(t, v);
            if (bien) SetReal(f, ck, v);
            break;
          }
          case TTipoCampo::Booleano: {
            const bool si = IgualSinCaso(t, "si");
            bien = si || IgualSinCaso(t, "no");
            if (bien) SetBooleano(f, ck, si);
            break;
          }
        }
        if (!bien) {
          double v = 0;
          // NoFinito is true only when an integer column holds text that reads as a non-finite
          // real, such as "NaN" or "-inf"; "1.5" there gives false.
          const bool NoFinito = c.Tipo == TTipoCampo::Entero && LeerReal(t, v) && !std::isfinite(v);
          throw EErrorTablaCSV(
              linea, "\"" + std::string(t) + "\" is not a valid value of column " + c.Nombre, ck,
              NoFinito);
        }
      }
      ConfirmarFila();
    }
    // Only an empty text reaches this point with linea 0.
    if (linea == 0) throw EErrorTablaCSV(1, "the header line is missing");
  } catch (...) {
    // Drops the committed rows and the open one before rethrowing, so a failed read leaves no
    // partial rows.
    VaciarFilas();
    throw;
  }
}

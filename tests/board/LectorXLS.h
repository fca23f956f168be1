#pragma once
// A small reader of BIFF2 spreadsheet bytes, of the tests' own: records
// (number, length, body) and the cells they hold.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

struct TRegistroXLS {
  std::uint16_t Numero = 0;
  std::string Cuerpo;
};

struct TCeldaXLS {
  std::uint16_t Numero = 0;  // 2 INTEGER, 3 NUMBER, 4 LABEL
  std::uint16_t Fila = 0, Columna = 0;  // 0-based
  std::uint8_t Atributos[3] = {0, 0, 0};
  double Numerico = 0;  // INTEGER and NUMBER
  std::string Texto;    // LABEL bytes, as in the file
};

class TLectorXLS {
public:
  explicit TLectorXLS(const std::string& Bytes) {
    std::size_t o = 0;
    while (o + 4 <= Bytes.size()) {
      TRegistroXLS R;
      R.Numero = U16(Bytes, o);
      const std::size_t n = U16(Bytes, o + 2);
      if (o + 4 + n > Bytes.size()) {
        malformado = true;
        return;
      }
      R.Cuerpo = Bytes.substr(o + 4, n);
      registros.push_back(R);
      o += 4 + n;
    }
    malformado = o != Bytes.size();
  }

  bool Malformado() const { return malformado; }
  const std::vector<TRegistroXLS>& Registros() const { return registros; }

  // The cell records, in file order.
  std::vector<TCeldaXLS> Celdas() const {
    std::vector<TCeldaXLS> r;
    for (const auto& R : registros) {
      if (R.Numero < 2 || R.Numero > 4 || R.Cuerpo.size() < 7) continue;
      TCeldaXLS C;
      C.Numero = R.Numero;
      C.Fila = U16(R.Cuerpo, 0);
      C.Columna = U16(R.Cuerpo, 2);
      for (int i = 0; i < 3; ++i) C.Atributos[i] = static_cast<std::uint8_t>(R.Cuerpo[4 + i]);
      if (R.Numero == 2 && R.Cuerpo.size() == 9) C.Numerico = U16(R.Cuerpo, 7);
      if (R.Numero == 3 && R.Cuerpo.size() == 15) std::memcpy(&C.Numerico, R.Cuerpo.data() + 7, 8);
      if (R.Numero == 4 && R.Cuerpo.size() >= 8)
        C.Texto = R.Cuerpo.substr(8, static_cast<std::uint8_t>(R.Cuerpo[7]));
      r.push_back(C);
    }
    return r;
  }

  // The cell at a 0-based row and column, if the file has one.
  std::optional<TCeldaXLS> Celda(int Fila, int Columna) const {
    for (const auto& C : Celdas())
      if (C.Fila == Fila && C.Columna == Columna) return C;
    return std::nullopt;
  }

private:
  static std::uint16_t U16(const std::string& B, std::size_t o) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(B[o]) |
                                      static_cast<std::uint8_t>(B[o + 1]) << 8);
  }

  std::vector<TRegistroXLS> registros;
  bool malformado = false;
};

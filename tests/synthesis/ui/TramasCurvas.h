#pragma once
// Frames of the curve transfer as a sending program writes them, and an
// in-process client of the transfer socket.
#include <QByteArray>
#include <QLocalSocket>
#include <QTest>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

inline QByteArray U32(std::uint32_t V) {
  QByteArray r;
  for (int i = 0; i < 4; ++i) r.append(static_cast<char>((V >> (8 * i)) & 0xFF));
  return r;
}

inline QByteArray Doubles(const std::vector<double>& V) {
  QByteArray r;
  for (double d : V) {
    std::uint64_t u = 0;
    std::memcpy(&u, &d, sizeof u);
    for (int i = 0; i < 8; ++i) r.append(static_cast<char>((u >> (8 * i)) & 0xFF));
  }
  return r;
}

// u32 dwData, u32 cbData, the payload.
inline QByteArray Trama(std::uint32_t DwData, const QByteArray& Datos = {}) {
  return U32(DwData) + U32(static_cast<std::uint32_t>(Datos.size())) + Datos;
}

inline const QByteArray Saludo("KNTRCV01");

class TClienteCurvas {
public:
  explicit TClienteCurvas(const std::string& Ruta) {
    s.connectToServer(QString::fromStdString(Ruta));
    conectado = s.waitForConnected(2000);
  }
  void Enviar(const QByteArray& B) {
    s.write(B);
    s.flush();
  }
  // The replies as int32 values, once N of them have come (or the wait ends).
  std::vector<std::int32_t> Respuestas(int N) {
    (void)QTest::qWaitFor([&] { return s.bytesAvailable() >= 4 * N; }, 3000);
    const QByteArray b = s.readAll();
    std::vector<std::int32_t> r;
    for (qsizetype i = 0; i + 4 <= b.size(); i += 4) {
      std::uint32_t u = 0;
      for (int k = 0; k < 4; ++k)
        u |= std::uint32_t(static_cast<unsigned char>(b[i + k])) << (8 * k);
      r.push_back(static_cast<std::int32_t>(u));
    }
    return r;
  }
  bool Cerrado() {
    return QTest::qWaitFor([&] { return s.state() == QLocalSocket::UnconnectedState; }, 3000);
  }
  bool conectado = false;
  QLocalSocket s;
};

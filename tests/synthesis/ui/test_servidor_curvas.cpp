// The curve-transfer socket: where it lives and the checks on its folder, the
// handshake, frames and replies, one client at a time, a second instance and
// a stale socket. Clients are in-process QLocalSockets.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QLocalSocket>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "TramasCurvas.h"
#include "UnRutaServidorCurvas.h"
#include "UnServidorCurvas.h"
#include "VariableEntorno.h"

namespace {

namespace fs = std::filesystem;

int Modo(const std::string& Ruta) {
  struct stat st {};
  if (::lstat(Ruta.c_str(), &st) != 0) return -1;
  return static_cast<int>(st.st_mode & 07777);
}

struct TRecibida {
  std::uint32_t DwData;
  QByteArray Datos;
};

// A server at a short private folder with a recording handler.
class ServidorCurvas : public ::testing::Test {
protected:
  TCarpetaTemporal carpeta{"kcv"};
  TVariableEntorno xdg{"XDG_RUNTIME_DIR", carpeta.Ruta().c_str()};
  std::vector<TRecibida> recibidas;
  int cierres = 0;

  std::unique_ptr<TServidorCurvas> Crear(std::int32_t Respuesta = 0) {
    return std::make_unique<TServidorCurvas>(
        [this, Respuesta](std::uint32_t Dw, const std::uint8_t* D, std::size_t N) {
          recibidas.push_back({Dw, QByteArray(reinterpret_cast<const char*>(D),
                                              static_cast<qsizetype>(N))});
          return Respuesta;
        },
        [this] { ++cierres; });
  }
};

TEST_F(ServidorCurvas, EndpointIsAPrivateFolderUnderTheRuntimeFolderOrTheTempFolder) {
  const std::string uid = std::to_string(::geteuid());
  const std::string t = carpeta.Ruta().string();
  const std::string largo = t + "/" + std::string(100, 'x');
  fs::create_directories(largo);
  const std::string temporal = t + "/tmp";
  fs::create_directories(temporal);
  struct TCaso {
    const char* Nombre;
    const char* Xdg;  // null: unset
    std::string Esperada;
  };
  const TCaso casos[] = {
      {"runtime folder", t.c_str(), t + "/Kinetra/comparacion-curvas"},
      {"unset", nullptr, temporal + "/Kinetra-" + uid + "/comparacion-curvas"},
      {"relative", "run", temporal + "/Kinetra-" + uid + "/comparacion-curvas"},
      {"too long for a socket", largo.c_str(), temporal + "/Kinetra-" + uid + "/comparacion-curvas"},
  };
  for (const TCaso& c : casos) {
    TVariableEntorno v("XDG_RUNTIME_DIR", c.Xdg);
    EXPECT_EQ(RutaServidorCurvas(temporal), c.Esperada) << c.Nombre;
    EXPECT_EQ(Modo(fs::path(c.Esperada).parent_path().string()), 0700) << c.Nombre;
  }
  // The runtime path is just short enough: 107 bytes in all.
  const std::string justo = t + "/" + std::string(107 - t.size() - 1 - 27, 'y');
  fs::create_directories(justo);
  TVariableEntorno v("XDG_RUNTIME_DIR", justo.c_str());
  EXPECT_EQ(RutaServidorCurvas(temporal).size(), 107u);
  EXPECT_EQ(RutaServidorCurvas(temporal).rfind(justo, 0), 0u);
}

TEST_F(ServidorCurvas, AFolderThatFailsTheChecksMeansNoTransfer) {
  const std::string t = carpeta.Ruta().string();
  // A symbolic link to a good folder, and a folder others may read.
  fs::create_directory(t + "/real");
  ::chmod((t + "/real").c_str(), 0700);
  fs::create_directory(t + "/l");
  fs::create_directory_symlink(t + "/real", t + "/l/Kinetra");
  fs::create_directories(t + "/g/Kinetra");
  ::chmod((t + "/g/Kinetra").c_str(), 0750);
  for (const std::string& x : {t + "/l", t + "/g"}) {
    TVariableEntorno v("XDG_RUNTIME_DIR", x.c_str());
    EXPECT_EQ(RutaServidorCurvas(t), "") << x;
    const auto s = Crear();
    EXPECT_FALSE(s->Escuchando()) << x;
    EXPECT_EQ(s->Ruta(), "") << x;
  }
  EXPECT_EQ(Modo(t + "/g/Kinetra"), 0750);
}

TEST_F(ServidorCurvas, FramesReachTheHandlerInOrderAndEachGetsItsReply) {
  const auto s = Crear(0);
  ASSERT_TRUE(s->Escuchando());
  EXPECT_EQ(s->Ruta(), carpeta.Ruta().string() + "/Kinetra/comparacion-curvas");
  // Only the user may reach the socket itself either.
  EXPECT_EQ(Modo(s->Ruta()) & 077, 0);
  TClienteCurvas c(s->Ruta());
  ASSERT_TRUE(c.conectado);
  // The handshake and a first frame split across writes, then two frames at once.
  c.Enviar(Saludo.left(3));
  QTest::qWait(20);
  c.Enviar(Saludo.mid(3) + Trama(0).left(5));
  QTest::qWait(20);
  c.Enviar(Trama(0).mid(5) + Trama(0x102, U32(3)) + Trama(2, QByteArray(1, '\x01')));
  EXPECT_EQ(c.Respuestas(3), (std::vector<std::int32_t>{0, 0, 0}));
  ASSERT_EQ(recibidas.size(), 3u);
  EXPECT_EQ(recibidas[0].DwData, 0u);
  EXPECT_TRUE(recibidas[0].Datos.isEmpty());
  // The whole dwData reaches the handler, which reads its low byte.
  EXPECT_EQ(recibidas[1].DwData, 0x102u);
  EXPECT_EQ(recibidas[1].Datos, U32(3));
  EXPECT_EQ(recibidas[2].Datos, QByteArray(1, '\x01'));
  // The largest frame is taken.
  c.Enviar(Trama(2, QByteArray(8 * 1001, '\0')));
  EXPECT_EQ(c.Respuestas(1).size(), 1u);
  EXPECT_EQ(recibidas.back().Datos.size(), 8 * 1001);
  EXPECT_EQ(cierres, 0);
  c.s.disconnectFromServer();
  EXPECT_TRUE(QTest::qWaitFor([&] { return cierres == 1; }, 3000));
}

TEST_F(ServidorCurvas, TheRepliedValueIsTheHandlers) {
  const auto s = Crear(-7);
  TClienteCurvas c(s->Ruta());
  c.Enviar(Saludo + Trama(1));
  EXPECT_EQ(c.Respuestas(1), (std::vector<std::int32_t>{-7}));
}

TEST_F(ServidorCurvas, AWrongHandshakeOrAnOversizedFrameClosesTheConnection) {
  const auto s = Crear();
  struct TCaso {
    const char* Nombre;
    QByteArray Bytes;
    int Recibidas;  // frames taken before the close
  };
  const TCaso casos[] = {
      {"other greeting", QByteArray("KNTRCV02") + Trama(0), 0},
      {"frame before greeting", Trama(0) + Saludo, 0},
      {"cbData one over", Saludo + Trama(0) + U32(2) + U32(8 * 1001 + 1), 1},
  };
  for (const TCaso& c : casos) {
    recibidas.clear();
    TClienteCurvas k(s->Ruta());
    k.Enviar(c.Bytes);
    EXPECT_TRUE(k.Cerrado()) << c.Nombre;
    EXPECT_EQ(static_cast<int>(recibidas.size()), c.Recibidas) << c.Nombre;
  }
  // Only a connection that had greeted reports its end to the receiver.
  EXPECT_TRUE(QTest::qWaitFor([&] { return cierres == 1; }, 3000));
  // The server goes on serving.
  recibidas.clear();
  TClienteCurvas k(s->Ruta());
  k.Enviar(Saludo + Trama(0));
  EXPECT_EQ(k.Respuestas(1).size(), 1u);
  EXPECT_EQ(recibidas.size(), 1u);
}

TEST_F(ServidorCurvas, OneClientAtATimeTheNextWaitsItsTurn) {
  const auto s = Crear();
  TClienteCurvas a(s->Ruta());
  a.Enviar(Saludo + Trama(0));
  ASSERT_EQ(a.Respuestas(1).size(), 1u);
  TClienteCurvas b(s->Ruta());
  b.Enviar(Saludo + Trama(7));
  QTest::qWait(100);
  EXPECT_EQ(recibidas.size(), 1u);
  a.Enviar(Trama(1));
  EXPECT_EQ(a.Respuestas(1).size(), 1u);
  a.s.disconnectFromServer();
  EXPECT_EQ(b.Respuestas(1).size(), 1u);
  ASSERT_EQ(recibidas.size(), 3u);
  EXPECT_EQ(recibidas[1].DwData, 1u);
  EXPECT_EQ(recibidas[2].DwData, 7u);
}

TEST_F(ServidorCurvas, ASecondInstanceLeavesTheEndpointToTheFirst) {
  const auto primero = Crear();
  ASSERT_TRUE(primero->Escuchando());
  const auto segundo = Crear();
  EXPECT_FALSE(segundo->Escuchando());
  TClienteCurvas c(primero->Ruta());
  c.Enviar(Saludo + Trama(0));
  EXPECT_EQ(c.Respuestas(1).size(), 1u);
}

TEST_F(ServidorCurvas, AStaleSocketIsReplaced) {
  const std::string ruta = RutaServidorCurvas();
  ASSERT_FALSE(ruta.empty());
  // A socket file whose program has gone: bound, never listening, closed.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un dir{};
  dir.sun_family = AF_UNIX;
  std::strncpy(dir.sun_path, ruta.c_str(), sizeof dir.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&dir), sizeof dir), 0);
  ::close(fd);
  ASSERT_TRUE(fs::exists(fs::symlink_status(ruta)));
  const auto s = Crear();
  ASSERT_TRUE(s->Escuchando());
  TClienteCurvas c(ruta);
  c.Enviar(Saludo + Trama(0));
  EXPECT_EQ(c.Respuestas(1).size(), 1u);
}

}  // namespace

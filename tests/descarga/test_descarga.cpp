// The downloader against the scripted server: a normal download, how the
// body may arrive, the failures, resuming and a stall.
#include <sys/stat.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include "PruebaDescarga.h"

namespace {
namespace fs = std::filesystem;

// A port on 127.0.0.1 where nothing listens: bound, read and closed again.
int PuertoCerrado() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in d{};
  d.sin_family = AF_INET;
  d.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t l = sizeof d;
  ::bind(s, reinterpret_cast<sockaddr*>(&d), sizeof d);
  ::getsockname(s, reinterpret_cast<sockaddr*>(&d), &l);
  ::close(s);
  return ntohs(d.sin_port);
}
}  // namespace

TEST_F(PruebaDescarga, DescargaNormal) {
  S.Responder(RespuestaCabecera(47));
  S.Responder(RespuestaCuerpo(CuerpoVersion));
  Descargar();
  EXPECT_EQ(H->GetCodigoError(), errorDescargaNinguno);
  EXPECT_EQ(H->GetDestino(), Destino());

  const auto p = S.Peticiones();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].Metodo, "HEAD");
  EXPECT_EQ(p[1].Metodo, "GET");
  for (const TPeticionHttp& q : p) {
    EXPECT_EQ(q.Ruta, "/VersionWeb.dat");
    EXPECT_EQ(q.Agente, "Multi-Descarga");
    EXPECT_EQ(q.CacheControl, "no-cache");
    EXPECT_EQ(q.Pragma, "no-cache");
  }
  EXPECT_EQ(p[1].Rango, "");

  EXPECT_EQ(LeerBytes(Destino()), CuerpoVersion);
  struct stat st {};
  ASSERT_EQ(::stat(Destino().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // The bookkeeping of the running download is gone with its end.
  EXPECT_FALSE(TFicheroIni(Control()).ExisteSeccion("Descargando"));

  ASSERT_TRUE(E.Inicio);
  EXPECT_EQ(E.Inicio->Inicio, 0);
  EXPECT_EQ(E.Inicio->Fin, 47);
  EXPECT_EQ(E.Inicio->Total, 47);
  ASSERT_FALSE(E.Posiciones.empty());
  EXPECT_EQ(E.Posiciones.back(), 47);
  EXPECT_EQ(E.Terminado, 47);
  EXPECT_FALSE(E.Detenido);
}

// However the 47 bytes arrive, the file is those bytes and nothing else.
TEST_F(PruebaDescarga, ComoLleganLosBytes) {
  struct TCaso {
    const char* Nombre;
    std::function<void(TRespuestaHttp&)> Cambio;
    std::string Previo;  // the file left by an earlier run
  };
  const TCaso casos[] = {
      {"goteo lento", [](TRespuestaHttp& R) { R.Goteo = std::chrono::milliseconds(5); }, ""},
      {"sin longitud en el GET", [](TRespuestaHttp& R) { R.Longitud.reset(); }, ""},
      {"un fichero anterior más largo", [](TRespuestaHttp&) {}, std::string(200, 'X')},
      // Cut at the announced size: nothing is written past it.
      {"más bytes que los anunciados",
       [](TRespuestaHttp& R) {
         R.Cuerpo += std::string(53, 'Z');
         R.Longitud = R.Cuerpo.size();
       },
       ""},
      {"más bytes, sin longitud",
       [](TRespuestaHttp& R) {
         R.Cuerpo += std::string(5000, 'Z');
         R.Longitud.reset();
       },
       ""},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Nombre);
    NuevaDescarga();
    fs::remove(Destino());
    if (!c.Previo.empty()) EscribirBytes(Destino(), c.Previo);
    S.Responder(RespuestaCabecera(47));
    TRespuestaHttp r = RespuestaCuerpo(CuerpoVersion);
    c.Cambio(r);
    S.Responder(r);
    Descargar();
    EXPECT_EQ(H->GetCodigoError(), errorDescargaNinguno);
    EXPECT_EQ(LeerBytes(Destino()), CuerpoVersion);
    EXPECT_EQ(E.Terminado, 47);
  }
}

TEST_F(PruebaDescarga, Fallos) {
  struct TCaso {
    const char* Nombre;
    std::vector<TRespuestaHttp> Respuestas;
    std::string URL;  // empty: the server's version file
    int Error;
    std::vector<std::string> Metodos;
  };
  const std::string servidor = S.URL("");
  const TCaso casos[] = {
      {"HEAD sin Content-Length", {RespuestaCabecera(std::nullopt)}, "", 3, {"HEAD"}},
      {"HEAD con longitud 0", {RespuestaCabecera(0)}, "", 3, {"HEAD"}},
      {"HEAD 404", {RespuestaCabecera(0, 404)}, "", 3, {"HEAD"}},
      {"más de 1 MiB", {RespuestaCabecera(1024 * 1024 + 1)}, "", 3, {"HEAD"}},
      {"GET 404", {RespuestaCabecera(47), [] { auto r = RespuestaCuerpo("no"); r.Estado = 404; return r; }()},
       "", 3, {"HEAD", "GET"}},
      // A part of the file to a request for all of it.
      {"206 sin rango pedido",
       {RespuestaCabecera(47), [] { auto r = RespuestaCuerpo(CuerpoVersion); r.Estado = 206;
          r.RangoContenido = "bytes 0-46/47"; return r; }()},
       "", 3, {"HEAD", "GET"}},
      {"esquema ftp", {}, "ftp://127.0.0.1:" + std::to_string(S.Puerto()) + "/VersionWeb.dat", 2, {}},
      {"sin esquema", {}, "127.0.0.1/VersionWeb.dat", 2, {}},
      {"nadie escucha", {}, "http://127.0.0.1:" + std::to_string(PuertoCerrado()) + "/VersionWeb.dat", 2, {}},
      {"camino sin nombre", {}, servidor + "/", 4, {}},
      {"nombre ..", {}, servidor + "/a/..", 4, {}},
      {"nombre con consulta", {}, servidor + "/?f=VersionWeb.dat", 4, {}},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Nombre);
    NuevaDescarga();
    fs::remove(Destino());
    fs::remove(Control());
    const std::size_t antes = S.Peticiones().size();
    for (const TRespuestaHttp& r : c.Respuestas) S.Responder(r);
    Descargar(c.URL);
    EXPECT_EQ(H->GetCodigoError(), c.Error);
    std::vector<std::string> m = Metodos();
    m.erase(m.begin(), m.begin() + static_cast<std::ptrdiff_t>(antes));
    EXPECT_EQ(m, c.Metodos);
    EXPECT_EQ(E.Detenido, 0);
    EXPECT_FALSE(E.Terminado);
    if (c.Metodos.size() < 2) {
      // Nothing was asked for: no file, no bookkeeping.
      EXPECT_FALSE(fs::exists(Destino()));
      EXPECT_FALSE(fs::exists(Control()));
    }
  }
}

// A transfer that ends before the size announced is a failed download: the
// file of an earlier run and the resume record are left as they were.
TEST_F(PruebaDescarga, UnaTransferenciaCortadaNoSustituyeNada) {
  // The earlier good file: the same 47 bytes of an older version.
  const std::string anterior = "[Internet]\r\nVersion=3.9.0.0\r\nFecha=2023-11-30\r\n";
  ASSERT_EQ(anterior.size(), 47u);
  const std::string b = CuerpoLargo();
  auto cortada = [](std::string Cuerpo, std::optional<std::size_t> Longitud) {
    TRespuestaHttp r = RespuestaCuerpo(std::move(Cuerpo));
    r.Longitud = Longitud;
    return r;
  };
  TRespuestaHttp reanudada = cortada(b.substr(100, 50), 200);
  reanudada.Estado = 206;
  reanudada.RangoContenido = "bytes 100-299/300";
  struct TCaso {
    const char* Nombre;
    std::size_t Total;     // announced by the HEAD
    std::string Previo;    // the file before
    int Descargado;        // the record before; -1: none
    TRespuestaHttp Respuesta;
    const char* DescargadoDespues;
  };
  const TCaso casos[] = {
      // 47 announced, 21 sent, then the connection closes.
      {"cortada", 47, anterior, -1, cortada(CuerpoVersion.substr(0, 21), 47), "0"},
      {"cortada sin longitud", 47, anterior, -1, cortada(CuerpoVersion.substr(0, 21), std::nullopt),
       "0"},
      {"una respuesta entera más corta que el tamaño", 47, anterior, -1,
       cortada(CuerpoVersion.substr(0, 21), 21), "0"},
      // 100 of 300 held from a cancelled run; the rest asked for, 50 of its 200 sent.
      {"reanudada y cortada", 300, std::string(100, 'X'), 100, reanudada, "100"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Nombre);
    NuevaDescarga();
    EscribirBytes(Destino(), c.Previo);
    fs::remove(Control());
    if (c.Descargado >= 0) EscribirControl(c.Descargado, static_cast<int>(c.Total));
    S.Responder(RespuestaCabecera(c.Total));
    S.Responder(c.Respuesta);
    Descargar();
    EXPECT_EQ(H->GetCodigoError(), errorDescargaPeticion);
    EXPECT_EQ(E.Detenido, 0);
    EXPECT_FALSE(E.Terminado);
    EXPECT_EQ(LeerBytes(Destino()), c.Previo);
    EXPECT_EQ(LeerControl("Descargado"), c.DescargadoDespues);
    EXPECT_EQ(LeerControl("Total"), std::to_string(c.Total));
    // Nothing else is left beside them.
    std::size_t ficheros = 0;
    for ([[maybe_unused]] const auto& f : fs::directory_iterator(T.Ruta())) ++ficheros;
    EXPECT_EQ(ficheros, 2u);
  }
}

TEST_F(PruebaDescarga, ElDuenoNiegaElInicio) {
  E.RespuestaIniciar = false;
  S.Responder(RespuestaCabecera(47));
  Descargar();
  EXPECT_EQ(H->GetCodigoError(), errorDescargaPeticion);
  EXPECT_EQ(Metodos(), std::vector<std::string>{"HEAD"});
  EXPECT_EQ(E.Detenido, 0);
}

TEST_F(PruebaDescarga, ElDuenoDetieneElProgreso) {
  // The first block ends it: the transfer is complete with what it holds.
  E.DetenerEn = 1;
  S.Responder(RespuestaCabecera(300));
  auto r = RespuestaCuerpo(CuerpoLargo());
  r.Goteo = std::chrono::milliseconds(1);
  S.Responder(r);
  Descargar();
  EXPECT_EQ(H->GetCodigoError(), errorDescargaNinguno);
  ASSERT_EQ(E.Posiciones.size(), 1u);
  ASSERT_TRUE(E.Terminado);
  EXPECT_EQ(*E.Terminado, E.Posiciones[0]);
  EXPECT_EQ(LeerBytes(Destino()), CuerpoLargo().substr(0, static_cast<std::size_t>(*E.Terminado)));
}

// The owner asks AlIniciar for a range of a 300-byte file: the transfer is
// complete with the bytes asked for, and the file holds bytes [0, end of the
// range); one cut short of it fails and leaves the earlier file.
TEST_F(PruebaDescarga, UnRangoPedido) {
  const std::string b = CuerpoLargo();
  const std::string X = std::string(300, 'X');
  // The same 47 bytes of an older version.
  const std::string anterior = "[Internet]\r\nVersion=3.9.0.0\r\nFecha=2023-11-30\r\n";
  // The server answers the Range header from the whole file.
  TRespuestaHttp servidor = RespuestaCuerpo(b);
  servidor.ServirRango = true;
  // A 206 for the bytes [Desde, Hasta] that sends only the first Enviados.
  auto cortada = [&](std::size_t Desde, std::size_t Hasta, std::size_t Enviados) {
    TRespuestaHttp r = RespuestaCuerpo(b.substr(Desde, Enviados));
    r.Estado = 206;
    r.Longitud = Hasta - Desde + 1;
    r.RangoContenido = "bytes " + std::to_string(Desde) + "-" + std::to_string(Hasta) + "/300";
    return r;
  };
  struct TCaso {
    const char* Nombre;
    TEventosDescarga::TInicio Pedir;  // Total unused
    std::string Previo;               // the file before; empty: none
    TRespuestaHttp Respuesta;
    std::string Rango;                // the GET's Range header
    int Error;
    std::string Fichero;              // the file after
  };
  const TCaso casos[] = {
      {"los 50 primeros", {0, 49, 0}, "", servidor, "bytes=0-49", 0, b.substr(0, 50)},
      {"los 50 primeros sobre un fichero más largo", {0, 49, 0}, X, servidor, "bytes=0-49", 0,
       b.substr(0, 50)},
      {"un tramo tras lo que ya hay", {100, 149, 0}, X.substr(0, 100), servidor, "bytes=100-149", 0,
       X.substr(0, 100) + b.substr(100, 50)},
      {"desde un byte hasta el final", {120, 0, 0}, X.substr(0, 120), servidor, "bytes=120-", 0,
       X.substr(0, 120) + b.substr(120)},
      // A 200 is the file from byte 0: what lies past the range is dropped.
      {"un servidor que ignora el rango", {0, 49, 0}, "", RespuestaCuerpo(b), "bytes=0-49", 0,
       b.substr(0, 50)},
      // Up to the last byte is the whole file: no range is asked for.
      {"hasta el último byte", {0, 299, 0}, "", servidor, "", 0, b},
      {"los 50 primeros, cortados", {0, 49, 0}, anterior, cortada(0, 49, 20), "bytes=0-49", 3,
       anterior},
      {"un tramo cortado", {100, 149, 0}, X.substr(0, 100), cortada(100, 149, 20), "bytes=100-149",
       3, X.substr(0, 100)},
      {"un 200 más corto que el rango", {0, 49, 0}, anterior, RespuestaCuerpo(b.substr(0, 20)),
       "bytes=0-49", 3, anterior},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Nombre);
    NuevaDescarga();
    fs::remove(Destino());
    fs::remove(Control());
    if (!c.Previo.empty()) EscribirBytes(Destino(), c.Previo);
    E.Pedir = c.Pedir;
    S.Responder(RespuestaCabecera(300));
    S.Responder(c.Respuesta);
    Descargar();
    EXPECT_EQ(H->GetCodigoError(), c.Error);
    ASSERT_EQ(Metodos().back(), "GET");
    EXPECT_EQ(S.Peticiones().back().Rango, c.Rango);
    EXPECT_EQ(LeerBytes(Destino()), c.Fichero);
    if (c.Error == 0) {
      EXPECT_EQ(E.Terminado, static_cast<std::int64_t>(c.Fichero.size()));
      EXPECT_FALSE(E.Detenido);
      EXPECT_FALSE(TFicheroIni(Control()).ExisteSeccion("Descargando"));
    } else {
      EXPECT_EQ(E.Detenido, 0);
      EXPECT_FALSE(E.Terminado);
      EXPECT_EQ(LeerControl("Total"), "300");
    }
  }
}

TEST_F(PruebaDescarga, CuerpoVacioTerminaConCeroBytes) {
  S.Responder(RespuestaCabecera(47));
  S.Responder(RespuestaCuerpo(""));
  Descargar();
  EXPECT_EQ(H->GetCodigoError(), errorDescargaNinguno);
  EXPECT_EQ(E.Terminado, 0);
  EXPECT_EQ(LeerBytes(Destino()), "");
}

// A stored offset of 100 with the stored total, against a 300-byte file whose
// first 100 bytes ("X") an earlier run left.
TEST_F(PruebaDescarga, Reanudar) {
  const std::string b = CuerpoLargo();
  auto parcial = [&](const std::string& Rango) {
    TRespuestaHttp r = RespuestaCuerpo(b.substr(100));
    r.Estado = 206;
    r.RangoContenido = Rango;
    return r;
  };
  struct TCaso {
    const char* Nombre;
    int Total;  // stored
    int Descargado;
    TRespuestaHttp Respuesta;
    std::string Rango;  // the request's Range header
    std::int64_t Inicio, Fin;  // given to AlIniciar
    int Error;
    std::string Fichero;
  };
  const TCaso casos[] = {
      {"mismo total", 300, 100, parcial("bytes 100-299/300"), "bytes=100-", 100, 0, 0,
       std::string(100, 'X') + b.substr(100)},
      {"otro total", 250, 100, RespuestaCuerpo(b), "", 0, 300, 0, b},
      {"desplazamiento igual al tamaño", 300, 300, RespuestaCuerpo(b), "", 0, 300, 0, b},
      {"un 200 que ignora el rango", 300, 100, RespuestaCuerpo(b), "bytes=100-", 100, 0, 0, b},
      {"un 206 desde otro byte", 300, 100, parcial("bytes 0-199/300"), "bytes=100-", 100, 0, 3,
       std::string(100, 'X')},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Nombre);
    NuevaDescarga();
    EscribirBytes(Destino(), std::string(100, 'X'));
    EscribirControl(c.Descargado, c.Total);
    S.Responder(RespuestaCabecera(300));
    S.Responder(c.Respuesta);
    Descargar();
    EXPECT_EQ(H->GetCodigoError(), c.Error);
    ASSERT_GE(S.Peticiones().size(), 2u);
    EXPECT_EQ(S.Peticiones().back().Rango, c.Rango);
    ASSERT_TRUE(E.Inicio);
    EXPECT_EQ(E.Inicio->Inicio, c.Inicio);
    EXPECT_EQ(E.Inicio->Fin, c.Fin);
    EXPECT_EQ(LeerBytes(Destino()), c.Fichero);
    if (c.Error == 0) {
      EXPECT_EQ(E.Terminado, 300);
      EXPECT_FALSE(TFicheroIni(Control()).ExisteSeccion("Descargando"));
    } else {
      EXPECT_EQ(E.Detenido, 0);
      // The new total is stored for the next run.
      EXPECT_EQ(LeerControl("Total"), "300");
    }
  }
}

// Destroying the downloader while the server holds the transfer returns
// within the cancel check's second, keeps the bytes received for the next
// run, and that run asks for the rest.
TEST_F(PruebaDescarga, AtascoCanceladoYReanudado) {
  const std::string b = CuerpoLargo();
  S.Responder(RespuestaCabecera(300));
  TRespuestaHttp r = RespuestaCuerpo(b);
  r.AtascarTras = 120;
  S.Responder(r);
  ASSERT_TRUE(H->Descargar(S.URL("/VersionWeb.dat"), T.Ruta().string()));
  ASSERT_TRUE(EsperarHasta([&] { return S.Atascado() && E.UltimaPosicion == 120; }));
  const auto t0 = std::chrono::steady_clock::now();
  H.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
  EXPECT_EQ(E.Detenido, 120);
  EXPECT_FALSE(E.Terminado);
  EXPECT_EQ(LeerControl("Descargado"), "120");
  EXPECT_EQ(LeerControl("Total"), "300");
  EXPECT_EQ(LeerBytes(Destino()), b.substr(0, 120));

  NuevaDescarga();
  S.Responder(RespuestaCabecera(300));
  TRespuestaHttp resto = RespuestaCuerpo(b.substr(120));
  resto.Estado = 206;
  resto.RangoContenido = "bytes 120-299/300";
  S.Responder(resto);
  Descargar();
  EXPECT_EQ(S.Peticiones().back().Rango, "bytes=120-");
  EXPECT_EQ(E.Terminado, 300);
  EXPECT_EQ(LeerBytes(Destino()), b);
}

TEST_F(PruebaDescarga, OtraDescargaEsperaALaPrimera) {
  S.Responder(RespuestaCabecera(300));
  TRespuestaHttp r = RespuestaCuerpo(CuerpoLargo());
  r.AtascarTras = 10;
  S.Responder(r);
  ASSERT_TRUE(H->Descargar(S.URL("/VersionWeb.dat"), T.Ruta().string()));
  ASSERT_TRUE(EsperarHasta([&] { return S.Atascado() && E.UltimaPosicion == 10; }));
  EXPECT_FALSE(H->Descargar(S.URL("/VersionWeb.dat"), T.Ruta().string()));
  H->Cancelar();
  ASSERT_TRUE(EsperarHasta([&] { return H->Terminada(); }));
  EXPECT_EQ(E.Detenido, 10);
}

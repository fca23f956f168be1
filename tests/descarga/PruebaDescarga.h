#pragma once
// One download against the scripted server, in a temporary settings folder:
// the downloader with every event recorded, and the files it leaves.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "Esperar.h"
#include "ServidorHttpPrueba.h"
#include "UnPathsKinetra.h"
#include "UnTFicheroIni.h"
#include "UnTHebraDescarga.h"

// What the events received, written on the worker thread and read once the
// download has ended (Terminada orders the two).
struct TEventosDescarga {
  struct TInicio {
    std::int64_t Inicio, Fin, Total;
  };
  std::optional<TInicio> Inicio;
  std::vector<std::int64_t> Posiciones;
  std::optional<std::int64_t> Terminado;
  std::optional<std::int64_t> Detenido;
  std::atomic<std::int64_t> UltimaPosicion{0};
  bool RespuestaIniciar = true;
  // The range AlIniciar asks for in place of the one it is given.
  std::optional<TInicio> Pedir;
  // AlProgresar answers false once the position reaches it.
  std::int64_t DetenerEn = -1;

  // Back to nothing received, for the next download of a table.
  void Limpiar() {
    Inicio.reset();
    Posiciones.clear();
    Terminado.reset();
    Detenido.reset();
    UltimaPosicion = 0;
    Pedir.reset();
  }
};

class PruebaDescarga : public ::testing::Test {
protected:
  PruebaDescarga() : carpetaAnterior(CarpetaDatos) {
    CarpetaDatos = T.Ruta().string() + "/";
    Conectar(*H);
  }
  ~PruebaDescarga() override {
    H.reset();
    CarpetaDatos = carpetaAnterior;
  }

  void Conectar(THebraDescarga& D) {
    D.AlIniciar = [this](void* Datos, std::int64_t& I, std::int64_t& F, std::int64_t Total) {
      EXPECT_EQ(Datos, this);
      E.Inicio = TEventosDescarga::TInicio{I, F, Total};
      if (E.Pedir) {
        I = E.Pedir->Inicio;
        F = E.Pedir->Fin;
      }
      return E.RespuestaIniciar;
    };
    D.AlProgresar = [this](void*, std::int64_t P, std::int64_t) {
      E.Posiciones.push_back(P);
      E.UltimaPosicion = P;
      return E.DetenerEn < 0 || P < E.DetenerEn;
    };
    D.AlTerminar = [this](void*, std::int64_t B) { E.Terminado = B; };
    D.AlDetener = [this](void*, std::int64_t B) { E.Detenido = B; };
    D.DatosAlIniciar = D.DatosAlProgresar = D.DatosAlTerminar = D.DatosAlDetener = this;
  }

  // A fresh downloader, nothing received: the next case of a table.
  void NuevaDescarga() {
    H = std::make_unique<THebraDescarga>();
    Conectar(*H);
    E.Limpiar();
  }

  // Downloads URL (the server's "/VersionWeb.dat" when empty) and waits for the end.
  void Descargar(const std::string& URL = {}) {
    ASSERT_TRUE(H->Descargar(URL.empty() ? S.URL("/VersionWeb.dat") : URL, T.Ruta().string()));
    ASSERT_TRUE(EsperarHasta([&] { return H->Terminada(); }));
  }

  std::string Destino() const { return T.Ruta("VersionWeb.dat"); }
  std::string Control() const { return T.Ruta("Download.ini"); }
  void EscribirControl(int Descargado, int Total) {
    EscribirBytes(Control(), "[Descargando]\r\nTotal=" + std::to_string(Total) +
                                 "\r\nDescargado=" + std::to_string(Descargado) + "\r\n");
  }
  std::string LeerControl(const char* Clave) const {
    return TFicheroIni(Control()).LeerCadena("Descargando", Clave, "-");
  }
  std::vector<std::string> Metodos() const {
    std::vector<std::string> m;
    for (const TPeticionHttp& p : S.Peticiones()) m.push_back(p.Metodo);
    return m;
  }

  TCarpetaTemporal T{"kinetra-descarga"};
  TServidorHttpPrueba S;
  TEventosDescarga E;
  // Goes before the server and the folder.
  std::unique_ptr<THebraDescarga> H = std::make_unique<THebraDescarga>();

private:
  std::string carpetaAnterior;
};

// 300 distinct-looking bytes, for the ranged transfers.
inline std::string CuerpoLargo() {
  std::string c;
  for (int i = 0; i < 300; ++i) c += static_cast<char>('a' + (i * 7) % 26);
  return c;
}

// The version file of the examples: 12 + 17 + 18 = 47 bytes.
inline const std::string CuerpoVersion = "[Internet]\r\nVersion=4.6.2.0\r\nFecha=2024-05-01\r\n";

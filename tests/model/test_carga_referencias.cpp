// What a load builds, against saves recorded before the loader found its
// nodes through an index of names: every mechanism fixture, a large
// mechanism generated here (every dyad kind on points and links met at
// random, coupler points, deletions in the middle, and more dyads after them)
// and that file with older names for a fixed point and an end point. Each is
// loaded into a closed model and saved at once; the save (names, section
// order, values) must be the recorded one byte for byte. The generated
// mechanism's own save is checked too: it shows the names after the editing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "DescripcionTransportada.h"
#include "FixtureMecanismo.h"
#include "MecanismosPrueba.h"
#include "MensajesGuionizados.h"
#include "UnCodificacion.h"
#include "UnContenedorEntidades.h"
#include "UnFicheroMecanismo.h"
#include "UnParametrosPizarra.h"
#include "UnTVersionInfo.h"

namespace {

// A closed model for one file, the board hooks of the mechanism-file tests
// (Href = 768 - (738 - 600) = 630), no carried sections, the description
// written back as read.
struct TEntorno {
  TCarpetaTemporal Carpeta{"kinetra-carga"};
  TMontaje M;
  TDescripcionTransportada Descripcion;

  TEntorno() {
    TEnganchesPizarra& P = EnganchesPizarra();
    P.TamanoPantalla = [] { return TTamanoPantalla{1024, 768}; };
    P.AlturaVentanaPrincipal = [] { return 738; };
    P.AlturaPizarra = [] { return 600; };
    ParametrosPizarra().Inicializar();
    VaciarSeccionesTransportadas();
  }
  ~TEntorno() {
    VaciarSeccionesTransportadas();
    EnganchesPizarra() = {};
    ParametrosPizarra().Inicializar();
  }

  // Loads the bytes; true when the file read cleanly.
  bool Cargar(const std::string& Bytes) {
    const std::string Ruta = Carpeta.Ruta("entrada.Mec");
    EscribirBytes(Ruta, Bytes);
    return CargarMecanismo(M.Arbol, Ruta).Limpia;
  }
  std::string Guardar() {
    const std::string Ruta = Carpeta.Ruta("salida.Mec");
    const TResultadoGuardado r = GuardarMecanismo(M.Arbol, Ruta);
    EXPECT_TRUE(r.Correcto) << r.Motivo;
    return LeerBytes(Ruta);
  }
};

// The version key of a save, whatever the running version: the recorded
// saves hold "0".
std::string SinVersion(std::string Bytes) {
  const std::string Clave = "[Kinetra]\r\nVersi\xF3n=";
  const std::size_t i = Bytes.find(Clave);
  if (i == std::string::npos) return Bytes;
  const std::size_t Desde = i + Clave.size();
  return Bytes.replace(Desde, Bytes.find("\r\n", Desde) - Desde, "0");
}

std::string Referencia(const std::string& Nombre) {
  return LeerBytes(std::string(KINETRA_FIXTURES) + "/carga/" + Nombre);
}

// --- The generated mechanism ---------------------------------------------------------------

// Picks from the registry lists by a fixed sequence, so the same mechanism
// comes out every time.
struct TSorteo {
  unsigned Estado = 12345;
  std::size_t Siguiente(std::size_t n) {
    Estado = Estado * 1103515245u + 12345u;
    return (Estado >> 16) % n;
  }
};

// The node of the k-th of the tree's own nodes of a code (counted round).
TNodoArbol* NodoDeCodigo(TArbolMecanismo& Arbol, int Codigo, std::size_t k) {
  std::vector<TNodoArbol*> Nodos;
  for (TNodoArbol* N = Arbol.GetPrimero(); N; N = N->GetSiguiente())
    if (N->GetCodigo() == Codigo && N->GetDatos() && N->GetDatos()->GetNodo() == N)
      Nodos.push_back(N);
  return Nodos.empty() ? nullptr : Nodos[k % Nodos.size()];
}

class TGenerador {
 public:
  explicit TGenerador(TMontaje& M) : m(M) {}

  // A dyad of the code on points (and links where the kind takes one) drawn
  // from the registry, with its default geometry, as the editor adds it.
  TNodoArbol* Diada(int Codigo) {
    const bool Movil = EsCodigoDiadaMovil(Codigo);
    TNodoArbol* A = Codigo == codigoDiadaBielaDeslizanteFija ? Eslabon() : Punto();
    TNodoArbol* B = !Movil ? nullptr : Codigo == codigoDiadaBielaManivelaMovil ? Eslabon() : Punto();
    if (B == A) B = Punto();
    TNodoArbol* R = CrearDiadaArbol(Codigo, m.Arbol, A, B);
    if (!R) return nullptr;
    static_cast<TMecanismo*>(R->GetDatos())->AsignarGeometriaPorDefecto();
    ActualizarCdgEslabones(m.Arbol);
    return R;
  }

  // Every dyad kind once, from the kind Desde on (25 .. 38, round).
  void Ronda(int Desde = codigoDiada4BarrasFija) {
    constexpr int Primero = codigoDiada4BarrasFija;
    constexpr int Tipos = codigoDiadaAmortiguadorFija - Primero + 1;
    for (int i = 0; i < Tipos; ++i) Diada(Primero + (Desde - Primero + i) % Tipos);
  }

  TNodoArbol* PuntoAsociado(TNodoArbol* Eslabon) {
    TNodoArbol* N = CrearPuntoAsociado(Eslabon);
    ActualizarCdgEslabones(m.Arbol);
    return N;
  }

  // As the editor deletes a dyad or a coupler point.
  void Eliminar(TNodoArbol* N) {
    m.Arbol.Eliminar(N);
    ActualizarCdgEslabones(m.Arbol);
    EliminarNodosVacios(m.Arbol);
  }

 private:
  // A moving point: an end point or a coupler point.
  TNodoArbol* Punto() {
    const TListaEntidad& P = ListaEntidades().Puntos();
    return P[sorteo.Siguiente(P.size())]->GetNodo();
  }
  // A guide link: a bar, or now and then an eccentricity.
  TNodoArbol* Eslabon() {
    if (TNodoArbol* N = sorteo.Siguiente(3) == 0
                            ? NodoDeCodigo(m.Arbol, codigoExcentricidad, sorteo.Siguiente(97))
                            : nullptr)
      return N;
    const TListaEntidad& B = ListaEntidades().Barras();
    return B[sorteo.Siguiente(B.size())]->GetNodo();
  }

  TMontaje& m;
  TSorteo sorteo;
};

// The four-bar; three rounds of every dyad kind, the first from the fixed
// spring dyad, so that its fixed point and the first guide line's are both
// "Punto Fijo F1"; coupler points on the four-bar's coupler (in the middle of
// the tree), on an eccentricity and on a moving slider; two dyads and a
// coupler point deleted; a fourth round.
void Generar(TMontaje& M) {
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  TGenerador G(M);
  G.Ronda(codigoDiadaMuelleFija);
  G.Ronda();
  G.PuntoAsociado(F.Acoplador->GetNodo());
  G.PuntoAsociado(NodoDeCodigo(M.Arbol, codigoExcentricidad, 2));
  TNodoArbol* Asociado = G.PuntoAsociado(NodoDeCodigo(M.Arbol, codigoDeslizaderaMovil, 3));
  G.Ronda();
  G.Eliminar(M.Arbol.GetRaiz(5));
  G.Eliminar(Asociado);
  G.Eliminar(M.Arbol.GetRaiz(20));
  G.PuntoAsociado(NodoDeCodigo(M.Arbol, codigoBarra, 30));
  G.Ronda();
}

std::string Generado() {
  TEntorno E;
  Generar(E.M);
  return E.Guardar();
}

// Texto with its one occurrence of De replaced by A.
std::string Reemplazar(std::string Texto, const std::string& De, const std::string& A) {
  const std::size_t i = Texto.find(De);
  EXPECT_NE(i, std::string::npos) << De;
  if (i == std::string::npos) return Texto;
  EXPECT_EQ(Texto.find(De, i + 1), std::string::npos) << De << " is not unique";
  return Texto.replace(i, De.size(), A);
}

}  // namespace

TEST(CargaReferencias, EachFixtureLoadsToTheTreeRecorded) {
  for (const char* Nombre :
       {"cuatro_barras_diada.Mec", "biela_manivela.Mec", "biela_manivela_excentrica.Mec"}) {
    SCOPED_TRACE(Nombre);
    TEntorno E;
    EXPECT_TRUE(E.Cargar(BytesFixtureMecanismo(Nombre)));
    EXPECT_EQ(SinVersion(E.Guardar()), Referencia(Nombre));
  }
}

TEST(CargaReferencias, AGeneratedMechanismSavesAndLoadsToTheTreeRecorded) {
  const std::string Fichero = Generado();
  EXPECT_EQ(SinVersion(Fichero), Referencia("generado.Mec"));
  TEntorno E;
  EXPECT_TRUE(E.Cargar(Fichero));
  EXPECT_EQ(SinVersion(E.Guardar()), Referencia("generado.Mec"));
}

// Names the compatible search rebuilds from the creation counters and its
// misses: an end point's section, a dyad's attachment (which then lands on
// the point the counters name) and a fixed point's section that no rebuilt
// name reaches (skipped with the reader's warning).
TEST(CargaReferencias, OlderNamesLoadToTheTreeRecorded) {
  std::string Fichero = Generado();
  Fichero = Reemplazar(Fichero, "[Punto AZ]", "[Punto Viejo]");
  const std::string Muelle =
      "[Muelle Fijo 21]\r\nTipo Entidad=Diada Muelle Fija\r\nMecanismo Cruzado=No\r\n";
  Fichero = Reemplazar(Fichero, Muelle + "Enlace(A)=Punto C", Muelle + "Enlace(A)=Punto Viejo");
  Fichero = Reemplazar(Fichero, "[Punto Fijo F21]", "[Punto Fijo Viejo]");
  Mensajes().PermitirMensajes();
  TEntorno E;
  E.Cargar(Fichero);
  EXPECT_EQ(SinVersion(E.Guardar()), Referencia("generado_antiguo.Mec"));
}

// The main window over a real mechanism built by the tree factories: the
// solve behind Refrescar and ReiniciarPaneles, the tree's state icons, the
// motor and its combo, and closing. The four-bar is the default one (pivots
// (0, 0) and (8, 0); 3, 7, 5), crank at 60 degrees, w 10, alfa 0; joint B
// by circle intersection is (8.075217090, 4.999434207).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "CarpetaTemporal.h"
#include "EntornoVentana.h"
#include "MensajesGuionizados.h"
#include "UnFicheroMecanismo.h"
#include "UnTFicheroIni.h"
#include "UnArbol.h"
#include "UnCIRs.h"
#include "UnContenedorEntidades.h"
#include "UnTApoyo.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTDiada4BarrasFija.h"
#include "UnTEntidadMotora.h"
#include "UnTListaEntidades.h"
#include "UnTMec4Barras.h"
#include "UnTPuntoExtremo.h"
#include "UnVentanaPrincipal.h"

namespace {

constexpr std::uint8_t Ciclo = 1, Diagramas = 2;

Real Rad(Real Grados) { return Grados * Pi / 180; }

template <typename T>
T* De(TNodoArbol* N) {
  return N ? dynamic_cast<T*>(N->GetDatos()) : nullptr;
}

struct TCuatroBarras {
  TNodoArbol* Raiz = nullptr;
  TBarra* Manivela = nullptr;
  TPuntoExtremo* A = nullptr;
  TBarra* Acoplador = nullptr;
  TPuntoExtremo* B = nullptr;
  TBarra* Balancin = nullptr;
};

// As a new mechanism is made: the factory, its default geometry, the centres
// of gravity; the motor's rotating default at 60 degrees.
TCuatroBarras CrearCuatroBarras(TVentanaPrincipal& V) {
  TCuatroBarras F;
  TArbolMecanismo& Arbol = V.ArbolMecanismo();
  F.Raiz = CrearMecanismoArbol(Arbol, codigoMec4Barras);
  De<TMec4Barras>(F.Raiz)->AsignarGeometriaPorDefecto();
  ActualizarCdgEslabones(Arbol);
  F.Manivela = De<TBarra>(F.Raiz->GetHijo(0)->GetPrimerHijo());
  F.A = De<TPuntoExtremo>(F.Raiz->GetHijo(1));
  F.Acoplador = De<TBarra>(F.Raiz->GetHijo(1)->GetPrimerHijo());
  F.B = De<TPuntoExtremo>(F.Raiz->GetHijo(2));
  F.Balancin = De<TBarra>(F.Raiz->GetHijo(2)->GetPrimerHijo());
  EntidadMotora().DefectoRotativo.Posicion = Rad(60);
  EntidadMotora().InicializarPosicion();
  return F;
}

void EsperarB(const TCuatroBarras& F) {
  EXPECT_NEAR(static_cast<double>(F.B->GetPosicion(0).X), 8.075217090, 1e-6);
  EXPECT_NEAR(static_cast<double>(F.B->GetPosicion(0).Y), 4.999434207, 1e-6);
}

std::string Texto(const QString& S) { return S.toStdString(); }

}  // namespace

TEST(VentanaMecanismo, RefrescarResuelveLaPosicionCeroEnElEditor) {
  TEntornoVentana entorno;
  auto v = CrearVentana(true);
  const TCuatroBarras F = CrearCuatroBarras(*v);
  DimensionarCIRs(1);
  v->Refrescar();
  ASSERT_TRUE(F.B->GetPosicionValida(0));
  EsperarB(F);
  EXPECT_EQ(Texto(v->EditMotor->text()), "60 °");
  // The centres follow: the crank and the coupler turn relative to each other about A.
  const TCIRRelativo* C = CIRsRelativos().GetCIR(0, 1, 0);
  ASSERT_NE(C, nullptr);
  EXPECT_TRUE(C->Valido && C->Calculable);
  EXPECT_NEAR(static_cast<double>(C->Posicion.X), 1.5, 1e-9);
  EXPECT_NEAR(static_cast<double>(C->Posicion.Y), 2.598076211, 1e-9);

  // In the Ciclo view the stored results stand: a motor change does not re-solve.
  DefinicionCiclo().SetNumeroPosiciones(2);
  DefinicionCiclo().LongitudCiclo = 1;
  v->SetCicloCalculado(true);
  v->SetVistaActual(Ciclo);
  v->SetPosicionActual(1);
  EntidadMotora().SetPosicion(1, Rad(60));
  v->Refrescar();
  EXPECT_FALSE(F.B->GetResuelta(1));
}

TEST(VentanaMecanismo, SinMotorOSinMecanismoNadaSeResuelve) {
  TEntornoVentana entorno;
  auto v = CrearVentana(false);
  const TCuatroBarras F = CrearCuatroBarras(*v);
  v->Refrescar();  // no mechanism open
  EXPECT_FALSE(F.B->GetResuelta(0));
  v->SetModoEdicion(true);
  EntidadMotora().SetNodo(nullptr);
  v->CalcularInstante(0, true, true);
  v->Refrescar();
  EXPECT_FALSE(F.B->GetResuelta(0));
  EntidadMotora().SetNodo(F.Manivela->GetNodo());
  v->CalcularInstante(0, false, true);
  EsperarB(F);
  EXPECT_FALSE(F.B->GetCinematicaValida(0));
}

TEST(VentanaMecanismo, ReiniciarPanelesDejaResueltaLaPosicionCero) {
  TEntornoVentana entorno;
  auto v = CrearVentana(true);
  const TCuatroBarras F = CrearCuatroBarras(*v);
  EntidadMotora().SetPosicion(0, 0);
  F.Acoplador->PuntoCdg = nullptr;
  v->ReiniciarPaneles();
  // Position 0 takes the motor's default and is solved; links get their centre of gravity.
  EXPECT_EQ(EntidadMotora().GetPosicion(0), Rad(60));
  EsperarB(F);
  EXPECT_TRUE(F.B->GetCinematicaValida(0));
  EXPECT_EQ(F.Acoplador->PuntoCdg, F.A);
  EXPECT_EQ(CIRsRelativos().GetNumeroEslabones(), 3);
  EXPECT_EQ(CIRsRelativos().GetNumeroPosiciones(), 1);
}

TEST(VentanaMecanismo, IconosDeEstadoDeUnaDiadaQueNoSeMonta) {
  TEntornoVentana entorno;
  auto v = CrearVentana(true);
  const TCuatroBarras F = CrearCuatroBarras(*v);
  TArbolMecanismo& a = v->ArbolMecanismo();
  // A fixed four-bar dyad on B with its pivot at (30, 0) and bars of 1: too short.
  TNodoArbol* diada = CrearDiadaArbol(codigoDiada4BarrasFija, a, F.B->GetNodo(), nullptr);
  auto* d = De<TDiada4BarrasFija>(diada);
  d->AsignarGeometriaPorDefecto();
  ActualizarCdgEslabones(a);
  auto* barra5 = De<TBarra>(diada->GetHijo(0)->GetPrimerHijo());
  auto* barra6 = De<TBarra>(diada->GetHijo(1)->GetPrimerHijo());
  De<TApoyo>(diada->GetHijo(2))->SetPosicion(0, Vector(30, 0));
  barra5->SetLongitud(1);
  barra6->SetLongitud(1);
  ASSERT_EQ(barra5->GetNombreCompleto(), "Barra 5");
  ASSERT_EQ(barra6->GetNombreCompleto(), "Barra 6");

  v->Refrescar();
  EXPECT_EQ(diada->GetIndiceEstado(), 2);
  EXPECT_EQ(barra5->GetNodo()->GetIndiceEstado(), 2);
  EXPECT_EQ(barra6->GetNodo()->GetIndiceEstado(), 1);
  for (TEntidad* e : std::initializer_list<TEntidad*>{F.Manivela, F.Acoplador, F.Balancin})
    EXPECT_EQ(e->GetNodo()->GetIndiceEstado(), 1) << e->GetNombreCompleto();
  EXPECT_EQ(F.Raiz->GetIndiceEstado(), 1);
  for (TNodoArbol* n = a.GetPrimero(); n; n = n->GetSiguiente())
    if (n->GetCodigo() == codigoPuntoExtremo || n->GetCodigo() == codigoApoyo) {
      EXPECT_EQ(n->GetIndiceEstado(), 0) << n->GetDatos()->GetNombreCompleto();
    }
}

TEST(VentanaMecanismo, ElComboMuestraLosEslabonesMotorizables) {
  TEntornoVentana entorno;
  auto v = CrearVentana(true);
  const TCuatroBarras F = CrearCuatroBarras(*v);
  QComboBox& combo = *v->ComboEslabonesMotorizables;
  ASSERT_EQ(combo.count(), 2);
  EXPECT_EQ(Texto(combo.itemText(0)), "Barra 2");
  EXPECT_EQ(Texto(combo.itemText(1)), "Barra 4");
  EXPECT_EQ(combo.currentIndex(), 0);
  v->SetNodoMotor(F.Balancin->GetNodo());
  EXPECT_EQ(combo.currentIndex(), 1);
  // The rocker's state at position 0 becomes the motor's position.
  EXPECT_EQ(EntidadMotora().GetPosicion(0), F.Balancin->GetAngulo(0));
  v->CicloCalculado = true;
  v->SetNodoMotor(nullptr);
  EXPECT_FALSE(EntidadMotora().TieneMotor());
  EXPECT_FALSE(v->CicloCalculado);
  EXPECT_EQ(combo.currentIndex(), -1);
}

TEST(VentanaMecanismo, CerrarDejaSoloElEslabonFijo) {
  TEntornoVentana entorno;
  auto v = CrearVentana(true);
  const TCuatroBarras F = CrearCuatroBarras(*v);
  TArbolMecanismo& a = v->ArbolMecanismo();
  CrearDiadaArbol(codigoDiada4BarrasFija, a, F.B->GetNodo(), nullptr);
  v->Refrescar();
  v->CerrarMecanismo();

  EXPECT_EQ(a.GetNumeroNodos(), 0);
  TContenedorEntidades& c = *v->ComponenteEntidades;
  ASSERT_EQ(c.GetNumeroComponentes(), 1);
  const TListaEntidades& L = ListaEntidades();
  ASSERT_EQ(L.GetNumeroEslabones(), 1);
  EXPECT_EQ(L.GetEslabon(0), c.GetComponente(0));
  EXPECT_EQ(L.GetNumeroBarras() + L.GetNumeroPuntos() + L.GetNumeroApoyos(), 0);
  EXPECT_TRUE(L.Grupos().empty());
  EXPECT_FALSE(EntidadMotora().TieneMotor());
  EXPECT_EQ(v->ComboEslabonesMotorizables->count(), 0);
  const std::string titulo = Texto(v->windowTitle());
  EXPECT_EQ(titulo.substr(titulo.size() - std::string("* Sin Nombre * ]").size()),
            "* Sin Nombre * ]");

  // A new four-bar numbers from the start again.
  v->SetModoEdicion(true);
  const TCuatroBarras G = CrearCuatroBarras(*v);
  EXPECT_EQ(De<TApoyo>(G.Raiz->GetHijo(0))->GetNombreCompleto(), "Apoyo O2");
  EXPECT_EQ(G.Manivela->GetNombreCompleto(), "Barra 2");
  EXPECT_EQ(G.A->GetNombreCompleto(), "Punto A");
}

TEST(VentanaMecanismo, ElFicheroGuardaLaVistaMarcaLasCargasDudosasYOlvidaLoTransportado) {
  TEntornoVentana entorno;
  TCarpetaTemporal carpeta;
  auto v = CrearVentana(true);
  CrearCuatroBarras(*v);
  TArbolMecanismo& a = v->ArbolMecanismo();
  const std::string ruta = carpeta.Ruta("m.Mec");

  // The cycle views are saved as the Editor.
  DefinicionCiclo().LongitudCiclo = 1;
  v->SetCicloCalculado(true);
  v->SetVistaActual(Diagramas);
  ASSERT_TRUE(GuardarMecanismo(a, ruta).Correcto);
  TFicheroIni ini(ruta);
  EXPECT_EQ(ini.LeerCadena("Visualización", "Solapa Activa", "x"), "0");

  // A file without its board section opens marked modified, after the import error.
  std::string texto = LeerBytes(ruta);
  const std::size_t vis = texto.find("[Visualizaci");
  const std::size_t filtros = texto.find("[Filtros Gr");
  ASSERT_NE(vis, std::string::npos);
  ASSERT_NE(filtros, std::string::npos);
  // A layer line the layers panel would interpret rides along in the meantime.
  texto = texto.substr(0, vis) + texto.substr(filtros);
  texto.insert(texto.find("\r\n", texto.find("[Filtros Gr")) + 2, "Capa=Si\r\n");
  EscribirBytes(carpeta.Ruta("sin-vista.Mec"), texto);
  v->CerrarMecanismo();
  v->SetModoEdicion(true);
  Mensajes().EsperarMensaje(TTipoMensaje::tmError,
                            "Ha habido algún problema al importar el mecanismo.\n\rCompruebe que "
                            "todo es correcto antes de guardarlo.");
  EXPECT_FALSE(CargarMecanismo(a, carpeta.Ruta("sin-vista.Mec")));
  EXPECT_TRUE(v->Modificado);
  ASSERT_TRUE(GuardarMecanismo(a, ruta).Correcto);
  EXPECT_EQ(TFicheroIni(ruta).LeerClaves("Filtros Gráficos"), (std::vector<std::string>{"Capa"}));

  // Back in the no-mechanism state, what was carried is forgotten.
  v->CerrarMecanismo();
  v->SetModoEdicion(true);
  CrearCuatroBarras(*v);
  ASSERT_TRUE(GuardarMecanismo(a, ruta).Correcto);
  EXPECT_TRUE(TFicheroIni(ruta).LeerClaves("Filtros Gráficos").empty());
}

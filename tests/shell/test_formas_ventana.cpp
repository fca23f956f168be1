// Link shapes in the program: the shape server made at start-up before the
// forms, the warning about unusable shape files, the Qt shape submenus and a
// choice in them (layer, redraw, modified, file), and the main window
// rebuilding every link's outline and shape.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <filesystem>
#include <memory>

#include "CarpetaTemporal.h"
#include "EntornoVentana.h"
#include "MensajesGuionizados.h"
#include "UnArbol.h"
#include "UnArranque.h"
#include "UnCodigoEntidad.h"
#include "UnContenedorEntidades.h"
#include "UnFicheroMecanismo.h"
#include "UnFiltrosGraficos.h"
#include "UnParametrosPizarra.h"
#include "UnMenusFormas.h"
#include "UnPanelFiltrosGraficos.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTFicheroIni.h"
#include "UnTLienzoQt.h"
#include "UnTMec4Barras.h"
#include "UnTPunto.h"
#include "UnTServidorFormas.h"
#include "UnVentanaPrincipal.h"

namespace {

std::string CarpetaFixture() {
  return std::string(KINETRA_FIXTURES) + "/formas/";
}

// The default four-bar in the window; its coupler, "Barra 3".
TBarra* CrearCuatroBarras(TVentanaPrincipal& V) {
  TArbolMecanismo& Arbol = V.ArbolMecanismo();
  TNodoArbol* Raiz = CrearMecanismoArbol(Arbol, codigoMec4Barras);
  static_cast<TMec4Barras*>(Raiz->GetDatos())->AsignarGeometriaPorDefecto();
  ActualizarCdgEslabones(Arbol);
  return dynamic_cast<TBarra*>(Raiz->GetHijo(1)->GetPrimerHijo()->GetDatos());
}

std::vector<std::string> Textos(const QMenu& M) {
  std::vector<std::string> R;
  for (const QAction* A : M.actions()) R.push_back(A->text().toStdString());
  return R;
}

QAction* Accion(const QMenu& M, const std::string& Texto) {
  for (QAction* A : M.actions())
    if (A->text().toStdString() == Texto) return A;
  return nullptr;
}

// A shape server of its own for one test.
struct TServidorPrueba {
  std::unique_ptr<TServidorFormas> Servidor;
  explicit TServidorPrueba(const std::string& Carpeta)
      : Servidor(std::make_unique<TServidorFormas>(Carpeta)) {
    InstalarServidorFormas(Servidor.get());
  }
  ~TServidorPrueba() { InstalarServidorFormas(nullptr); }
};

}  // namespace

// Before the main window makes the frame link, the server over the program
// folder's "Formas" is there, and the shared default shape has its outline.
TEST(FormasVentana, ElServidorSeCreaAntesQueLosFormularios) {
  TEntornoVentana entorno;
  ASSERT_TRUE(Arrancar({}));
  ASSERT_NE(ServidorFormas(), nullptr);
  EXPECT_EQ(ServidorFormas()->GetCarpeta(), entorno.Programa.Ruta().string() + "/Formas/");
  auto* Fijo = dynamic_cast<TBarra*>(VentanaPrincipal->ComponenteEntidades->GetComponente(0));
  ASSERT_NE(Fijo, nullptr);
  EXPECT_EQ(Fijo->GetForma().Nombre, "Rombo");
  EXPECT_EQ(FormaPorDefecto().Nombre, "Rombo");
  EXPECT_EQ(FormaPorDefecto().Patron.size(), 12u);
}

// Files the server could not use are named in one warning once the window shows.
TEST(FormasVentana, LasFormasInutilizablesSeAvisanUnaVez) {
  TEntornoVentana entorno;
  EscribirBytes(entorno.Programa.Ruta() / "Formas" / "mala.txt", "[DatosForma]\r\nNPuntos=-5\r\n");
  EscribirBytes(entorno.Programa.Ruta() / "Formas" / "otra.TXT", "[DatosForma]\r\nNCurvas=0\r\n");
  Mensajes().EsperarMensaje(TTipoMensaje::tmAdvertencia,
                            "No se han podido leer estas formas de la carpeta de formas:\rmala.txt"
                            "\rotra.TXT");
  ASSERT_TRUE(Arrancar({}));
  Mensajes().VerificarAgotado();
  EXPECT_EQ(ServidorFormas()->GetFormasLibres().size(), 1u);
}

// The adapter's menus: checkable actions with the tag as data, the link's
// shape checked, a menu without items disabled; a trigger reaches the server.
TEST(FormasVentana, LosSubmenusQtLlevanLaEtiquetaAlServidor) {
  TEntornoVentana entorno;
  TCarpetaTemporal Carpeta("kinetra-formas");
  std::filesystem::copy(CarpetaFixture() + "Rombo.txt", Carpeta.Ruta() / "a.txt");
  std::filesystem::copy(CarpetaFixture() + "Rombo.txt", Carpeta.Ruta() / "b.txt");
  TServidorPrueba S(Carpeta.Ruta().string() + "/");
  auto v = CrearVentana(true);
  TBarra* Barra3 = CrearCuatroBarras(*v);
  ASSERT_NE(Barra3, nullptr);
  int Elecciones = 0;
  S.Servidor->AlElegirForma = [&Elecciones] { ++Elecciones; };

  QMenu Predefinidas, Libres;
  Libres.addAction("vieja");
  Barra3->GetForma().Indice = 1;
  LlenarMenusFormasQt(*S.Servidor, *Barra3, Predefinidas, Libres);
  EXPECT_EQ(Textos(Predefinidas), (std::vector<std::string>{"Biela", "BielaTriangular", "Circulo",
                                                            "Volante", "Deslizadera"}));
  EXPECT_EQ(Textos(Libres), (std::vector<std::string>{"Rombo", "Rombo"}));
  for (int i = 0; i < 5; ++i) {
    const QAction* A = Predefinidas.actions()[i];
    EXPECT_TRUE(A->isCheckable());
    EXPECT_FALSE(A->isChecked());
    EXPECT_EQ(A->data().toInt(), i);
  }
  EXPECT_FALSE(Libres.actions()[0]->isChecked());
  EXPECT_TRUE(Libres.actions()[1]->isChecked());
  EXPECT_EQ(Libres.actions()[1]->data().toInt(), 1);
  EXPECT_TRUE(Predefinidas.isEnabled());
  EXPECT_TRUE(Libres.isEnabled());

  Accion(Predefinidas, "Volante")->trigger();
  EXPECT_EQ(Elecciones, 1);
  EXPECT_EQ(Barra3->GetForma().Tipo, 0);
  EXPECT_EQ(Barra3->GetForma().Indice, 3);
  LlenarMenusFormasQt(*S.Servidor, *Barra3, Predefinidas, Libres);
  EXPECT_TRUE(Predefinidas.actions()[3]->isChecked());
  Libres.actions()[0]->trigger();
  EXPECT_EQ(Elecciones, 2);
  EXPECT_EQ(Barra3->GetForma().Tipo, 1);
  EXPECT_EQ(Barra3->GetForma().Indice, 0);

  // With no free shape the free submenu is empty and disabled.
  TCarpetaTemporal Vacia("kinetra-formas");
  TServidorFormas SinFormas(Vacia.Ruta().string() + "/");
  LlenarMenusFormasQt(SinFormas, *Barra3, Predefinidas, Libres);
  EXPECT_TRUE(Libres.actions().empty());
  EXPECT_FALSE(Libres.isEnabled());
  EXPECT_EQ(Predefinidas.actions().size(), 5);
}

// Choosing "Circulo" for Barra 3 in the program: the shape is predefined 2
// and drawn, the shapes layer is on, the board is redrawn once, the mechanism
// is modified; the file keeps it predefined and it comes back so.
TEST(FormasVentana, UnaFormaPredefinidaElegidaSobreviveAlFichero) {
  TEntornoVentana entorno;
  TCarpetaTemporal Carpeta("kinetra-mec");
  ASSERT_TRUE(Arrancar({}));
  TVentanaPrincipal& V = *VentanaPrincipal;
  V.SetModoEdicion(true);
  TBarra* Barra3 = CrearCuatroBarras(V);
  ASSERT_NE(Barra3, nullptr);
  ASSERT_EQ(Barra3->GetNombreCompleto(), "Barra 3");
  V.Refrescar();
  V.SetModificado(false);
  auto* Panel = Formularios().Obtener<TPanelFiltrosGraficos>(frmPanelFiltrosGraficos);
  ASSERT_NE(Panel, nullptr);
  Panel->Modelo().EstablecerVisibilidadCapa(cgFormas, false);
  int Dibujos = 0;
  EnganchesVentana().DibujarInteraccion = [&Dibujos](int) { ++Dibujos; };

  QMenu Predefinidas, Libres;
  LlenarMenusFormasQt(*ServidorFormas(), *Barra3, Predefinidas, Libres);
  Accion(Predefinidas, "Circulo")->trigger();
  EXPECT_EQ(Barra3->GetForma().Tipo, 0);
  EXPECT_EQ(Barra3->GetForma().Indice, 2);
  EXPECT_TRUE(Barra3->GetForma().Dibujable);
  EXPECT_TRUE(Panel->Modelo().ObtenerVisibilidadCapa(cgFormas));
  EXPECT_EQ(Dibujos, 1);
  EXPECT_TRUE(V.Modificado);
  EnganchesVentana().DibujarInteraccion = nullptr;

  const std::string Ruta = Carpeta.Ruta("m.Mec");
  ASSERT_TRUE(GuardarMecanismo(V.ArbolMecanismo(), Ruta).Correcto);
  const TFicheroIni Ini(Ruta);
  EXPECT_EQ(Ini.LeerCadena("Barra 3", "Tipo Forma", ""), "2");
  EXPECT_EQ(Ini.LeerCadena("Barra 3", "Forma Dibujable", ""), "Si");
  EXPECT_EQ(Ini.LeerCadena("Barra 3", "Forma Predefinida", ""), "Si");
  EXPECT_FALSE(Ini.ExisteValor("Barra 2", "Forma Predefinida"));

  V.CerrarMecanismo();
  V.SetModoEdicion(true);
  ASSERT_TRUE(CargarMecanismo(V.ArbolMecanismo(), Ruta));
  TNodoArbol* N = nullptr;
  ASSERT_TRUE(BuscarNodoPorNombre(V.ArbolMecanismo(), "Barra 3", N));
  auto* Leida = dynamic_cast<TBarra*>(N->GetDatos());
  ASSERT_NE(Leida, nullptr);
  EXPECT_EQ(Leida->GetForma().Tipo, 0);
  EXPECT_EQ(Leida->GetForma().Indice, 2);
  EXPECT_EQ(Leida->GetForma().Nombre, "Circulo");
  EXPECT_EQ(Leida->GetForma().Patron.size(), 49u);
}

// Every link after the frame link gets its outline and its shape again.
TEST(FormasVentana, RegenerarContornosReconstruyeContornoYForma) {
  TEntornoVentana entorno;
  TServidorPrueba S(CarpetaFixture());
  auto v = CrearVentana(true);
  TBarra* Barra3 = CrearCuatroBarras(*v);
  ASSERT_NE(Barra3, nullptr);
  auto* Fijo = dynamic_cast<TBarra*>(v->ComponenteEntidades->GetComponente(0));
  Barra3->Contorno.clear();
  Barra3->GetForma().Tipo = 0;
  Barra3->GetForma().Indice = 4;
  Fijo->GetForma().Tipo = 0;
  Fijo->GetForma().Indice = 4;
  v->RegenerarContornos();
  // A bar without coupler points: its end, then its origin.
  ASSERT_EQ(Barra3->Contorno.size(), 2u);
  EXPECT_EQ(Barra3->Contorno[0].Punto->GetNombreCompleto(), "Punto B");
  EXPECT_EQ(Barra3->Contorno[1].Punto->GetNombreCompleto(), "Punto A");
  EXPECT_EQ(Barra3->GetForma().Nombre, "Deslizadera");
  EXPECT_EQ(Barra3->GetForma().Patron.size(), 19u);
  EXPECT_EQ(Fijo->GetForma().Nombre, "Rombo");  // the frame link is left alone
}

// On a real canvas the fill follows the transparency: the predefined
// "Circulo" (radius 2 at the world origin, 50 pixels per unit, the origin at
// pixel (100, 100)) is filled at world (1, -0.6), pixel (150, 130), only when solid.
TEST(FormasVentana, ElRellenoSobreUnaImagen) {
  TEntornoVentana entorno;
  TServidorPrueba S(CarpetaFixture());
  TParametrosPizarra& P = ParametrosPizarra();
  P.FactorImpresion = 1;
  P.Focos[0] = Vector(-2, 2);
  P.Zooms[0] = 1;
  P.Escalas[0] = {50, 10, 5, 10};
  TForma F;
  F.Tipo = 0;
  F.Indice = 2;
  ConstruirPatronForma(F);
  for (const int Transparencia : {0, 2}) {
    SCOPED_TRACE(Transparencia);
    QImage Imagen(300, 300, QImage::Format_RGB32);
    Imagen.fill(Qt::white);
    {
      TLienzoQt Lienzo(Imagen);
      F.Dibujar(Lienzo, Vector(0, 0), colorYellow, colorBlack, 1, 0,
                EstiloTransparencia(static_cast<std::uint8_t>(Transparencia)));
    }
    EXPECT_EQ(Imagen.pixelColor(150, 130) == QColor(Qt::white), Transparencia == 0);
    // The outline passes through world (2, 0), pixel (200, 100).
    EXPECT_NE(Imagen.pixelColor(200, 100), QColor(Qt::white));
    // Outside the circle nothing is painted.
    EXPECT_EQ(Imagen.pixelColor(250, 250), QColor(Qt::white));
  }
  P.Inicializar();
}

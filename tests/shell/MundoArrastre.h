#pragma once
// The world of the board-drag tests: every form of the program created as at
// start-up, a scripted pop-up service, the default four-bar built by the tree
// factories (O2 (0, 0), crank 3, coupler 7, rocker 5, O4 (8, 0)), motor at
// 60 degrees, w 10, alfa 0, and an 800 x 600 board in the Editor view with
// focus (-2, 8), position scale 50 and zoom 1, so that world (x, y) is board
// pixel (50 (x + 2), 50 (8 - y)). Snapping is off and the reach is 16 pixels;
// the window is shown offscreen, so QTest mouse events reach the board.
// The refresh funnel's redraws and solves are counted.
#include <QTest>
#include <memory>

#include "EntornoVentana.h"
#include "MenusGuionizados.h"
#include "PizarraGrabada.h"
#include "UnArbol.h"
#include "UnLienzoGrabador.h"
#include "UnModoManipulacion.h"
#include "UnPanelArbolMecanismo.h"
#include "UnParametrosPizarra.h"
#include "UnTApoyo.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTEntidadMotora.h"
#include "UnTMec4Barras.h"
#include "UnTMecBielaManivela.h"
#include "UnTPizarra.h"
#include "UnTPreferencias.h"
#include "UnTPuntoExtremo.h"
#include "UnVentanaPrincipal.h"

inline Real Rad(Real Grados) {
  return Grados * Pi / 180;
}

struct TMundoArrastre {
  TProgramaPrueba Programa;
  TMenusGuionizados Menus;
  TVentanaPrincipal* V = Programa.V;
  TPanelArbolMecanismo* Arbol = nullptr;

  TApoyo* O2 = nullptr;
  TBarra* Manivela = nullptr;  // Barra 2
  TPuntoExtremo* A = nullptr;
  TBarra* Acoplador = nullptr;  // Barra 3
  TPuntoExtremo* B = nullptr;
  TBarra* Balancin = nullptr;  // Barra 4
  TApoyo* O4 = nullptr;

  // Redraws of the layers and solves (one per Refrescar in the Editor).
  int Dibujos = 0;
  int Refrescos = 0;

  TMundoArrastre() {
    Arbol = Formularios().Obtener<TPanelArbolMecanismo>(frmPanelArbolMecanismo);
    // A board of exactly 800 x 600, shown, so that mouse events reach it.
    V->setWindowState(Qt::WindowNoState);
    V->Pizarra->setFixedSize(800, 600);
    V->resize(1400, 1000);
    V->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(V));
    Preferencias().SetManipulacionDistanciaMax(16);

    TArbolMecanismo& T = V->ArbolMecanismo();
    TNodoArbol* R = CrearMecanismoArbol(T, codigoMec4Barras);
    static_cast<TMec4Barras*>(R->GetDatos())->AsignarGeometriaPorDefecto();
    ActualizarCdgEslabones(T);
    O2 = De<TApoyo>(R->GetHijo(0));
    Manivela = De<TBarra>(R->GetHijo(0)->GetPrimerHijo());
    A = De<TPuntoExtremo>(R->GetHijo(1));
    Acoplador = De<TBarra>(R->GetHijo(1)->GetPrimerHijo());
    B = De<TPuntoExtremo>(R->GetHijo(2));
    Balancin = De<TBarra>(R->GetHijo(2)->GetPrimerHijo());
    O4 = De<TApoyo>(R->GetHijo(3));
    EntidadMotora().DefectoRotativo.Posicion = Rad(60);
    Enmarcar();

    TEnganchesVentana& h = EnganchesVentana();
    auto Dibujar = h.DibujarCapas;
    h.DibujarCapas = [this, Dibujar](int Posicion) {
      ++Dibujos;
      if (Dibujar) Dibujar(Posicion);
    };
    auto Repintar = h.RepintarEstadosArbol;
    h.RepintarEstadosArbol = [this, Repintar] {
      ++Refrescos;
      if (Repintar) Repintar();
    };
  }
  ~TMundoArrastre() { ModoManipulacion = ManipulacionNinguna; }
  TMundoArrastre(const TMundoArrastre&) = delete;
  TMundoArrastre& operator=(const TMundoArrastre&) = delete;

  // The panels reset as after a new mechanism, snapping off, the Editor framed.
  void Enmarcar() {
    V->ReiniciarPaneles();
    V->AccionSnap->setChecked(false);
    TParametrosPizarra& P = ParametrosPizarra();
    P.EstablecerFoco(TVistaPizarra::vistaEditor, Vector(-2, 8));
    P.EstablecerEscala(TVistaPizarra::vistaEditor, TMagnitudEscala::magnitudPosicion, 50);
    P.EstablecerZoom(TVistaPizarra::vistaEditor, 1);
    V->Refrescar();
  }

  // The four-bar replaced by the default slider-crank (O (0, 0), crank 3,
  // coupler 7, null eccentricity, fixed point P (1.5, 0), guide at 0 degrees),
  // crank at 60 degrees, framed as above. Its slider's node.
  TNodoArbol* CambiarABielaManivela() {
    Arbol->SeleccionarNodo(nullptr);
    V->CerrarMecanismo();
    O2 = O4 = nullptr;
    Manivela = Acoplador = Balancin = nullptr;
    A = B = nullptr;
    V->SetModoEdicion(true);
    TArbolMecanismo& T = V->ArbolMecanismo();
    TNodoArbol* R = CrearMecanismoArbol(T, codigoMecBielaManivela);
    auto* M = static_cast<TMecBielaManivela*>(R->GetDatos());
    M->AsignarGeometriaPorDefecto();
    ActualizarCdgEslabones(T);
    EntidadMotora().DefectoRotativo.Posicion = Rad(60);
    Enmarcar();
    return M->GetNodoDeslizadera();
  }

  template <typename T>
  static T* De(TNodoArbol* N) {
    return N ? dynamic_cast<T*>(N->GetDatos()) : nullptr;
  }

  void Seleccionar(TEntidad* E) { ASSERT_TRUE(Arbol->SeleccionarNodo(E ? E->GetNodo() : nullptr)); }
  // The board's last pointer, as a press or a move stores it.
  void Puntero(int X, int Y) { V->Pizarra->SetPosicionRaton(TPuntoEntero{X, Y}); }
  void ContarDesdeCero() { Dibujos = Refrescos = 0; }

  // A left press in the Editor as the dispatch hands it on (keys stored,
  // pointer on the board), and a move of a running entity drag.
  void PulsarEn(int X, int Y, Qt::KeyboardModifiers Teclas = Qt::NoModifier) {
    Puntero(X, Y);
    V->EstadoTeclas = TEstadoTeclas{Qt::LeftButton, Teclas};
    V->PulsarEditor(V->EstadoTeclas);
  }
  void MoverA(int X, int Y) {
    Puntero(X, Y);
    V->ArrastrarEntidad();
  }
};

inline void EsperarPunto(TVector P, double X, double Y, double Tolerancia = 1e-6) {
  EXPECT_NEAR(static_cast<double>(P.X), X, Tolerancia);
  EXPECT_NEAR(static_cast<double>(P.Y), Y, Tolerancia);
}

// Whether the recording canvas wrote Texto.
inline bool TextoDibujado(const TLienzoGrabador& L, const std::string& Texto) {
  for (const TLlamadaLienzo& C : L.LlamadasDe(TOperacionLienzo::olEscribirTexto))
    if (C.Texto == Texto) return true;
  return false;
}

// Keys and buttons of a mouse event.
inline TEstadoTeclas Izquierdo(Qt::KeyboardModifiers Teclas = Qt::NoModifier) {
  return TEstadoTeclas{Qt::LeftButton, Teclas};
}

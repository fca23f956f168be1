// What the property editor accepts, the mechanism file keeps: every typed row
// of every entity kind the file stores, in each of its modes, given a value at
// the edge of what the editor takes (0, a small negative where the row takes
// one, a large value) through the editor's commit, is saved and read back as
// typed, with no message and a clean load; the motor's values likewise.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "EntidadesPrueba.h"
#include "MecanismosPrueba.h"
#include "MensajesGuionizados.h"
#include "UnAuxiliar.h"
#include "UnEditorEntidades.h"
#include "UnFicheroMecanismo.h"
#include "UnTEntidadMotora.h"
#include "UnTextoPropiedades.h"
#include "UnTipoFila.h"

namespace {

class FicheroValoresEditor : public PruebaModelo {
 protected:
  void SetUp() override {
    PruebaModelo::SetUp();
    EnganchesFicheroMecanismo() = {};
    VaciarSeccionesTransportadas();
    // Every message is recorded and checked case by case.
    Mensajes().PermitirMensajes();
  }
  void TearDown() override {
    EnganchesFicheroMecanismo() = {};
    VaciarSeccionesTransportadas();
    PruebaModelo::TearDown();
  }
};

// A four-bar (its crank the motor) carrying every dyad and a coupler point,
// beside the other five basic mechanisms: every entity kind the file stores.
// Built the same way each time, so its entities come in the same order.
void Construir(TMontaje& M) {
  TCuatroBarrasMontado F;
  ASSERT_TRUE(M.CrearTodasLasEntidades(F));
  EntidadMotora().SetNodo(F.Manivela->GetNodo());
  TMontaje::Motor(0, Rad(60), 10, 0);
}

// Every typed row's values in each of its modes, by the entity's place among
// the owned entities and the row's index.
using TFoto = std::map<std::pair<int, int>, std::vector<Real>>;

TFoto Foto(const TMontaje& M) {
  TFoto r;
  for (int c = 1; c < M.Contenedor.GetNumeroComponentes(); ++c) {
    const TEntidad& E = *M.Contenedor.GetComponente(c);
    for (int i = 1; i <= E.GetNumeroPropiedades(); ++i) {
      const int t = E.GetTipoPropiedad(i);
      if (!TipoTecleado(t)) continue;
      std::vector<Real>& v = r[{c, i}];
      for (int m = 0; m < ModosFila(t); ++m) {
        Real x = 0;
        EXPECT_TRUE(TextoAReal(E.GetValorPropiedad(i, m), x))
            << E.GetNombreCompleto() << " " << E.GetNombrePropiedad(i, m) << " "
            << E.GetValorPropiedad(i, m);
        v.push_back(x);
      }
    }
  }
  return r;
}

// Equal to the file's 15 significant digits of the entity's largest value
// (a coupler point's cartesian offsets come from its stored polar ones). The angle of a vector of
// length 0 (mode 1 of a row whose row before it shows that length in mode 1) is no value: a zero
// vector reads back without the sign of its zeros.
void CompararFotos(const TMontaje& M, const TFoto& Tecleada, const TFoto& Leida) {
  ASSERT_EQ(Leida.size(), Tecleada.size());
  std::map<int, Real> Mayor;
  for (const auto& [Clave, Valores] : Tecleada)
    for (const Real v : Valores) Mayor[Clave.first] = std::fmax(Mayor[Clave.first], std::fabs(v));
  for (const auto& [Clave, Valores] : Tecleada) {
    const auto l = Leida.find(Clave);
    ASSERT_NE(l, Leida.end());
    const TEntidad& E = *M.Contenedor.GetComponente(Clave.first);
    for (std::size_t m = 0; m < Valores.size(); ++m) {
      const auto Previa = Tecleada.find({Clave.first, Clave.second - 1});
      const bool AnguloDeNada =
          m == 1 && Previa != Tecleada.end() && Previa->second.size() > 1 && Previa->second[1] == 0;
      if (AnguloDeNada) continue;
      const Real a = Valores[m], b = l->second[m];
      EXPECT_LE(std::fabs(a - b), 1e-12L * std::fmax(1.0L, Mayor[Clave.first]))
          << E.GetNombreCompleto() << " / "
          << E.GetNombrePropiedad(Clave.second, static_cast<int>(m)) << ": typed " << TextoReal(a)
          << ", read " << TextoReal(b);
    }
  }
}

// For every typed row (by the entity's place and the row's index), the node
// whose editor shows it first.
std::map<std::pair<int, int>, TNodoArbol*> NodosDeFilas(TMontaje& M) {
  std::map<const TEntidad*, int> Lugar;
  for (int c = 1; c < M.Contenedor.GetNumeroComponentes(); ++c)
    Lugar[M.Contenedor.GetComponente(c)] = c;
  std::map<std::pair<int, int>, TNodoArbol*> r;
  TEditorEntidades Editor;
  for (TNodoArbol* N = M.Arbol.GetPrimero(); N; N = N->GetSiguiente()) {
    Editor.Construir(N);
    for (int f = 0; f < Editor.NumeroFilas(); ++f)
      if (TipoTecleado(Editor.Tipo(f)))
        r.emplace(std::pair{Lugar.at(Editor.Entidad(f)), Editor.Indice(f)}, N);
  }
  return r;
}

}  // namespace

// For each display mode and each text, a mechanism whose every typed row in
// that mode took the text through the editor (a negative only in the rows
// that take one), saved and read again. With mode 0 the motor's position
// (degrees, kept normalised as its box keeps it), velocity, acceleration and
// step take the text too.
TEST_F(FicheroValoresEditor, WhatTheEditorAcceptsReopensAsTypedWithNoMessage) {
  TCarpetaTemporal Carpeta{"kinetra-valores-editor"};
  const std::string Ruta = Carpeta.Ruta("m.Mec");
  for (int Modo = 0; Modo < 3; ++Modo) {
    for (const std::string Texto : {"0", "-0.25", "123456789.5", "1e300"}) {
      SCOPED_TRACE("mode " + std::to_string(Modo) + " = " + Texto);
      const bool Negativo = Texto[0] == '-';
      TFoto Tecleada;
      int Tecleadas = 0;
      TValoresMotor MotorTecleado;
      {
        TMontaje M;
        Construir(M);
        TEditorEntidades Editor;
        for (const auto& [Fila, Nodo] : NodosDeFilas(M)) {
          const TEntidad* E = M.Contenedor.GetComponente(Fila.first);
          const int Indice = Fila.second;
          if (ModosFila(E->GetTipoPropiedad(Indice)) <= Modo) continue;
          Editor.Construir(Nodo);
          int f = 0;
          while (f < Editor.NumeroFilas() &&
                 !(Editor.Entidad(f) == E && Editor.Indice(f) == Indice))
            ++f;
          ASSERT_LT(f, Editor.NumeroFilas());
          Editor.Modos[static_cast<std::size_t>(f)] = static_cast<std::uint8_t>(Modo);
          Editor.ActualizarTextos();
          if (Negativo && Editor.SoloPositivos(f)) continue;
          ASSERT_EQ(Editor.Confirmar(f, Texto), TResultadoConfirmacion::Confirmado)
              << E->GetNombreCompleto() << " / " << Editor.Titulo(f);
          ++Tecleadas;
        }
        Tecleada = Foto(M);
        if (Modo == 0) {
          TEntidadMotora& Motor = EntidadMotora();
          const Real v = RealDeTexto(Texto);
          Motor.SetPosicion(0, NormalizarAngulo(Rad(v)));
          Motor.SetVelocidad(0, v);
          Motor.SetAceleracion(0, v);
          Motor.DefectoRotativo.Incremento = v;
          MotorTecleado = {Motor.GetPosicion(0), v, v, v};
        }
        M.ResolverPosicion(0);
        const TResultadoGuardado g = GuardarMecanismo(M.Arbol, Ruta);
        ASSERT_TRUE(g.Correcto) << g.Motivo;
      }
      // Bars, sliders, lines, points, coupler points, springs, dampers,
      // eccentricities: many rows of each mode.
      EXPECT_GT(Tecleadas, Modo == 0 ? 100 : Modo == 1 ? 30 : 0);
      TMontaje M;
      const std::size_t Antes = Mensajes().Recibidos().size();
      const TResultadoCarga Leido = CargarMecanismo(M.Arbol, Ruta);
      EXPECT_TRUE(Leido.Limpia);
      for (std::size_t k = Antes; k < Mensajes().Recibidos().size(); ++k)
        ADD_FAILURE() << "message: " << Mensajes().Recibidos()[k].Texto;
      CompararFotos(M, Tecleada, Foto(M));
      if (Modo != 0) continue;
      const TValoresMotor& Motor = EntidadMotora().DefectoRotativo;
      EXPECT_NEAR(static_cast<double>(Motor.Posicion), static_cast<double>(MotorTecleado.Posicion),
                  1e-12);
      for (const Real Leido : {Motor.Velocidad, Motor.Aceleracion, Motor.Incremento})
        EXPECT_EQ(TextoReal(Leido), TextoReal(MotorTecleado.Velocidad));
    }
  }
}

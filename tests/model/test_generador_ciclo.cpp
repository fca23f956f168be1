// Generating a cycle over the four-bar built by the factories (pivots (0, 0)
// and (8, 0); crank 3, coupler 7, rocker 5; the crank drives): the
// main-window operations in the order the generator calls them, recorded by
// hooks whose solve is the model's; the arrays of every entity, the motor
// and the instant centres; a stop request; the confirmation of a new cycle;
// the memory a cycle takes, its refusal and an allocation failure.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "EntidadesPrueba.h"
#include "MecanismosPrueba.h"
#include "MensajesGuionizados.h"
#include "UnAccesoCanvas.h"
#include "UnCIRs.h"
#include "UnMemoriaCiclo.h"
#include "UnMemoriaDisponible.h"
#include "UnTDefinicionCiclo.h"
#include "UnTEntidadMotora.h"
#include "UnTGeneradorCiclo.h"
#include "UnTPreferencias.h"

namespace {

constexpr Real Grado = Pi / 180;
constexpr const char* PreguntaNuevoCiclo =
    "Existe un ciclo cinemático anterior en memoria.\r\r¿Desea generar el ciclo nuevo?";

class GeneradorCiclo : public PruebaModelo {
 protected:
  void SetUp() override {
    PruebaModelo::SetUp();
    Restaurar();
    F = M.CrearCuatroBarras();
    DefinicionCiclo().Contenedor = &M.Contenedor;
    Instalar();
  }
  void TearDown() override {
    Mensajes().VerificarAgotado();
    Restaurar();
    PruebaModelo::TearDown();
  }
  static void Restaurar() {
    DefinicionCiclo() = TDefinicionCiclo{};
    EnganchesGenerador() = {};
    ParametrosCiclo() = {};
    Preferencias().CargarValoresPorDefecto();
    DimensionarPuntosCanvas(0);
    VaciarCIRs();
    SustituirMemoriaDisponible(std::nullopt);
  }

  // The main window as the generator sees it: every call noted; the solve
  // is the model's position solve followed by the instant centres.
  void Instalar() {
    TEnganchesGenerador& h = EnganchesGenerador();
    h.CalcularInstante = [this](int i, bool Completo, bool ConFuerzas) {
      Nota("CalcularInstante " + std::to_string(i) + (Completo ? " completo" : "") +
           (ConFuerzas ? " fuerzas" : ""));
      M.ResolverPosicion(i, Completo, ConFuerzas);
      if (!Completo) return;
      CalcularCIRsAbsolutos(i);
      CalcularCIRsRelativos(i);
    };
    h.IniciarProgreso = [this](int N) {
      Nota("IniciarProgreso " + std::to_string(N));
      Parar = false;
    };
    h.AvanzarProgreso = [this] { Nota("AvanzarProgreso"); };
    h.ProcesarMensajes = [this] {
      Nota("ProcesarMensajes");
      if (AlBombear) AlBombear();
    };
    h.PararCalculo = [this] { return Parar; };
    h.OcultarProgreso = [this] { Nota("OcultarProgreso"); };
    h.SetEstadoAnimacion = [this](std::uint8_t E) {
      Nota("SetEstadoAnimacion " + std::to_string(E));
    };
    h.SetCicloCalculado = [this](bool V) {
      Nota(std::string("SetCicloCalculado ") + (V ? "1" : "0"));
      CicloCalculado = V;
    };
    h.EncuadrePendiente = [this] {
      Nota("EncuadrePendiente");
      EncuadrePendiente = true;
    };
    h.SetPosicionActual = [this](int P) {
      Nota("SetPosicionActual " + std::to_string(P));
      PosicionActual = P;
    };
    h.PosicionActual = [this] { return PosicionActual; };
    h.MostrarPosicionMotor = [this] { Nota("MostrarPosicionMotor"); };
    h.Redibujar = [this](int P) { Nota("Redibujar " + std::to_string(P)); };
    h.EncuadrarDiagramas = [this] { Nota("EncuadrarDiagramas"); };
    h.RellenarResultadosCiclo = [this] { Nota("RellenarResultadosCiclo"); };
    h.MostrarPosicionResultadosInstantaneos = [this](int P) {
      Nota("MostrarPosicion " + std::to_string(P));
    };
    h.MostrarSolapaCurvas = [this] { Nota("SolapaCurvas"); };
  }
  void Nota(std::string Texto) { Diario.push_back(std::move(Texto)); }
  int Cuenta(const std::string& Texto) const {
    return static_cast<int>(std::count(Diario.begin(), Diario.end(), Texto));
  }

  // 0 -> 360 deg in steps of 5 deg at 10 rad/s, validated as the form does.
  static void DefinirVueltaCompleta() {
    TDefinicionCiclo& D = DefinicionCiclo();
    D.Inicializar();
    ASSERT_TRUE(D.ClickFuera().Valida);
  }

  TMontaje M;
  TCuatroBarrasMontado F;
  std::vector<std::string> Diario;
  std::function<void()> AlBombear;
  bool Parar = false;
  bool CicloCalculado = false;
  bool EncuadrePendiente = false;
  int PosicionActual = 0;
};

TEST_F(GeneradorCiclo, FullTurnThroughTheMainWindow) {
  DefinirVueltaCompleta();
  DefinicionCiclo().GenerarCiclo();

  std::vector<std::string> Esperado = {"SetEstadoAnimacion 0", "IniciarProgreso 74"};
  for (int i = 1; i <= 73; ++i) {
    Esperado.push_back("CalcularInstante " + std::to_string(i) + " completo fuerzas");
    Esperado.push_back("AvanzarProgreso");
    Esperado.push_back("ProcesarMensajes");
  }
  for (const char* Paso :
       {"SetCicloCalculado 1", "EncuadrePendiente", "SetPosicionActual 1", "MostrarPosicionMotor",
        "EncuadrarDiagramas", "RellenarResultadosCiclo", "Redibujar 1", "MostrarPosicion 1",
        "SolapaCurvas", "OcultarProgreso"})
    Esperado.push_back(Paso);
  EXPECT_EQ(Diario, Esperado);
  EXPECT_TRUE(CicloCalculado);
  EXPECT_TRUE(EncuadrePendiente);
  EXPECT_EQ(PosicionActual, 1);

  const TDefinicionCiclo& D = DefinicionCiclo();
  EXPECT_EQ(D.LongitudCiclo, 73);
  EXPECT_EQ(D.NumeroPosiciones, 74);
  EXPECT_FALSE(D.GeneracionPendiente);
  EXPECT_EQ(ParametrosCiclo().TipoMotor, codigoBarra);
  // Every entity, the frame link in component 0 included, the motor, the
  // instant-centre table and the curve drawers' storage.
  ASSERT_NE(M.Contenedor.GetComponente(0), nullptr);
  for (int c = 0; c < M.Contenedor.GetNumeroComponentes(); ++c)
    EXPECT_EQ(M.Contenedor.GetComponente(c)->GetNumeroPosiciones(), 74) << c;
  EXPECT_EQ(EntidadMotora().GetNumeroPosiciones(), 74);
  EXPECT_EQ(CIRsRelativos().GetNumeroPosiciones(), 74);
  EXPECT_EQ(PuntosCanvas.size(), 73u);
  EXPECT_EQ(ValidezPuntosCanvas.size(), 73u);

  for (int c = 1; c < M.Contenedor.GetNumeroComponentes(); ++c) {
    const TEntidad* E = M.Contenedor.GetComponente(c);
    for (int i = 1; i <= 73; ++i) ASSERT_FALSE(E->GetBloqueada(i)) << E->GetNombreCompleto() << i;
  }
  for (int i = 1; i <= 73; ++i) {
    ASSERT_TRUE(F.Mecanismo->GetPosicionValida(i)) << i;
    ASSERT_TRUE(F.Mecanismo->GetDinamicaValida(i)) << i;
  }
  // Position 19: 18 steps of 5 deg, pi/20 s.
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetTiempo(19)), 0.157080, 5e-7);
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetPosicion(19)), static_cast<double>(90 * Grado),
              1e-15);
  EXPECT_EQ(EntidadMotora().GetVelocidad(19), 10);
  // The tree was solved there: the crank stands upright, A at (0, 3), and B
  // closes the loop (7 from A, 5 from O4).
  EsperarVector(F.A->GetPosicion(19), Vector(0, 3), 1e-12L);
  const TVector B = F.B->GetPosicion(19);
  EXPECT_NEAR(static_cast<double>(std::hypot(B.X, B.Y - 3)), 7, 1e-10);
  EXPECT_NEAR(static_cast<double>(std::hypot(B.X - 8, B.Y)), 5, 1e-10);

  // An entity created after the cycle holds its positions too.
  const TDiadaMontada Dd = M.CrearDiadaFija(*F.B);
  for (const TEntidad* E :
       std::initializer_list<const TEntidad*>{Dd.Diada, Dd.Eslabon0, Dd.C, Dd.Eslabon1, Dd.Pivote})
    EXPECT_EQ(E->GetNumeroPosiciones(), 74) << E->GetNombreCompleto();
}

TEST_F(GeneradorCiclo, StopDuringAPump) {
  DefinirVueltaCompleta();
  int Bombeos = 0;
  AlBombear = [&] {
    if (++Bombeos == 10) Parar = true;
  };
  DefinicionCiclo().GenerarCiclo();
  EXPECT_EQ(DefinicionCiclo().LongitudCiclo, 10);
  EXPECT_EQ(Cuenta("CalcularInstante 10 completo fuerzas"), 1);
  EXPECT_EQ(Cuenta("CalcularInstante 11 completo fuerzas"), 0);
  EXPECT_FALSE(CicloCalculado);
  EXPECT_EQ(Cuenta("SetCicloCalculado 0"), 1);
  EXPECT_EQ(Diario.back(), "OcultarProgreso");

  // A cycle ending at the motor's stop (v0 10, a -2, 8 s) stopped early
  // keeps no stop position beyond the positions solved.
  TDefinicionCiclo& D = DefinicionCiclo();
  D.SetCriterio(mcTiempo);
  D.SetValor(editTiempoFin, 8);
  D.SetValor(editAceleracion, -2);
  Mensajes().EsperarMensaje(TTipoMensaje::tmAdvertencia,
                            "El Mecanismo se parará antes de validar el Criterio de Finalización.");
  ASSERT_TRUE(D.ValidarCiclo());
  Bombeos = 0;
  Diario.clear();
  D.GenerarCiclo();
  EXPECT_EQ(D.NumeroPosiciones, 289);
  EXPECT_EQ(D.LongitudCiclo, 10);
  EXPECT_EQ(Cuenta("CalcularInstante 288 completo fuerzas"), 0);
  EXPECT_EQ(EntidadMotora().GetTiempo(288), 0);

  // Run to its end, it does.
  AlBombear = nullptr;
  Diario.clear();
  D.GenerarCiclo();
  EXPECT_EQ(D.LongitudCiclo, 288);
  EXPECT_EQ(Cuenta("CalcularInstante 288 completo fuerzas"), 1);
  EXPECT_EQ(Cuenta("AvanzarProgreso"), 287);
  EXPECT_TRUE(CicloCalculado);
}

TEST_F(GeneradorCiclo, ConfirmingANewCycle) {
  DefinirVueltaCompleta();
  TDefinicionCiclo& D = DefinicionCiclo();
  D.LongitudCiclo = 5;  // a cycle in memory

  // No: nothing generated.
  Preferencias().SetPreguntarNuevoCiclo(true);
  Mensajes().Responder(TRespuesta::resNo);
  EXPECT_FALSE(D.GenerarCicloConfirmando(true));
  ASSERT_EQ(Mensajes().Recibidos().size(), 1u);
  EXPECT_EQ(Mensajes().Recibidos()[0].Tipo, TTipoMensaje::tmConfirmacion);
  EXPECT_EQ(Mensajes().Recibidos()[0].Texto, PreguntaNuevoCiclo);
  EXPECT_EQ(Mensajes().Recibidos()[0].Botones, TBotonesPregunta::bpSiNo);
  EXPECT_TRUE(Diario.empty());
  EXPECT_EQ(D.LongitudCiclo, 5);
  EXPECT_FALSE(D.GeneracionPendiente);

  // Yes: generated.
  Mensajes().Responder(TRespuesta::resSi);
  EXPECT_TRUE(D.GenerarCicloConfirmando(true));
  EXPECT_EQ(Mensajes().Recibidos().size(), 2u);
  EXPECT_EQ(D.LongitudCiclo, 73);
  EXPECT_EQ(Cuenta("IniciarProgreso 74"), 1);

  // Not asked: without the preference, or when the caller does not ask.
  Preferencias().SetPreguntarNuevoCiclo(false);
  Diario.clear();
  EXPECT_TRUE(D.GenerarCicloConfirmando(true));
  EXPECT_EQ(Cuenta("IniciarProgreso 74"), 1);
  Preferencias().SetPreguntarNuevoCiclo(true);
  Diario.clear();
  EXPECT_TRUE(D.GenerarCicloConfirmando(false));
  EXPECT_EQ(Cuenta("IniciarProgreso 74"), 1);
  EXPECT_EQ(Mensajes().Recibidos().size(), 2u);

  // A definition that did not validate is never generated, nor asked about.
  D.ValidacionCorrecta = false;
  Diario.clear();
  EXPECT_FALSE(D.GenerarCicloConfirmando(true));
  EXPECT_TRUE(Diario.empty());
  EXPECT_EQ(Mensajes().Recibidos().size(), 2u);
}

TEST_F(GeneradorCiclo, SetNumeroPosicionesSizesTheWholeMechanism) {
  const TDiadaMontada Dd = M.CrearDiadaFija(*F.B);
  DefinicionCiclo().SetNumeroPosiciones(12);
  EXPECT_EQ(DefinicionCiclo().NumeroPosiciones, 12);
  for (int c = 0; c < M.Contenedor.GetNumeroComponentes(); ++c)
    EXPECT_EQ(M.Contenedor.GetComponente(c)->GetNumeroPosiciones(), 12) << c;
  EXPECT_EQ(Dd.Eslabon0->GetFuerzaEnlaceOrigen().GetNumeroPosiciones(), 12);
  EXPECT_EQ(EntidadMotora().GetNumeroPosiciones(), 12);
  EXPECT_EQ(CIRsRelativos().GetNumeroPosiciones(), 12);
  // Position 11 is solvable everywhere.
  TMontaje::Motor(11, 60 * Grado, 10, 0);
  M.ResolverPosicion(11);
  EXPECT_TRUE(Dd.Diada->GetDinamicaValida(11));
}

}  // namespace

// --- Memory ------------------------------------------------------------------------

// The relative-centre table holds one record per pair of links and position,
// one link pointer per link and position, and a vector per row and per pair.
TEST(MemoriaCiclo, TheTableHoldsWhatItsEstimateSays) {
  // Each record: three flags padded to the 16-byte alignment of long
  // double, three vectors of two long doubles (3 x 32 bytes), two more flags
  // padded again: 16 + 96 + 16 = 128 bytes.
  EXPECT_EQ(sizeof(TCIRRelativo), 128u);
  const struct {
    int K, N;
    std::uint64_t Pares;  // K (K - 1) / 2, by hand
  } Casos[] = {{0, 10, 0}, {1, 5, 0}, {2, 7, 1}, {4, 74, 6}, {12, 3, 66}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.K);
    const std::uint64_t K = C.K, N = C.N;
    const std::uint64_t Filas = K < 2 ? 0 : K - 1;
    const std::uint64_t Esperado = C.Pares * N * 128 + K * N * sizeof(void*) +
                                   Filas * sizeof(std::vector<std::vector<TCIRRelativo>>) +
                                   C.Pares * sizeof(std::vector<TCIRRelativo>);
    EXPECT_EQ(TTablaCIRs::BytesDimension(C.K, C.N), Esperado);
    TTablaCIRs T;
    T.Dimensionar(C.K, C.N);
    EXPECT_EQ(T.GetNumeroPares(), static_cast<int>(C.Pares));
    EXPECT_EQ(T.GetBytesReservados(), Esperado);
  }
  // A four-bar with 20 dyads (44 links with the frame) over 100,000 cycle
  // positions: 946 pairs x 100,001 x 128 bytes, about 12.1 GB in records.
  const std::uint64_t Registros = 946ull * 100001 * 128;
  EXPECT_EQ(Registros, 12108921088ull);
  const std::uint64_t Grande = TTablaCIRs::BytesDimension(44, 100001);
  EXPECT_GE(Grande, Registros);
  EXPECT_LE(Grande, Registros + 44ull * 100001 * 8 + 1000 * 32);
}

#if !defined(__SANITIZE_ADDRESS__)
// The whole estimate against what the heap really gives the arrays when the
// mechanism (the four-bar with a dyad) is sized for a long cycle.
TEST_F(GeneradorCiclo, TheEstimateMatchesTheHeapTheArraysTake) {
  M.CrearDiadaFija(*F.B);
  DefinicionCiclo().SetNumeroPosiciones(1);
  DimensionarPuntosCanvas(0);
  const auto EnUso = [] {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<std::int64_t>(m.uordblks + m.hblkhd);
  };
  constexpr int N = 20001;
  const std::int64_t Antes = EnUso();
  DefinicionCiclo().SetNumeroPosiciones(N);
  DimensionarPuntosCanvas(N - 1);
  const std::int64_t Real = EnUso() - Antes;
  const auto Estimado = static_cast<std::int64_t>(EstimarMemoriaCiclo(N) - EstimarMemoriaCiclo(1));
  ASSERT_GT(Real, 0);
  // Allocator rounding and the bit vector's words: within 5 %.
  EXPECT_NEAR(static_cast<double>(Estimado), static_cast<double>(Real), 0.05 * Real);
}
#endif

// A cycle that does not fit is refused before anything changes: the cycle in
// memory, the arrays and the main window stay as they were.
TEST_F(GeneradorCiclo, ACycleThatDoesNotFitIsRefusedWithTheCountThatFits) {
  DefinirVueltaCompleta();
  ASSERT_TRUE(DefinicionCiclo().GenerarCicloConfirmando(false));
  const std::vector<Real> Anterior = [] {
    std::vector<Real> V;
    for (int i = 0; i < 74; ++i) V.push_back(EntidadMotora().GetPosicion(i));
    return V;
  }();
  const TVector B40 = F.B->GetPosicion(40);
  // 0 -> 360 deg in steps of 0.1 deg: 3601 cycle positions, 3602 in all.
  TDefinicionCiclo& D = DefinicionCiclo();
  D.SetPaso(mcPosicion, 0.1L);
  ASSERT_TRUE(D.ClickFuera().Valida);
  ASSERT_EQ(D.CalcularPasoCiclo().NumeroPosiciones, 3602);
  Diario.clear();

  // Nothing to spare: only the 73 positions held now fit.
  SustituirMemoriaDisponible(0);
  const std::uint64_t MiB = 1024 * 1024;
  const std::uint64_t Mas = EstimarMemoriaCiclo(3602) - EstimarMemoriaCiclo(74);
  Mensajes().EsperarMensaje(
      TTipoMensaje::tmError,
      "No hay memoria suficiente para un ciclo de 3601 posiciones: necesitaría " +
          std::to_string((Mas + MiB - 1) / MiB) +
          " MB más y hay 0 MB disponibles.\r\rCon este mecanismo caben como máximo 73 "
          "posiciones.");
  const bool Generado = D.GenerarCicloConfirmando(false);
  SustituirMemoriaDisponible(std::nullopt);
  EXPECT_FALSE(Generado);
  EXPECT_TRUE(Diario.empty());  // no progress, no solve, the animation untouched
  EXPECT_FALSE(D.GeneracionPendiente);
  EXPECT_EQ(D.NumeroPosiciones, 74);
  EXPECT_EQ(D.LongitudCiclo, 73);
  EXPECT_EQ(EntidadMotora().GetNumeroPosiciones(), 74);
  EXPECT_EQ(CIRsRelativos().GetNumeroPosiciones(), 74);
  for (int i = 0; i < 74; ++i) EXPECT_EQ(EntidadMotora().GetPosicion(i), Anterior[i]) << i;
  EXPECT_EQ(F.B->GetPosicion(40).X, B40.X);
  EXPECT_EQ(F.B->GetPosicion(40).Y, B40.Y);
}

TEST_F(GeneradorCiclo, TheCountThatFitsFollowsTheAvailableMemory) {
  DefinirVueltaCompleta();
  DefinicionCiclo().SetNumeroPosiciones(74);
  const std::uint64_t Actual = EstimarMemoriaCiclo(74);
  const std::uint64_t PorPosicion = EstimarMemoriaCiclo(75) - Actual;
  // Three quarters of the memory hold 1000 more positions (and a few bytes,
  // far less than one more): 1074 in all, 1073 cycle positions.
  SustituirMemoriaDisponible(1000 * PorPosicion / 3 * 4 + 8);
  const TMemoriaCiclo Largo = ConsultarMemoriaCiclo(3602);
  const TMemoriaCiclo Justo = ConsultarMemoriaCiclo(1074);
  const TMemoriaCiclo Uno = ConsultarMemoriaCiclo(1075);
  const TMemoriaCiclo Corto = ConsultarMemoriaCiclo(10);
  SustituirMemoriaDisponible(std::nullopt);
  EXPECT_GT(PorPosicion, 8u);
  EXPECT_FALSE(Largo.Cabe);
  EXPECT_EQ(Largo.PosicionesMaximas, 1074);
  EXPECT_TRUE(Justo.Cabe);
  EXPECT_EQ(Justo.Necesaria, 1000 * PorPosicion);
  EXPECT_FALSE(Uno.Cabe);
  EXPECT_EQ(Uno.PosicionesMaximas, 1074);
  // A shorter cycle reuses what the arrays hold: nothing more is needed.
  EXPECT_TRUE(Corto.Cabe);
  EXPECT_EQ(Corto.Necesaria, 0u);
}

// An allocation failure in the middle of a generation ends it with a
// message; the previous cycle is back, value for value.
TEST_F(GeneradorCiclo, AnAllocationFailureLeavesThePreviousCycle) {
  DefinirVueltaCompleta();
  DefinicionCiclo().GenerarCiclo();
  ASSERT_TRUE(CicloCalculado);
  struct TFoto {
    std::vector<Real> Motor, Tiempos;
    std::vector<TVector> B;
    std::vector<bool> Validos;
  };
  const auto Foto = [this] {
    TFoto f;
    for (int i = 0; i < 74; ++i) {
      f.Motor.push_back(EntidadMotora().GetPosicion(i));
      f.Tiempos.push_back(EntidadMotora().GetTiempo(i));
      f.B.push_back(F.B->GetPosicion(i));
      const TCIRRelativo* C = CIRsRelativos().GetCIR(0, 1, i);
      f.Validos.push_back(C && C->Calculable);
    }
    return f;
  };
  const TFoto Antes = Foto();

  // 0 -> 360 deg in steps of 2 deg; the solve of position 40 runs out of memory.
  TDefinicionCiclo& D = DefinicionCiclo();
  D.SetPaso(mcPosicion, 2);
  ASSERT_TRUE(D.ClickFuera().Valida);
  const auto Resolver = EnganchesGenerador().CalcularInstante;
  bool Fallado = false;
  EnganchesGenerador().CalcularInstante = [&](int i, bool Completo, bool ConFuerzas) {
    if (i == 40 && !Fallado) {
      Fallado = true;
      throw std::bad_alloc();
    }
    Resolver(i, Completo, ConFuerzas);
  };
  Diario.clear();
  Mensajes().EsperarMensaje(TTipoMensaje::tmError,
                            "Memoria insuficiente: la generación del ciclo se ha "
                            "interrumpido.\r\rEl mecanismo y el ciclo anterior se conservan.");
  bool Generado = true;
  EXPECT_NO_THROW(Generado = D.GenerarCicloConfirmando(false));
  EXPECT_TRUE(Fallado);
  EXPECT_FALSE(Generado);
  EXPECT_FALSE(D.GeneracionPendiente);
  EXPECT_TRUE(CicloCalculado);
  EXPECT_EQ(Cuenta("SetCicloCalculado 0"), 0);
  ASSERT_FALSE(Diario.empty());
  EXPECT_EQ(Diario.back(), "OcultarProgreso");  // the progress bar is gone
  EXPECT_EQ(D.NumeroPosiciones, 74);
  EXPECT_EQ(D.LongitudCiclo, 73);
  EXPECT_EQ(EntidadMotora().GetNumeroPosiciones(), 74);
  EXPECT_EQ(CIRsRelativos().GetNumeroPosiciones(), 74);
  const TFoto Despues = Foto();
  for (int i = 0; i < 74; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Despues.Motor[i], Antes.Motor[i]);
    EXPECT_EQ(Despues.Tiempos[i], Antes.Tiempos[i]);
    EXPECT_EQ(Despues.B[i].X, Antes.B[i].X);
    EXPECT_EQ(Despues.B[i].Y, Antes.B[i].Y);
    EXPECT_EQ(Despues.Validos[i], Antes.Validos[i]);
  }
  EXPECT_EQ(ParametrosCiclo().Paso, 5);
  EXPECT_EQ(ParametrosCiclo().NumeroPosiciones, 74);
}

#if !defined(__SANITIZE_ADDRESS__)
// The previous cycle put back after an allocation failure holds the memory of
// that cycle only: what the longer one took is given back.
TEST_F(GeneradorCiclo, AnAllocationFailureGivesTheMemoryBack) {
  M.CrearDiadaFija(*F.B);
  DefinirVueltaCompleta();
  DefinicionCiclo().GenerarCiclo();
  ASSERT_TRUE(CicloCalculado);
  ASSERT_EQ(DefinicionCiclo().NumeroPosiciones, 74);
  const auto EnUso = [] {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<std::int64_t>(m.uordblks + m.hblkhd);
  };
  // 0 -> 360 deg in steps of 0.01 deg: 36002 positions, every array sized for
  // them before position 2 runs out of memory.
  TDefinicionCiclo& D = DefinicionCiclo();
  D.SetPaso(mcPosicion, 0.01L);
  ASSERT_TRUE(D.ClickFuera().Valida);
  ASSERT_EQ(D.CalcularPasoCiclo().NumeroPosiciones, 36002);
  const auto Resolver = EnganchesGenerador().CalcularInstante;
  bool Fallado = false;
  EnganchesGenerador().CalcularInstante = [&](int i, bool Completo, bool ConFuerzas) {
    if (i == 2 && !Fallado) {
      Fallado = true;
      throw std::bad_alloc();
    }
    Resolver(i, Completo, ConFuerzas);
  };
  Mensajes().EsperarMensaje(TTipoMensaje::tmError,
                            "Memoria insuficiente: la generación del ciclo se ha "
                            "interrumpido.\r\rEl mecanismo y el ciclo anterior se conservan.");
  std::vector<std::string>().swap(Diario);
  const std::int64_t Antes = EnUso();
  EXPECT_FALSE(D.GenerarCicloConfirmando(false));
  std::vector<std::string>().swap(Diario);
  const std::int64_t Despues = EnUso();
  ASSERT_TRUE(Fallado);
  ASSERT_EQ(D.NumeroPosiciones, 74);
  ASSERT_EQ(D.LongitudCiclo, 73);
  // The longer cycle's arrays: 35,928 more positions of the mechanism.
  const auto Largo = static_cast<std::int64_t>(EstimarMemoriaCiclo(36002) - EstimarMemoriaCiclo(74));
  EXPECT_LT(Despues - Antes, Largo / 50) << "of " << Largo;
  // The instant-centre table, the largest, holds exactly 74 positions.
  const int K = CIRsRelativos().GetNumeroEslabones();
  EXPECT_EQ(CIRsRelativos().GetBytesReservados(), TTablaCIRs::BytesDimension(K, 74));
}
#endif

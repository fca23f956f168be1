// A number a synthesis folder's settings hold is read by the rule of the box
// that edits it: ConfigProblema.txt's rates as the configuration window's
// edits (a real without sign, finite as a double), its counts as its
// whole-number boxes, its seeds as its seed box; LimitesVariables.txt's
// values as the variables window's cells. What the rule refuses refuses the
// import naming the key, with nothing changed; what it takes is imported.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CarpetaSintesisPrueba.h"
#include "EstadoSintesisPrueba.h"
#include "TextosNumerosPrueba.h"
#include "UnEjecucionSintesis.h"

namespace {

using CarpetaSintesisNumeros = PruebaCarpetaSintesis;

struct TAjuste {
  const char* Fichero;
  // Empty for ConfigProblema.txt's one section.
  const char* Seccion;
  const char* Clave;
  bool Cuenta;
  // The value taken, after an import.
  std::function<Real()> Leido;
};

TConfiguracionAlgoritmoGenetico& C() { return ConfiguracionAlgoritmoGenetico(); }
TSintesisVariables& V() { return SintesisVariables(); }

TEST_F(CarpetaSintesisNumeros, EachNumberIsReadAsItsBoxReadsIt) {
  MacroTrayectoria();
  Ejecutar();
  ASSERT_TRUE(GuardarSintesis(P(), S()));
  std::map<std::string, std::string> Guardados;
  for (const std::string& F : Carpeta.Entradas("s")) Guardados[F] = LeerBytes(S() + F);
  const char* const Problema = "ConfigProblema.txt";
  const char* const Limites = "LimitesVariables.txt";
  const std::vector<TAjuste> Ajustes = {
      {Problema, "", "Fcte", false, [] { return C().Fcte; }},
      {Problema, "", "Fmin", false, [] { return C().Fmin; }},
      {Problema, "", "Fmax", false, [] { return C().Fmax; }},
      {Problema, "", "CRcte", false, [] { return C().CRcte; }},
      {Problema, "", "CRmin", false, [] { return C().CRmin; }},
      {Problema, "", "CRmax", false, [] { return C().CRmax; }},
      {Problema, "", "Kcte", false, [] { return C().Kcte; }},
      {Problema, "", "Kmin", false, [] { return C().Kmin; }},
      {Problema, "", "Kmax", false, [] { return C().Kmax; }},
      {Problema, "", "PMutRec", false, [] { return C().PMutRec; }},
      {Problema, "", "NumeroGeneraciones", true, [] { return C().GetNumeroGeneraciones(); }},
      {Problema, "", "NumeroIndividuosPoblacion", true,
       [] { return C().GetNumeroIndividuosPoblacion(); }},
      {Problema, "", "ValorSemillaAleatoria", true, [] { return C().ValorSemillaAleatoria; }},
      {Problema, "", "ValorSemillaExterna", true, [] { return C().ValorSemillaExterna; }},
      {Limites, "Variable001", "ValorFijo", false, [] { return V().GetValorFijo(1); }},
      {Limites, "Variable001", "LimAutoMin", false, [] { return V().GetLimitesAuto(1).Min; }},
      {Limites, "Variable001", "LimAutoMax", false, [] { return V().GetLimitesAuto(1).Max; }},
      {Limites, "Variable002", "LimManualMin", false,
       [] { return V().GetLimitesManuales(2).Min; }},
      {Limites, "Variable002", "LimManualMax", false,
       [] { return V().GetLimitesManuales(2).Max; }},
  };
  Mensajes().PermitirMensajes();
  for (const TAjuste& A : Ajustes)
    for (const TTextoNumero& T : TextosNumeros) {
      SCOPED_TRACE(std::string(A.Clave) + "=" + T.Texto);
      for (const auto& [F, Bytes] : Guardados) EscribirBytes(S() + F, Bytes);
      if (*A.Seccion)
        CambiarClaveEn(S() + A.Fichero, A.Seccion, A.Clave, T.Texto);
      else
        CambiarClave(S() + A.Fichero, A.Clave, T.Texto);
      const bool Tomado = A.Cuenta ? T.CuentaTomada : T.RealTomado;
      const Real Valor = A.Cuenta ? T.ValorCuenta : T.ValorReal;
      std::string Motivo;
      if (!Tomado)
        Motivo = std::string("El valor de ") + A.Clave + (*A.Seccion ? " de " : "") + A.Seccion +
                 " en " + A.Fichero + " no es válido.";
      else if (std::string(A.Clave) == "NumeroIndividuosPoblacion")
        // A hundred individuals are within the window's range; the tables
        // hold the run's four.
        Motivo = "El fichero ConfigProblema.txt no corresponde a las tablas Poblaciones.xls y "
                 "Dominancia.xls.";
      const TEstadoImportacion Antes = EstadoImportacion();
      const std::size_t Recibidos = Mensajes().Recibidos().size();
      EXPECT_EQ(LeerSintesis(P(), SintesisVariables(), S()), Motivo.empty());
      if (Motivo.empty()) {
        EXPECT_EQ(MensajesDesde(Recibidos), std::vector<std::string>{});
        EXPECT_EQ(A.Leido(), Valor);
      } else {
        EXPECT_EQ(MensajesDesde(Recibidos), std::vector<std::string>{Rechazo(S(), Motivo)});
        EsperarIguales(EstadoImportacion(), Antes);
      }
    }

  // The rates' edits take no minus sign, not even on a zero.
  for (const char* Texto : {"-0", "-0.0e5", "-1e-400"}) {
    SCOPED_TRACE(std::string("Fcte=") + Texto);
    for (const auto& [F, Bytes] : Guardados) EscribirBytes(S() + F, Bytes);
    CambiarClave(S() + Problema, "Fcte", Texto);
    const TEstadoImportacion Antes = EstadoImportacion();
    const std::size_t Recibidos = Mensajes().Recibidos().size();
    EXPECT_FALSE(LeerSintesis(P(), SintesisVariables(), S()));
    EXPECT_EQ(MensajesDesde(Recibidos),
              std::vector<std::string>{
                  Rechazo(S(), "El valor de Fcte en ConfigProblema.txt no es válido.")});
    EsperarIguales(EstadoImportacion(), Antes);
  }
}

}  // namespace

// An entry of a mechanism file that names an entity the mechanism does not
// hold (an entity section's own name, a dyad's or a coupler point's
// attachment, the motor link, a link or a point of the centre-of-gravity
// list) is warned about by name in the load's one message, and the load
// builds what it builds from the file without that entry. A file the
// program wrote names nothing that is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "EntidadesPrueba.h"
#include "MecanismosPrueba.h"
#include "MensajesGuionizados.h"
#include "UnArbol.h"
#include "UnCodificacion.h"
#include "UnFicheroMecanismo.h"
#include "UnTPunto.h"
#include "UnTVersionInfo.h"

namespace {

const std::string Problema = "Se ha detectado un problema en el fichero.";
const std::string Compruebe =
    "Compruebe que ha sido leido sin problemas y actualícelo a la última versión guardándolo.";
const std::string TextoProblema = Problema + "\n\r" + Compruebe;
const std::string TextoImportacion =
    "Ha habido algún problema al importar el mecanismo.\n\rCompruebe que todo es correcto antes "
    "de guardarlo.";

// The warning of one entry (as the file spells it) that names nothing the
// mechanism holds, with what it was looked for as.
std::string SinEntidad(const std::string& Entrada, const std::string& Buscado,
                       const std::string& Nombre) {
  return Problema + "\n\r  " + Entrada + ": no hay " + Buscado + " \"" + Nombre +
         "\" en el mecanismo.\n\r" + Compruebe;
}

// Texto with its one occurrence of De replaced by A.
std::string Reemplazar(std::string Texto, const std::string& De, const std::string& A) {
  const std::size_t i = Texto.find(De);
  EXPECT_NE(i, std::string::npos) << De;
  if (i == std::string::npos) return Texto;
  EXPECT_EQ(Texto.find(De, i + 1), std::string::npos) << De << " is not unique";
  return Texto.replace(i, De.size(), A);
}

// Texto without the section named Nombre (its header, lines and blank line).
std::string QuitarSeccion(std::string Texto, const std::string& Nombre) {
  const std::size_t i = Texto.find("[" + Nombre + "]\r\n");
  EXPECT_NE(i, std::string::npos) << Nombre;
  if (i == std::string::npos) return Texto;
  return Texto.erase(i, Texto.find("\r\n\r\n", i) + 4 - i);
}

// Texto with Secciones put after the last entity section and counted.
std::string AgregarEntidades(const std::string& Texto, const std::string& Secciones, int Numero) {
  const std::string Clave = "Nº Entidades=";
  const std::size_t i = Texto.find(Clave) + Clave.size();
  const std::size_t Fin = Texto.find("\r\n", i);
  std::string r = Texto;
  r.replace(i, Fin - i, std::to_string(std::stoi(Texto.substr(i, Fin - i)) + Numero));
  return Reemplazar(r, "[Descripcion]\r\n", Secciones + "[Descripcion]\r\n");
}

// The mechanism the table changes, as the program writes it: the default
// four-bar (Barra 2 the motor), a coupler point on Barra 3 (Punto C) that
// is Barra 3's centre of gravity, then a fixed four-bar dyad on Punto B
// (Barra 5, Punto D, Barra 6, Apoyo O6), the last sections of the file.
std::string Escrito() {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  F.Acoplador->PuntoCdg = TMontaje::De<TPunto>(CrearPuntoAsociado(F.Acoplador->GetNodo()));
  M.CrearDiadaFija(*F.B);
  EntidadMotora().SetNodo(F.Manivela->GetNodo());
  return TextoMecanismo(M.Arbol);
}

class FicheroNombresSinEntidad : public PruebaModelo {
 protected:
  void SetUp() override {
    PruebaModelo::SetUp();
    EnganchesFicheroMecanismo() = {};
    VaciarSeccionesTransportadas();
  }
  void TearDown() override {
    EnganchesFicheroMecanismo() = {};
    VaciarSeccionesTransportadas();
    PruebaModelo::TearDown();
  }

  // Loads Texto (UTF-8) into a closed model and answers what it saves back;
  // the messages of the load go to Avisos, and Limpia tells a clean load.
  std::string CargarYGuardar(const std::string& Texto, std::vector<TMensajeRecibido>& Avisos,
                             bool& Limpia) {
    std::string Bytes;
    EXPECT_TRUE(Utf8AWindows1252(Texto, Bytes));
    const std::string Ruta = Carpeta.Ruta("m.Mec");
    EscribirBytes(Ruta, Bytes);
    Mensajes().PermitirMensajes();
    const std::size_t Antes = Mensajes().Recibidos().size();
    VaciarSeccionesTransportadas();
    TMontaje M;
    Limpia = CargarMecanismo(M.Arbol, Ruta).Limpia;
    Avisos.assign(Mensajes().Recibidos().begin() + static_cast<std::ptrdiff_t>(Antes),
                  Mensajes().Recibidos().end());
    Mensajes().PermitirMensajes(false);
    return TextoMecanismo(M.Arbol);
  }

  TCarpetaTemporal Carpeta{"kinetra-sin-entidad"};
};

}  // namespace

// Each entry that names nothing: the one warning of the load names it (a
// group's parts, never made, and later entries that name them, share the
// plain warning after it); what loads is what the file without the entry
// gives, so both save the same text.
TEST_F(FicheroNombresSinEntidad, AnEntryThatNamesNothingIsWarnedAboutByName) {
  const std::string W = Escrito();
  const std::string Cdg = "[Lista CDG's Eslabones] ";
  const std::string Punto3 = "Barra 3=Punto C\r\n";
  const auto Sin = [](const std::string& De) {
    return [De](const std::string& T) { return Reemplazar(T, De, ""); };
  };
  const struct {
    const char* Nombre;
    std::function<std::string(const std::string&)> Variante;    // the file with the entry
    std::function<std::string(const std::string&)> SinEntrada;  // the file without it
    std::string Aviso;  // the load's one warning; none when empty
    bool Error;         // the import error after it
  } Casos[] = {
      {"as written", [](const std::string& T) { return T; }, [](const std::string& T) { return T; },
       "", false},
      // The coupler point's section named by hand: the reader names it by
      // its letter, so the list's entry finds no point of that name.
      {"a coupler point renamed in its section and the list",
       [&](const std::string& T) {
         return Reemplazar(Reemplazar(T, "[Punto C]\r\n", "[Punto G]\r\n"), Punto3,
                           "Barra 3=Punto G\r\n");
       },
       [&](const std::string& T) {
         return Reemplazar(Reemplazar(T, "[Punto C]\r\n", "[Punto G]\r\n"), Punto3, "");
       },
       SinEntidad(Cdg + "Barra 3=Punto G", "ningún punto", "Punto G"), false},
      {"a link as a centre of gravity",
       [&](const std::string& T) { return Reemplazar(T, Punto3, "Barra 3=Barra 2\r\n"); },
       Sin(Punto3), SinEntidad(Cdg + "Barra 3=Barra 2", "ningún punto", "Barra 2"), false},
      {"an empty centre of gravity",
       [&](const std::string& T) { return Reemplazar(T, Punto3, "Barra 3=\r\n"); }, Sin(Punto3),
       SinEntidad(Cdg + "Barra 3=", "ningún punto", ""), false},
      {"a link the list names and the mechanism lacks",
       [&](const std::string& T) { return Reemplazar(T, Punto3, Punto3 + "Barra 99=Punto A\r\n"); },
       [](const std::string& T) { return T; },
       SinEntidad(Cdg + "Barra 99=Punto A", "ningún eslabón", "Barra 99"), false},
      // The motor's section then counts as not read: the import error too.
      {"a motor link the mechanism lacks",
       [](const std::string& T) {
         return Reemplazar(T, "[Eslabón Motor]\r\nTipo Entidad=Barra 2\r\n",
                           "[Eslabón Motor]\r\nTipo Entidad=Barra 99\r\n");
       },
       [](const std::string& T) { return QuitarSeccion(T, "Eslabón Motor"); },
       SinEntidad("[Eslabón Motor] Tipo Entidad=Barra 99", "ningún eslabón", "Barra 99"), true},
      // The dyad and its parts are skipped; the list's entries of its links
      // name sections already warned about.
      {"a fixed dyad's attachment",
       [](const std::string& T) {
         return Reemplazar(T, "Enlace(A)=Punto B", "Enlace(A)=Barra 99");
       },
       [](const std::string& T) {
         std::string r = Reemplazar(T, "Nº Entidades=14", "Nº Entidades=9");
         for (const char* S : {"Dda. 4 Barras Fija 1", "Barra 5", "Punto D", "Barra 6", "Apoyo O6"})
           r = QuitarSeccion(r, S);
         return Reemplazar(Reemplazar(r, "Barra 5=Punto B\r\n", ""), "Barra 6=Apoyo O6\r\n", "");
       },
       SinEntidad("[Dda. 4 Barras Fija 1] Enlace(A)=Barra 99", "ninguna entidad", "Barra 99") +
           "\n\r" + TextoProblema,
       false},
      {"a moving dyad's second attachment",
       [](const std::string& T) {
         return AgregarEntidades(
             T,
             "[Muelle Móvil 2]\r\nTipo Entidad=Diada Muelle Movil\r\nMecanismo Cruzado=No\r\n"
             "Enlace(A)=Punto A\r\nEnlace(B)=Barra 99\r\n\r\n"
             "[Muelle 1]\r\nTipo "
             "Entidad=Muelle\r\nDibujable=Si\r\nConstante=1\r\nLongitud=1\r\n\r\n",
             2);
       },
       [](const std::string& T) { return T; },
       SinEntidad("[Muelle Móvil 2] Enlace(B)=Barra 99", "ninguna entidad", "Barra 99") + "\n\r" +
           TextoProblema,
       false},
      {"a coupler point's link",
       [](const std::string& T) {
         return AgregarEntidades(
             T,
             "[Punto Z]\r\nTipo Entidad=Punto Asociado\r\nDibujable=Si\r\nMasa=0\r\nFuerza=0 0\r\n"
             "Enlace(A)=Barra 99\r\nPunto Base=0\r\nLongitud=1\r\nÁngulo=0\r\n\r\n",
             1);
       },
       [](const std::string& T) { return T; },
       SinEntidad("[Punto Z] Enlace(A)=Barra 99", "ningún eslabón", "Barra 99"), false},
      {"a section named after no entity",
       [](const std::string& T) {
         return AgregarEntidades(T, "[Barra 99]\r\nTipo Entidad=Barra\r\nMasa=4\r\n\r\n", 1);
       },
       [](const std::string& T) { return T; },
       SinEntidad("[Barra 99]", "ninguna entidad", "Barra 99"), false},
      // Two entries of one file: one message, in the order of the file.
      {"the motor and the list",
       [&](const std::string& T) {
         return Reemplazar(Reemplazar(T, "[Eslabón Motor]\r\nTipo Entidad=Barra 2\r\n",
                                      "[Eslabón Motor]\r\nTipo Entidad=Barra 99\r\n"),
                           Punto3, "Barra 3=Barra 2\r\n");
       },
       [&](const std::string& T) {
         return Reemplazar(QuitarSeccion(T, "Eslabón Motor"), Punto3, "");
       },
       SinEntidad("[Eslabón Motor] Tipo Entidad=Barra 99", "ningún eslabón", "Barra 99") + "\n\r" +
           SinEntidad(Cdg + "Barra 3=Barra 2", "ningún punto", "Barra 2"),
       true},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nombre);
    std::vector<TMensajeRecibido> Avisos;
    bool Limpia = false;
    const std::string Guardado = CargarYGuardar(Caso.Variante(W), Avisos, Limpia);
    std::vector<TMensajeRecibido> Esperados;
    if (!Caso.Aviso.empty()) Esperados.push_back({TTipoMensaje::tmAdvertencia, Caso.Aviso});
    if (Caso.Error) Esperados.push_back({TTipoMensaje::tmError, TextoImportacion});
    EXPECT_EQ(Avisos.size(), Esperados.size());
    for (std::size_t i = 0; i < std::min(Avisos.size(), Esperados.size()); ++i) {
      EXPECT_EQ(Avisos[i].Tipo, Esperados[i].Tipo);
      EXPECT_EQ(Avisos[i].Texto, Esperados[i].Texto);
    }
    EXPECT_EQ(Limpia, Esperados.empty());
    std::vector<TMensajeRecibido> Otros;
    bool OtraLimpia = false;
    EXPECT_EQ(Guardado, CargarYGuardar(Caso.SinEntrada(W), Otros, OtraLimpia));
  }
}

// Files the program wrote: every fixture, and a mechanism of every entity
// kind whose links take their centres of gravity at coupler points, end
// points and supports, saved here: each opens with no message and cleanly.
TEST_F(FicheroNombresSinEntidad, AFileTheProgramWroteOpensWithNoWarning) {
  std::vector<std::string> Textos;
  for (const char* Carpeta : {"mecanismo", "carga"})
    for (const auto& F :
         std::filesystem::directory_iterator(std::string(KINETRA_FIXTURES) + "/" + Carpeta)) {
      if (F.path().extension() != ".Mec") continue;
      std::string Bytes = LeerBytes(F.path().string());
      // The version the fixture was written for is the running one.
      const std::string Clave = "[Kinetra]\r\nVersi\xF3n=";
      const std::size_t i = Bytes.find(Clave);
      ASSERT_NE(i, std::string::npos) << F.path();
      const std::size_t Desde = i + Clave.size();
      std::string Version;
      ASSERT_TRUE(Utf8AWindows1252(VersionAplicacion(), Version));
      Bytes.replace(Desde, Bytes.find("\r\n", Desde) - Desde, Version);
      Textos.push_back(Windows1252AUtf8(Bytes));
    }
  {
    TMontaje M;
    TCuatroBarrasMontado F;
    ASSERT_TRUE(M.CrearTodasLasEntidades(F));
    TPunto* C = TMontaje::De<TPunto>(CrearPuntoAsociado(F.Balancin->GetNodo()));
    F.Balancin->PuntoCdg = C;
    F.Manivela->PuntoCdg = F.A;
    // Every moving slider on a coupler point of its own.
    const TListaEntidad Eslabones = ListaEntidades().Eslabones();
    for (TEntidad* E : Eslabones) {
      auto* Eslabon = dynamic_cast<TEslabon*>(E);
      if (!Eslabon || !Eslabon->GetNodo() ||
          Eslabon->GetNodo()->GetCodigo() != codigoDeslizaderaMovil)
        continue;
      Eslabon->PuntoCdg = TMontaje::De<TPunto>(CrearPuntoAsociado(Eslabon->GetNodo()));
    }
    EntidadMotora().SetNodo(F.Manivela->GetNodo());
    Textos.push_back(TextoMecanismo(M.Arbol));
  }
  Textos.push_back(Escrito());
  for (const std::string& Texto : Textos) {
    SCOPED_TRACE(Texto.substr(0, 200));
    std::vector<TMensajeRecibido> Avisos;
    bool Limpia = false;
    CargarYGuardar(Texto, Avisos, Limpia);
    EXPECT_TRUE(Avisos.empty()) << (Avisos.empty() ? "" : Avisos[0].Texto);
    EXPECT_TRUE(Limpia);
  }
}

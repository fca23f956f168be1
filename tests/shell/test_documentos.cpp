// The document commands of the main window in the program's forms: the
// caption, the ask-to-save question, save and save as (and their failures),
// open (and what cannot be opened), closing the window, dropped files, the
// manuals and activation. Files live in the test's temporary folder T.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <filesystem>
#include <limits>
#include <optional>

#include "CarpetaTemporal.h"
#include "DialogosGuionizados.h"
#include "EntornoVentana.h"
#include "EscritorioGuionizado.h"
#include "FixtureMecanismo.h"
#include "MensajesGuionizados.h"
#include "UnArranque.h"
#include "UnBarraMecanismos.h"
#include "UnCodigoEntidad.h"
#include "UnEnganchesVentana.h"
#include "UnFicheroMecanismo.h"
#include "UnFormularios.h"
#include "UnMecanismosRecientes.h"
#include "UnPanelDescripcionMecanismo.h"
#include "UnPathsKinetra.h"
#include "UnTArbolMecanismo.h"
#include "UnTPreferencias.h"
#include "UnTPuntoFijo.h"
#include "UnTVersionInfo.h"
#include "UnVentanaPrincipal.h"

namespace {

const std::string TextoGuardar = "El Mecanismo no ha sido guardado.\r\r¿Desea hacerlo ahora?";
const std::string TextoSalir = "¿Desea salir del programa?";
const std::string TextoImportacion =
    "Ha habido algún problema al importar el mecanismo.\n\rCompruebe que todo es correcto antes "
    "de guardarlo.";
const std::string TextoFalloGuardado = "No se ha podido guardar el Mecanismo en\r";

std::string NoAbrible(const std::string& Fichero) {
  return "El fichero \n\r" + Fichero +
         "\n\rno puede abrirse puesto que ha sido renombrado, eliminado o movido.";
}

std::string Titulo(const std::string& Dentro) {
  return "Kinetra " + VersionAplicacion() + " [ " + Dentro + " ]";
}

struct TPrograma : TProgramaPrueba {
  TCarpetaTemporal T{"kinetra-documentos"};
  TBarraMecanismos* Mecanismos = Formularios().Obtener<TBarraMecanismos>(frmBarraMecanismos);

  TPrograma() {
    Preferencias().SetPreguntarGuardarMecanismo(true);
    Preferencias().SetPreguntarSalir(false);
    Preferencias().SetMostrarDescripcion(false);
    V->CerrarMecanismo();
    V->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(V));
  }
  ~TPrograma() {
    Mensajes().VerificarAgotado();
    Dialogos().VerificarAgotado();
  }

  std::string Caption() const { return V->windowTitle().toStdString(); }
  std::string Ruta(const std::string& Nombre) const { return T.Ruta(Nombre); }
  // The four-bar of the mechanisms toolbar.
  void Nuevo4Barras() {
    QCoreApplication::processEvents();
    ASSERT_TRUE(Mecanismos && Mecanismos->Boton4Barras->isVisible());
    QTest::mouseClick(Mecanismos->Boton4Barras, Qt::LeftButton);
    ASSERT_NE(V->ArbolMecanismo().GetPrimero(), nullptr);
  }
  // An edit of the model, as a command ends one.
  void Editar() {
    V->SetModificado(true);
    V->ActualizarAcciones();
  }
  // The fixture (a four-bar with a fixed dyad) as a file of T.
  std::string Fixture(const std::string& Nombre) const {
    EscribirBytes(Ruta(Nombre), BytesFixtureMecanismo());
    return Ruta(Nombre);
  }
  // A folder of T made a regular file: nothing can be saved in it.
  std::string CarpetaImposible() const {
    EscribirBytes(Ruta("f"), "no es una carpeta");
    return Ruta("f");
  }
  // The one error of a failed save to Destino, with the writer's reason after it.
  void EsperarFalloGuardado(const std::string& Destino) const {
    const auto& R = Mensajes().Recibidos();
    ASSERT_EQ(R.size(), 1u);
    EXPECT_EQ(R[0].Tipo, TTipoMensaje::tmError);
    const std::string Prefijo = TextoFalloGuardado + Destino + "\r";
    EXPECT_EQ(R[0].Texto.rfind(Prefijo, 0), 0u) << R[0].Texto;
    EXPECT_GT(R[0].Texto.size(), Prefijo.size()) << "no reason given";
  }
  // The entities the tree shows (back-references to dyads apart).
  int Nodos() const {
    int n = 0;
    for (TNodoArbol* N = V->ArbolMecanismo().GetPrimero(); N; N = N->GetSiguiente())
      if (!EsCodigoReferencia(N->GetCodigo())) ++n;
    return n;
  }
};

}  // namespace

TEST(Documentos, CaptionFollowsTheFileAndTheModifiedFlag) {
  TPrograma P;
  P.Nuevo4Barras();
  EXPECT_EQ(P.Caption(), Titulo("* Sin Nombre *"));
  EXPECT_FALSE(P.V->Modificado);
  P.Editar();
  EXPECT_EQ(P.Caption(), Titulo("(Modificado) * Sin Nombre *"));

  // Save as: a new mechanism proposes its default name in the desktop folder.
  const std::string a = P.Ruta("a.Mec");
  Dialogos().Responder(TTipoDialogo::tdGuardar, a);
  P.V->AccionGuardarFicheroMecanismoComo->trigger();
  ASSERT_EQ(Dialogos().Recibidos().size(), 1u);
  const TPeticionFichero& Pedido = Dialogos().Recibidos()[0].Fichero;
  EXPECT_EQ(Pedido.Titulo, "Guardar Mecanismo");
  EXPECT_EQ(Pedido.NombrePropuesto, "Nuevo Mecanismo");
  EXPECT_EQ(Pedido.ExtensionDefecto, "Mec");
  EXPECT_EQ(Pedido.Tipo, 4);
  EXPECT_EQ(Pedido.CarpetaInicial, CarpetaEscritorio);
  EXPECT_TRUE(std::filesystem::is_regular_file(a));
  EXPECT_EQ(P.Caption(), Titulo(a));
  EXPECT_FALSE(P.V->Modificado);
  EXPECT_TRUE(P.V->TieneNombreFichero);
  EXPECT_EQ(P.V->NombreFichero, a);
  EXPECT_EQ(ListaMecanismosRecientes().Ficheros(), std::vector<std::string>{a});

  P.Editar();
  EXPECT_EQ(P.Caption(), Titulo("(Modificado) " + a));
  // Saving a named mechanism asks nothing and writes the same file.
  std::filesystem::remove(a);
  P.V->AccionGuardarFicheroMecanismo->trigger();
  EXPECT_TRUE(std::filesystem::is_regular_file(a));
  EXPECT_EQ(P.Caption(), Titulo(a));
  EXPECT_EQ(Dialogos().Recibidos().size(), 1u);

  // Later dialogs start in the file's folder, proposing its name.
  Dialogos().Responder(TTipoDialogo::tdGuardar, std::nullopt);
  P.V->AccionGuardarFicheroMecanismoComo->trigger();
  ASSERT_EQ(Dialogos().Recibidos().size(), 2u);
  EXPECT_EQ(Dialogos().Recibidos()[1].Fichero.CarpetaInicial, P.T.Ruta().string() + "/");
  EXPECT_EQ(Dialogos().Recibidos()[1].Fichero.NombrePropuesto, "a");
}

// Whether the operation that asks may go on, and what the answer leaves.
TEST(Documentos, ConfirmarGuardarAsTheQuestionIsAnswered) {
  struct TCaso {
    const char* Nombre;
    bool Preguntar;  // the preference
    bool Modificar;
    std::optional<TRespuesta> Respuesta;      // nothing: no question asked
    bool ConNombre;                           // saved once to T/c.Mec before the edit
    std::optional<std::string> DialogoGuardar;  // asked for and answered (nothing: cancelled)
    bool Sigue;
    bool ModificadoDespues;
  };
  const TCaso Casos[] = {
      {"preference off", false, true, std::nullopt, false, std::nullopt, true, true},
      {"not modified", true, false, std::nullopt, false, std::nullopt, true, false},
      {"Cancel", true, true, TRespuesta::resCancelar, false, std::nullopt, false, true},
      {"No", true, true, TRespuesta::resNo, false, std::nullopt, true, true},
      {"Yes, save as cancelled", true, true, TRespuesta::resSi, false, std::string(), false, true},
      {"Yes, save as to T/s.Mec", true, true, TRespuesta::resSi, false, std::string("s.Mec"), true,
       false},
      {"Yes, named", true, true, TRespuesta::resSi, true, std::nullopt, true, false},
  };
  for (const TCaso& c : Casos) {
    SCOPED_TRACE(c.Nombre);
    TPrograma P;
    P.Nuevo4Barras();
    if (c.ConNombre) {
      Dialogos().Responder(TTipoDialogo::tdGuardar, P.Ruta("c.Mec"));
      ASSERT_TRUE(P.V->GuardarMecanismo());
    }
    Preferencias().SetPreguntarGuardarMecanismo(c.Preguntar);
    if (c.Modificar) P.Editar();
    // The test's messages so far are those of the cases before.
    const std::size_t Antes = Mensajes().Recibidos().size();
    if (c.Respuesta) Mensajes().Responder(*c.Respuesta);
    if (c.DialogoGuardar)
      Dialogos().Responder(TTipoDialogo::tdGuardar,
                           c.DialogoGuardar->empty() ? std::nullopt
                                                     : std::optional(P.Ruta(*c.DialogoGuardar)));
    EXPECT_EQ(P.V->ConfirmarGuardar(), c.Sigue);
    EXPECT_EQ(P.V->Modificado, c.ModificadoDespues);
    const auto& R = Mensajes().Recibidos();
    ASSERT_EQ(R.size() - Antes, c.Respuesta ? 1u : 0u);
    if (c.Respuesta) {
      EXPECT_EQ(R.back().Texto, TextoGuardar);
      EXPECT_EQ(R.back().Botones, TBotonesPregunta::bpSiNoCancelar);
    }
    if (c.DialogoGuardar) {
      const TPeticionFichero& Pedido = Dialogos().Recibidos().back().Fichero;
      EXPECT_EQ(Pedido.NombrePropuesto, "Nuevo Mecanismo");
      EXPECT_EQ(Pedido.ExtensionDefecto, "Mec");
    }
  }
}

// A Cancel stops new and open before anything changes; No lets them go on.
TEST(Documentos, TheCommandsThatAskStopOnCancel) {
  TPrograma P;
  P.Nuevo4Barras();
  P.Editar();
  Mensajes().Responder(TRespuesta::resCancelar);
  P.V->AccionAbrirFicheroMecanismo->trigger();
  EXPECT_TRUE(Dialogos().Recibidos().empty());
  Mensajes().Responder(TRespuesta::resCancelar);
  P.V->AccionNuevoMecanismo->trigger();
  EXPECT_TRUE(P.V->MecanismoAbierto);
  EXPECT_TRUE(P.V->Modificado);

  // No: the open dialog, in the desktop folder, for mechanism files.
  Mensajes().Responder(TRespuesta::resNo);
  Dialogos().Responder(TTipoDialogo::tdAbrir, std::nullopt);
  P.V->AccionAbrirFicheroMecanismo->trigger();
  ASSERT_EQ(Dialogos().Recibidos().size(), 1u);
  const TPeticionFichero& Pedido = Dialogos().Recibidos()[0].Fichero;
  EXPECT_EQ(Dialogos().Recibidos()[0].Tipo, TTipoDialogo::tdAbrir);
  EXPECT_EQ(Pedido.Titulo, "Abrir Mecanismo");
  EXPECT_EQ(Pedido.Tipo, 4);
  EXPECT_EQ(Pedido.NombrePropuesto, "");
  EXPECT_EQ(Pedido.CarpetaInicial, CarpetaEscritorio);
  // Cancelled there, the mechanism stays.
  EXPECT_TRUE(P.V->MecanismoAbierto);

  // New: the no-mechanism state, with the mechanisms toolbar to choose from.
  Mensajes().Responder(TRespuesta::resNo);
  P.V->AccionNuevoMecanismo->trigger();
  EXPECT_FALSE(P.V->MecanismoAbierto);
  EXPECT_EQ(P.V->ArbolMecanismo().GetPrimero(), nullptr);
  EXPECT_EQ(P.Caption(), Titulo("* Sin Nombre *"));
  QCoreApplication::processEvents();
  EXPECT_TRUE(P.Mecanismos->isVisible());
}

TEST(Documentos, OpenReadsTheFileAndNamesItByItsAbsolutePath) {
  TPrograma P;
  const std::string b = P.Fixture("b.Mec");
  // A relative name, as the command line may give it.
  const std::filesystem::path Antes = std::filesystem::current_path();
  std::filesystem::current_path(P.T.Ruta());
  EnganchesVentana().AbrirMecanismo("b.Mec");
  std::filesystem::current_path(Antes);
  EXPECT_TRUE(P.V->MecanismoAbierto);
  EXPECT_FALSE(P.V->Modificado);
  EXPECT_EQ(P.V->NombreFichero, b);
  EXPECT_EQ(P.Caption(), Titulo(b));
  EXPECT_EQ(P.Nodos(), 13) << "the four-bar with a fixed dyad";
  EXPECT_EQ(ListaMecanismosRecientes().Ficheros(), std::vector<std::string>{b});
  // Fully expanded.
  for (TNodoArbol* N = P.V->ArbolMecanismo().GetPrimero(); N; N = N->GetSiguiente())
    EXPECT_TRUE(N->GetExpandido());
  // Saved straight away, the file is the same: the motor keeps its angle.
  ASSERT_TRUE(P.V->GuardarMecanismo());
  EXPECT_EQ(LeerBytes(b), BytesFixtureMecanismo());
}

// A file the reader had to correct (a value refused and replaced, a section
// skipped, the import error) opens modified, so the save action is enabled
// and closing asks; a clean file, or one of another version that needed no
// correction, opens unmodified and closes without a question.
TEST(Documentos, AFileTheReaderCorrectedOpensModified) {
  const std::string TextoProblema =
      "Se ha detectado un problema en el fichero.\n\rCompruebe que ha sido leido sin problemas y "
      "actualícelo a la última versión guardándolo.";
  const auto OtraVersion = [](const std::string& Version) {
    std::string b = BytesFixtureMecanismo();
    const std::string Clave = "Versi\xF3n=" + VersionAplicacion();
    return b.replace(b.find(Clave), Clave.size(), "Versi\xF3n=" + Version);
  };
  const auto Aviso = [](const std::string& Version) {
    return "El fichero fue creado con una versión del Kinetra distinta a la actual.\n\r  Versión "
           "del Kinetra: " +
           VersionAplicacion() + "\n\r  Versión del Mecanismo: " + Version +
           "\n\rCompruebe que ha sido leido sin problemas y actualícelo a la última versión "
           "guardándolo.";
  };
  const auto Cambiar = [](std::string b, const std::string& De, const std::string& A) {
    return b.replace(b.find(De), De.size(), A);
  };
  const std::string Fixture = BytesFixtureMecanismo();
  const std::size_t Visualizacion = Fixture.find("[Visualizaci\xF3n]");
  const std::string SinVisualizacion = Fixture.substr(0, Visualizacion) +
                                       Fixture.substr(Fixture.find("\r\n\r\n", Visualizacion) + 4);
  const struct {
    const char* Nombre;
    std::string Bytes;
    TTipoMensaje Tipo;
    std::string Mensaje;  // none when empty
    bool Modificado;
  } Casos[] = {
      {"a refused value", Cambiar(Fixture, "Longitud=7", "Longitud=-5"),
       TTipoMensaje::tmAdvertencia, TextoProblema, true},
      {"a skipped section",
       Cambiar(Fixture, "[Apoyo O6]\r\nTipo Entidad=Apoyo", "[Apoyo O6]\r\nTipo Entidad=Nada"),
       TTipoMensaje::tmAdvertencia, TextoProblema, true},
      {"the import error", SinVisualizacion, TTipoMensaje::tmError, TextoImportacion, true},
      {"clean", Fixture, TTipoMensaje::tmAdvertencia, "", false},
      {"an older version", OtraVersion("0.0.0.1"), TTipoMensaje::tmAdvertencia, Aviso("0.0.0.1"),
       false},
      {"a newer version", OtraVersion("99.0.0.0"), TTipoMensaje::tmAdvertencia, Aviso("99.0.0.0"),
       false},
  };
  for (const auto& c : Casos) {
    SCOPED_TRACE(c.Nombre);
    TPrograma P;
    const std::string Ruta = P.Ruta("m.Mec");
    EscribirBytes(Ruta, c.Bytes);
    if (!c.Mensaje.empty()) Mensajes().EsperarMensaje(c.Tipo, c.Mensaje);
    EnganchesVentana().AbrirMecanismo(Ruta);
    ASSERT_TRUE(P.V->MecanismoAbierto);
    EXPECT_EQ(P.Nodos(), 13);
    EXPECT_EQ(P.V->Modificado, c.Modificado);
    EXPECT_EQ(P.V->AccionGuardarFicheroMecanismo->isEnabled(), c.Modificado);
    EXPECT_EQ(P.Caption(), Titulo((c.Modificado ? "(Modificado) " : "") + Ruta));
    // Closing: the save question, answered Cancel, keeps the window; no
    // question, it closes.
    if (c.Modificado) Mensajes().Responder(TRespuesta::resCancelar);
    const std::size_t Antes = Mensajes().Recibidos().size();
    P.V->AccionSalir->trigger();
    std::vector<std::string> Preguntas;
    for (std::size_t i = Antes; i < Mensajes().Recibidos().size(); ++i)
      Preguntas.push_back(Mensajes().Recibidos()[i].Texto);
    EXPECT_EQ(Preguntas,
              c.Modificado ? std::vector<std::string>{TextoGuardar} : std::vector<std::string>{});
    EXPECT_EQ(P.V->isVisible(), c.Modificado);
  }
}

// Decision: what cannot be opened is refused before anything is closed.
TEST(Documentos, WhatCannotBeOpenedLeavesTheStateAsItWas) {
  for (const bool Abierto : {false, true}) {
    SCOPED_TRACE(Abierto ? "a modified mechanism open" : "no mechanism");
    TPrograma P;
    if (Abierto) {
      P.Nuevo4Barras();
      P.Editar();
    }
    const int Nodos = P.Nodos();
    const std::string Titulado = P.Caption();
    const std::string Conocido = P.Fixture("conocido.Mec");
    ListaMecanismosRecientes().Agregar(Conocido);
    std::filesystem::create_directory(P.Ruta("carpeta.Mec"));
    for (const std::string& Nombre : {P.Ruta("nada.Mec"), P.Ruta("carpeta.Mec")}) {
      Mensajes().EsperarMensaje(TTipoMensaje::tmError, NoAbrible(Nombre));
      EnganchesVentana().AbrirMecanismo(Nombre);
      EXPECT_EQ(P.V->MecanismoAbierto, Abierto);
      EXPECT_EQ(P.V->Modificado, Abierto);
      EXPECT_EQ(P.Nodos(), Nodos);
      EXPECT_EQ(P.Caption(), Titulado);
      EXPECT_EQ(ListaMecanismosRecientes().Ficheros(), std::vector<std::string>{Conocido});
    }
  }
}

// A file that builds no mechanism ends in the no-mechanism state, with the
// import error once, whether the reader showed it or not.
TEST(Documentos, AFileWithoutAMechanismEndsWithNoMechanism) {
  const std::string Version = "[Kinetra]\r\nVersi\xF3n=" + VersionAplicacion() + "\r\n\r\n";
  std::string Completo = BytesFixtureMecanismo();
  // Every frame section, no entity and no motor: the read flag stays set.
  {
    const std::size_t Hasta = Completo.find("[Descripcion]");
    const std::size_t Motor = Completo.find("[Eslab\xF3n Motor]");
    const std::size_t TrasMotor = Completo.find("\r\n\r\n", Motor) + 4;
    Completo = "[Propiedades]\r\nN\xBA Entidades=0\r\n\r\n" +
               Completo.substr(Hasta, Motor - Hasta) + Completo.substr(TrasMotor);
  }
  // The centre-of-gravity list of the frame sections names five links the
  // file no longer holds: each entry is named.
  std::string SinEslabones;
  for (const char* Entrada : {"Barra 2=Apoyo O2", "Barra 3=Punto A", "Barra 4=Apoyo O4",
                              "Barra 5=Punto B", "Barra 6=Apoyo O6"}) {
    const std::string Eslabon = std::string(Entrada).substr(0, std::string(Entrada).find('='));
    SinEslabones += std::string(SinEslabones.empty() ? "" : "\n\r") +
                    "Se ha detectado un problema en el fichero.\n\r  [Lista CDG's Eslabones] " +
                    Entrada + ": no hay ningún eslabón \"" + Eslabon +
                    "\" en el mecanismo.\n\rCompruebe que ha sido leido sin problemas y "
                    "actualícelo a la última versión guardándolo.";
  }
  const struct {
    const char* Nombre;
    std::string Bytes;
    std::string Aviso;  // none when empty
  } Casos[] = {
      {"only [Kinetra] and [Propiedades]", Version + "[Propiedades]\r\nN\xBA Entidades=0\r\n", ""},
      {"every frame section", Completo, SinEslabones},
  };
  for (const auto& c : Casos) {
    SCOPED_TRACE(c.Nombre);
    TPrograma P;
    P.Nuevo4Barras();
    EscribirBytes(P.Ruta("vacio.Mec"), c.Bytes);
    if (!c.Aviso.empty()) Mensajes().EsperarMensaje(TTipoMensaje::tmAdvertencia, c.Aviso);
    Mensajes().EsperarMensaje(TTipoMensaje::tmError, TextoImportacion);
    EnganchesVentana().AbrirMecanismo(P.Ruta("vacio.Mec"));
    EXPECT_FALSE(P.V->MecanismoAbierto);
    EXPECT_FALSE(P.V->TieneNombreFichero);
    EXPECT_FALSE(P.V->Modificado);
    EXPECT_EQ(P.V->ArbolMecanismo().GetPrimero(), nullptr);
    EXPECT_EQ(P.Caption(), Titulo("* Sin Nombre *"));
    EXPECT_TRUE(ListaMecanismosRecientes().Ficheros().empty());
  }
}

// Decision: a failed save says so and changes nothing, and an open whose
// ask-to-save fails that way does not happen.
TEST(Documentos, AFailedSaveChangesNothing) {
  TPrograma P;
  P.Nuevo4Barras();
  const std::string a = P.Ruta("a.Mec");
  Dialogos().Responder(TTipoDialogo::tdGuardar, a);
  ASSERT_TRUE(P.V->GuardarMecanismo());
  const std::string Bytes = LeerBytes(a);
  P.Editar();
  const std::string Titulado = P.Caption();
  const std::string Destino = P.CarpetaImposible() + "/x.Mec";

  Mensajes().PermitirMensajes();
  Dialogos().Responder(TTipoDialogo::tdGuardar, Destino);
  P.V->AccionGuardarFicheroMecanismoComo->trigger();
  P.EsperarFalloGuardado(Destino);
  EXPECT_TRUE(P.V->Modificado);
  EXPECT_EQ(P.V->NombreFichero, a);
  EXPECT_TRUE(P.V->TieneNombreFichero);
  EXPECT_EQ(P.Caption(), Titulado);
  EXPECT_EQ(LeerBytes(a), Bytes);
  EXPECT_EQ(LeerBytes(P.Ruta("f")), "no es una carpeta");
  EXPECT_EQ(P.T.Entradas(), (std::vector<std::string>{"a.Mec", "f"})) << "a temporary file left";
  EXPECT_EQ(ListaMecanismosRecientes().Ficheros(), std::vector<std::string>{a});
}

TEST(Documentos, AYesWhoseSaveFailsStopsTheOpen) {
  TPrograma P;
  P.Nuevo4Barras();
  P.Editar();
  const std::string Destino = P.CarpetaImposible() + "/x.Mec";
  Mensajes().PermitirMensajes();
  Mensajes().Responder(TRespuesta::resSi);
  Dialogos().Responder(TTipoDialogo::tdGuardar, Destino);
  P.V->AccionAbrirFicheroMecanismo->trigger();
  // The save dialog only: no open dialog followed.
  ASSERT_EQ(Dialogos().Recibidos().size(), 1u);
  EXPECT_EQ(Dialogos().Recibidos()[0].Tipo, TTipoDialogo::tdGuardar);
  ASSERT_EQ(Mensajes().Recibidos().size(), 2u);
  EXPECT_EQ(Mensajes().Recibidos()[0].Texto, TextoGuardar);
  EXPECT_EQ(Mensajes().Recibidos()[1].Texto.rfind(TextoFalloGuardado + Destino + "\r", 0), 0u);
  EXPECT_TRUE(P.V->MecanismoAbierto);
  EXPECT_TRUE(P.V->Modificado);
  EXPECT_FALSE(P.V->TieneNombreFichero);
  EXPECT_EQ(P.Caption(), Titulo("(Modificado) * Sin Nombre *"));
}

// Save as over an existing file whose new content cannot be written leaves
// that file as it was: nothing is deleted before the write succeeds.
TEST(Documentos, SaveAsNeverDeletesTheFileThere) {
  TPrograma P;
  P.Nuevo4Barras();
  const std::string Otro = P.Fixture("otro.Mec");
  // A value no file can hold stops the writer before the disk is touched.
  TNodoArbol* O4 = P.V->ArbolMecanismo().GetPrimero()->GetHijo(3);
  auto* Apoyo = dynamic_cast<TPuntoFijo*>(O4 ? O4->GetDatos() : nullptr);
  ASSERT_NE(Apoyo, nullptr);
  Apoyo->SetPosicion(0, TVector{std::numeric_limits<Real>::infinity(), 0});
  P.Editar();
  Mensajes().PermitirMensajes();
  Dialogos().Responder(TTipoDialogo::tdGuardar, Otro);
  P.V->AccionGuardarFicheroMecanismoComo->trigger();
  P.EsperarFalloGuardado(Otro);
  EXPECT_EQ(LeerBytes(Otro), BytesFixtureMecanismo());
  EXPECT_FALSE(P.V->TieneNombreFichero);
  EXPECT_TRUE(P.V->Modificado);
  EXPECT_EQ(P.T.Entradas(), (std::vector<std::string>{"otro.Mec"}));
}

// Closing: the ask-to-save question first, then "¿Desea salir del programa?".
TEST(CerrarVentana, AsksToSaveThenToQuit) {
  struct TCaso {
    const char* Nombre;
    bool PreguntarSalir;
    bool Modificar;
    std::vector<TRespuesta> Respuestas;
    std::vector<std::string> Preguntas;
    bool Cierra;
  };
  const TCaso Casos[] = {
      {"no questions", false, false, {}, {}, true},
      {"quit: No", true, false, {TRespuesta::resNo}, {TextoSalir}, false},
      {"quit: Yes", true, false, {TRespuesta::resSi}, {TextoSalir}, true},
      {"save: Cancel", true, true, {TRespuesta::resCancelar}, {TextoGuardar}, false},
      {"save: No, quit: Yes", true, true, {TRespuesta::resNo, TRespuesta::resSi},
       {TextoGuardar, TextoSalir}, true},
  };
  for (const TCaso& c : Casos) {
    SCOPED_TRACE(c.Nombre);
    TPrograma P;
    P.Nuevo4Barras();
    if (c.Modificar) P.Editar();
    Preferencias().SetPreguntarSalir(c.PreguntarSalir);
    for (TRespuesta r : c.Respuestas) Mensajes().Responder(r);
    const std::size_t Antes = Mensajes().Recibidos().size();
    P.V->AccionSalir->trigger();
    std::vector<std::string> Preguntas;
    for (std::size_t i = Antes; i < Mensajes().Recibidos().size(); ++i)
      Preguntas.push_back(Mensajes().Recibidos()[i].Texto);
    EXPECT_EQ(Preguntas, c.Preguntas);
    EXPECT_EQ(P.V->isVisible(), !c.Cierra);
    // Closed, the mechanism is gone with every entity; kept, it is untouched.
    EXPECT_EQ(P.V->MecanismoAbierto, !c.Cierra);
    EXPECT_EQ(P.V->ArbolMecanismo().GetPrimero() == nullptr, c.Cierra);
    EXPECT_EQ(P.V->Modificado, c.Modificar && !c.Cierra);
  }
}

TEST(CerrarVentana, RefusedWhileAComputationRuns) {
  TPrograma P;
  P.Nuevo4Barras();
  Preferencias().SetPreguntarSalir(true);
  P.V->IniciarProgreso(10);
  EXPECT_FALSE(P.V->close());
  EXPECT_TRUE(P.V->isVisible());
  P.V->OcultarProgreso();
}

namespace {
// A drop of these addresses on the window, as the desktop delivers it.
void Soltar(TVentanaPrincipal& V, const QList<QUrl>& Direcciones) {
  QMimeData Datos;
  Datos.setUrls(Direcciones);
  QDragEnterEvent Entrada(QPoint(10, 10), Qt::CopyAction, &Datos, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&V, &Entrada);
  EXPECT_TRUE(Entrada.isAccepted());
  QDropEvent Suelta(QPointF(10, 10), Qt::CopyAction, &Datos, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&V, &Suelta);
}
}  // namespace

TEST(Documentos, ADroppedMechanismFileOpensAfterTheDrop) {
  TPrograma P;
  P.Nuevo4Barras();
  P.Editar();
  const std::string b = P.Fixture("b.mec");
  EscribirBytes(P.Ruta("a.txt"), "texto");
  const QUrl Local = QUrl::fromLocalFile(QString::fromStdString(b));
  const struct {
    const char* Nombre;
    QList<QUrl> Direcciones;
  } Nada[] = {
      {"a.txt", {QUrl::fromLocalFile(QString::fromStdString(P.Ruta("a.txt")))}},
      {"a.txt first", {QUrl::fromLocalFile(QString::fromStdString(P.Ruta("a.txt"))), Local}},
      {"not local", {QUrl("http://h/b.Mec")}},
  };
  for (const auto& c : Nada) {
    SCOPED_TRACE(c.Nombre);
    Soltar(*P.V, c.Direcciones);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Mensajes().Recibidos().empty());
    EXPECT_TRUE(P.V->Modificado);
    EXPECT_FALSE(P.V->TieneNombreFichero);
  }
  // The question comes once the drop is over; the suffix's case does not matter.
  Soltar(*P.V, {Local});
  EXPECT_TRUE(Mensajes().Recibidos().empty());
  Mensajes().Responder(TRespuesta::resNo);
  QCoreApplication::processEvents();
  ASSERT_EQ(Mensajes().Recibidos().size(), 1u);
  EXPECT_EQ(Mensajes().Recibidos()[0].Texto, TextoGuardar);
  EXPECT_EQ(P.V->NombreFichero, b);
  EXPECT_FALSE(P.V->Modificado);
  EXPECT_EQ(P.Nodos(), 13);
}

TEST(Documentos, ManualsAndTheCaptionOnActivation) {
  TPrograma P;
  TEscritorioGuionizado Escritorio;
  P.Nuevo4Barras();
  const std::string Normal = P.Caption();
  const std::string Guia = CarpetaAplicacion + "Guia Kinetra.pdf";
  EscribirBytes(Guia, "%PDF");
  struct TCaso {
    const char* Nombre;
    bool Existe;
    bool Acepta;
    std::string Caption;
    std::size_t Entregados;
  };
  const TCaso Casos[] = {
      {"handed over", true, true, Normal, 1},
      {"refused", true, false, "Aplicación NO asociada", 2},
      {"missing", false, true, "Fichero NO encontrado", 2},
  };
  for (const TCaso& c : Casos) {
    SCOPED_TRACE(c.Nombre);
    if (!c.Existe) std::filesystem::remove(Guia);
    Escritorio.Responder(c.Acepta);
    P.V->SubMenuGuiaRapidaPDF->trigger();
    EXPECT_EQ(P.Caption(), c.Caption);
    ASSERT_EQ(Escritorio.Documentos().size(), c.Entregados);
    EXPECT_EQ(Escritorio.Documentos().back(), Guia);
    // The next activation puts the caption back.
    QEvent Activacion(QEvent::WindowActivate);
    QCoreApplication::sendEvent(P.V, &Activacion);
    EXPECT_EQ(P.Caption(), Normal);
  }
  // The manual is looked for under its own name.
  P.V->SubMenuManualPDF->trigger();
  EXPECT_EQ(P.Caption(), "Fichero NO encontrado");
}

// The command line's one argument, through the start-up: a mechanism file
// opens (and saved straight away it is the same file, the motor's angle
// included); a missing one is refused and the program starts with no
// mechanism.
TEST(Documentos, TheCommandLineOpensThroughTheStartUp) {
  for (const bool Existe : {true, false}) {
    SCOPED_TRACE(Existe ? "a mechanism file" : "a missing file");
    TEntornoVentana Entorno;
    TCarpetaTemporal T{"kinetra-linea"};
    const std::string Fichero = T.Ruta(Existe ? "m.Mec" : "nada.Mec");
    if (Existe)
      EscribirBytes(Fichero, BytesFixtureMecanismo());
    else
      Mensajes().EsperarMensaje(TTipoMensaje::tmError, NoAbrible(Fichero));
    ASSERT_TRUE(Arrancar({Fichero}));
    ASSERT_NE(VentanaPrincipal, nullptr);
    TVentanaPrincipal& V = *VentanaPrincipal;
    EXPECT_EQ(V.MecanismoAbierto, Existe);
    EXPECT_EQ(V.TieneNombreFichero, Existe);
    EXPECT_EQ(ListaMecanismosRecientes().Ficheros().size(), Existe ? 1u : 0u);
    if (Existe) {
      ASSERT_TRUE(V.GuardarMecanismo());
      EXPECT_EQ(LeerBytes(Fichero), BytesFixtureMecanismo());
    }
    Mensajes().VerificarAgotado();
  }
}

// The description window after an open: shown when the file's description
// asks for it ("Visible=Si") or the preference always shows it.
TEST(Documentos, TheDescriptionShowsAsTheFileOrThePreferenceAsks) {
  const struct {
    const char* Visible;
    bool Preferencia;
    bool Mostrada;
  } Casos[] = {
      {"Si", false, true},
      {"No", false, false},
      {"No", true, true},
  };
  for (const auto& c : Casos) {
    SCOPED_TRACE(std::string("Visible=") + c.Visible + (c.Preferencia ? ", preference on" : ""));
    TPrograma P;
    Preferencias().SetMostrarDescripcion(c.Preferencia);
    std::string Bytes = BytesFixtureMecanismo();
    const std::string Clave = "Alto=300\r\nVisible=No\r\n";
    const std::size_t i = Bytes.find(Clave);
    ASSERT_NE(i, std::string::npos);
    Bytes.replace(i, Clave.size(), std::string("Alto=300\r\nVisible=") + c.Visible + "\r\n");
    EscribirBytes(P.Ruta("d.Mec"), Bytes);
    EnganchesVentana().AbrirMecanismo(P.Ruta("d.Mec"));
    ASSERT_TRUE(P.V->MecanismoAbierto);
    auto* Descripcion =
        Formularios().Obtener<TPanelDescripcionMecanismo>(frmPanelDescripcionMecanismo);
    ASSERT_NE(Descripcion, nullptr);
    EXPECT_EQ(P.V->VisibleDescripcion, c.Mostrada);
    EXPECT_EQ(Descripcion->isVisible(), c.Mostrada);
  }
}

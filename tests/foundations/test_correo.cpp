#include <gtest/gtest.h>
#include <stdlib.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "UnServicioEscritorio.h"
#include "UnTCorreoMAPI.h"
#include "CarpetaTemporal.h"
#include "Esperar.h"

namespace fs = std::filesystem;

namespace {
// --- A mailto: reader of the test's own (RFC 6068) --------------------------

int ValorHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> Descodificar(const std::string& t) {
  std::string r;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '%') {
      r += t[i];
      continue;
    }
    if (i + 2 >= t.size()) return std::nullopt;
    const int alto = ValorHex(t[i + 1]), bajo = ValorHex(t[i + 2]);
    if (alto < 0 || bajo < 0) return std::nullopt;
    r += static_cast<char>(alto * 16 + bajo);
    i += 2;
  }
  return r;
}

struct TMailto {
  std::vector<std::string> para;
  std::map<std::string, std::vector<std::string>> campos;  // field name -> values in order
};

std::vector<std::string> Partir(const std::string& t, char sep) {
  std::vector<std::string> partes;
  std::size_t inicio = 0;
  for (;;) {
    const auto p = t.find(sep, inicio);
    partes.push_back(t.substr(inicio, p - inicio));
    if (p == std::string::npos) return partes;
    inicio = p + 1;
  }
}

// Reads a mailto: URI; fails the test when it is not well formed.
TMailto LeerMailto(const std::string& uri) {
  TMailto m;
  const std::string prefijo = "mailto:";
  EXPECT_EQ(uri.substr(0, prefijo.size()), prefijo);
  const std::string resto = uri.substr(prefijo.size());
  const auto q = resto.find('?');
  const std::string para = resto.substr(0, q);
  if (!para.empty())
    for (const auto& d : Partir(para, ',')) {
      auto t = Descodificar(d);
      EXPECT_TRUE(t) << d;
      m.para.push_back(t.value_or(""));
    }
  if (q != std::string::npos)
    for (const auto& campo : Partir(resto.substr(q + 1), '&')) {
      const auto igual = campo.find('=');
      EXPECT_NE(igual, std::string::npos) << campo;
      auto nombre = Descodificar(campo.substr(0, igual));
      auto valor = Descodificar(campo.substr(igual + 1));
      EXPECT_TRUE(nombre && valor) << campo;
      m.campos[nombre.value_or("")].push_back(valor.value_or(""));
    }
  return m;
}

// No character of the URI means anything to a shell or starts an option.
void SoloCaracteresSeguros(const std::string& uri) {
  for (const char c : uri) {
    const bool seguro = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        std::string_view("-._~@%,?&=:").find(c) != std::string_view::npos;
    EXPECT_TRUE(seguro) << "'" << c << "' in " << uri;
  }
}

// --- Environment of the stand-in -------------------------------------------

// Sets an environment variable for the test's scope (children inherit it).
class VariableEntorno {
public:
  VariableEntorno(const char* nombre, const std::string& valor) : nombre(nombre) {
    if (const char* v = getenv(nombre)) anterior = v;
    setenv(nombre, valor.c_str(), 1);
  }
  ~VariableEntorno() {
    if (anterior)
      setenv(nombre, anterior->c_str(), 1);
    else
      unsetenv(nombre);
  }

private:
  const char* nombre;
  std::optional<std::string> anterior;
};

// Installs a service for the test's scope.
class ServicioInstalado {
public:
  explicit ServicioInstalado(TServicioEscritorio* s) : anterior(InstalarServicioEscritorio(s)) {}
  ~ServicioInstalado() { InstalarServicioEscritorio(anterior); }

private:
  TServicioEscritorio* anterior;
};

// A folder that is the whole PATH, optionally holding a stand-in xdg-email
// whose body is Cuerpo; the stand-in runs Previo, then records each call in
// "registro": a line "llamada", then one line "arg:" + argument per argument.
class XdgEmailSimulado {
public:
  explicit XdgEmailSimulado(const std::optional<std::string>& Cuerpo,
                            const std::string& Previo = "")
      : path("PATH", carpeta.Ruta().string()),
        registro("KINETRA_PRUEBA_REGISTRO", (carpeta.Ruta() / "registro").string()),
        servicio(&basico) {
    if (!Cuerpo) return;
    const fs::path guion = carpeta.Ruta() / "xdg-email";
    std::ofstream f(guion);
    f << "#!/bin/sh\n" << Previo << "\n"
         "{ echo llamada; for a in \"$@\"; do printf 'arg:%s\\n' \"$a\"; done; } >> "
         "\"$KINETRA_PRUEBA_REGISTRO\"\n"
      << *Cuerpo << "\n";
    f.close();
    chmod(guion.c_str(), 0755);
  }

  // The argument vectors of the calls, in order.
  std::vector<std::vector<std::string>> Llamadas() const {
    std::vector<std::vector<std::string>> llamadas;
    std::ifstream f(carpeta.Ruta() / "registro");
    std::string linea;
    while (std::getline(f, linea)) {
      if (linea == "llamada")
        llamadas.emplace_back();
      else if (!llamadas.empty() && linea.rfind("arg:", 0) == 0)
        llamadas.back().push_back(linea.substr(4));
    }
    return llamadas;
  }

  TCarpetaTemporal carpeta;

private:
  VariableEntorno path;
  VariableEntorno registro;
  TServicioEscritorioBasico basico;
  ServicioInstalado servicio;
};

// Records what reaches the desktop service.
class EscritorioGrabador final : public TServicioEscritorio {
public:
  bool AbrirDocumento(const std::string&) override { return false; }
  bool EnviarCorreo(const TCorreoSaliente& c) override {
    correos.push_back(c);
    return respuesta;
  }
  bool IniciarPrograma(const std::string&, const std::vector<std::string>&) override {
    return false;
  }
  std::vector<TCorreoSaliente> correos;
  bool respuesta = true;
};

// Ends, when the test leaves, the stand-in that wrote its process id to the
// file, so that no stand-in outlives the test.
class TDetenerAlSalir {
public:
  explicit TDetenerAlSalir(fs::path FicheroPid) : fichero(std::move(FicheroPid)) {}
  ~TDetenerAlSalir() {
    // It may not have got as far as writing it yet.
    EsperarHasta([&] { return fs::exists(fichero); });
    pid_t pid = 0;
    std::ifstream(fichero) >> pid;
    if (pid > 0) kill(pid, SIGTERM);
  }

private:
  fs::path fichero;
};

TCorreoSaliente CorreoSoporte() {
  TCorreoSaliente c;
  c.Para = {"soporte@example.org"};
  c.Copia = {"otro@example.org"};
  c.Asunto = "Soporte Kinetra 4.0.0.0";
  return c;
}
}  // namespace

TEST(CorreoMAPI, TextsOfTheMailCodes) {
  struct Caso { int codigo; const char* texto; };
  const Caso casos[] = {
      {1, "Petición cancelada por el usuario"},
      {2, "Fallo general MAPI"},
      {6, "Acceso denegado"},
      {7, "Unknown Error Code: 7"},  // the table skips 7
      {8, "Demasiadas sesiones"},
      {14, "Destinatario desconocido"},
      {18, "Testo demasiado largo"},
      {26, "No soportado"},
      {0, "Unknown Error Code: 0"},
      {27, "Unknown Error Code: 27"},
      {-3, "Unknown Error Code: -3"},
  };
  for (const auto& c : casos) EXPECT_EQ(TextoErrorMAPI(c.codigo), c.texto) << c.codigo;
}

TEST(CorreoMAPI, RecipientsAreSortedByTheirPrefixInAnyCase) {
  EscritorioGrabador grabador;
  ServicioInstalado instalado(&grabador);
  TCorreoMAPI correo;
  correo.Destinatarios = {"a@x.org", "cc:b@x.org",  "CC:c@x.org", "Bcc:d@x.org",
                          "bCC:e@x.org", "ccf@x.org", "BC:g@x.org"};
  correo.Asunto = "Asunto";
  correo.Cuerpo = "Cuerpo";
  correo.Adjuntos = {"/tmp/a.Mec"};
  EXPECT_TRUE(correo.Enviar());
  EXPECT_EQ(correo.Codigo(), 0);
  ASSERT_EQ(grabador.correos.size(), 1u);
  const auto& c = grabador.correos[0];
  EXPECT_EQ(c.Para, (std::vector<std::string>{"a@x.org", "ccf@x.org", "BC:g@x.org"}));
  EXPECT_EQ(c.Copia, (std::vector<std::string>{"b@x.org", "c@x.org"}));
  EXPECT_EQ(c.CopiaOculta, (std::vector<std::string>{"d@x.org", "e@x.org"}));
  EXPECT_EQ(c.Asunto, "Asunto");
  EXPECT_EQ(c.Cuerpo, "Cuerpo");
  EXPECT_EQ(c.Adjuntos, (std::vector<std::string>{"/tmp/a.Mec"}));

  // A hand-over that fails keeps "Fallo general MAPI"; the next success clears it.
  grabador.respuesta = false;
  EXPECT_FALSE(correo.Enviar());
  EXPECT_EQ(correo.Codigo(), 2);
  grabador.respuesta = true;
  EXPECT_TRUE(correo.Enviar());
  EXPECT_EQ(correo.Codigo(), 0);
}

TEST(CorreoMAPI, SharedInstance) {
  EXPECT_EQ(&CorreoMAPI(), &CorreoMAPI());
  EXPECT_TRUE(CorreoMAPI().MostrarDialogo);
  EXPECT_FALSE(CorreoMAPI().ResolverNombres);
  EXPECT_FALSE(CorreoMAPI().NuevaSesion);
}

TEST(Mailto, EveryTextIsPercentEncoded) {
  struct Caso {
    const char* nombre;
    TCorreoSaliente correo;
    const char* uri;  // worked by hand from RFC 6068
  };
  TCorreoSaliente varios;
  varios.Para = {"a@x.org", "", "b,c@y.org"};
  varios.CopiaOculta = {"d@z.org", "e@z.org"};
  TCorreoSaliente asunto;
  asunto.Asunto = "a&b=c#d+e%f?g h";
  TCorreoSaliente cuerpo;
  cuerpo.Para = {"p@q.es"};
  // í is U+00ED, C3 AD in UTF-8; each break form becomes CR LF.
  cuerpo.Cuerpo = "línea 1\nlínea 2\rfin\r\n";
  TCorreoSaliente inyeccion;
  inyeccion.Para = {"x@example.org?body=hola&bcc=y@example.org"};
  TCorreoSaliente opcion;
  opcion.Para = {"--attach=/etc/passwd"};
  opcion.Asunto = "$(rm -rf ~) `id` ; \"'";
  const Caso casos[] = {
      {"support", CorreoSoporte(),
       "mailto:soporte@example.org?cc=otro@example.org&subject=Soporte%20Kinetra%204.0.0.0"},
      {"several", varios, "mailto:a@x.org,b%2Cc@y.org?bcc=d@z.org,e@z.org"},
      {"subject", asunto, "mailto:?subject=a%26b%3Dc%23d%2Be%25f%3Fg%20h"},
      {"body", cuerpo,
       "mailto:p@q.es?body=l%C3%ADnea%201%0D%0Al%C3%ADnea%202%0D%0Afin%0D%0A"},
      {"injection", inyeccion, "mailto:x@example.org%3Fbody%3Dhola%26bcc%3Dy@example.org"},
      {"option", opcion,
       "mailto:--attach%3D%2Fetc%2Fpasswd?subject=%24%28rm%20-rf%20~%29%20%60id%60%20%3B%20%22%27"},
      {"empty", TCorreoSaliente{}, "mailto:"},
  };
  for (const auto& c : casos) {
    const std::string uri = UriMailto(c.correo);
    EXPECT_EQ(uri, c.uri) << c.nombre;
    SoloCaracteresSeguros(uri);
  }
}

TEST(Mailto, ArgumentsEndWithTheUri) {
  TCorreoSaliente c = CorreoSoporte();
  c.Adjuntos = {"/tmp/a b.Mec", "-x"};
  const std::vector<std::string> esperado = {"--utf8", "--attach", "/tmp/a b.Mec", "--attach", "-x",
                                             UriMailto(c)};
  EXPECT_EQ(ArgumentosXdgEmail(c), esperado);
}

TEST(CorreoXdgEmail, TheSupportMailReachesTheMailProgramOnce) {
  XdgEmailSimulado xdg(std::string("exit 0"));
  TCorreoMAPI correo;
  correo.Destinatarios = {"soporte@example.org", "cc:otro@example.org"};
  correo.Asunto = "Soporte Kinetra 4.0.0.0";
  correo.Cuerpo = "";
  EXPECT_TRUE(correo.Enviar());
  EXPECT_EQ(correo.Codigo(), 0);

  const auto llamadas = xdg.Llamadas();
  ASSERT_EQ(llamadas.size(), 1u);
  const auto& args = llamadas[0];
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(args[0], "--utf8");
  const std::string& uri = args.back();
  EXPECT_NE(uri.find("subject=Soporte%20Kinetra%204.0.0.0"), std::string::npos) << uri;
  const TMailto m = LeerMailto(uri);
  EXPECT_EQ(m.para, std::vector<std::string>{"soporte@example.org"});
  using Campos = std::map<std::string, std::vector<std::string>>;
  EXPECT_EQ(m.campos, (Campos{{"cc", {"otro@example.org"}}, {"subject", {"Soporte Kinetra 4.0.0.0"}}}));
}

TEST(CorreoXdgEmail, AnAddressCarryingFieldsStaysOneAddress) {
  XdgEmailSimulado xdg(std::string("exit 0"));
  TCorreoMAPI correo;
  correo.Destinatarios = {"x@example.org?body=hola&bcc=y@example.org"};
  EXPECT_TRUE(correo.Enviar());
  const auto llamadas = xdg.Llamadas();
  ASSERT_EQ(llamadas.size(), 1u);
  ASSERT_EQ(llamadas[0].size(), 2u);
  const TMailto m = LeerMailto(llamadas[0].back());
  EXPECT_EQ(m.para, std::vector<std::string>{"x@example.org?body=hola&bcc=y@example.org"});
  EXPECT_TRUE(m.campos.empty());
}

TEST(CorreoXdgEmail, AFailedOrMissingMailProgramGivesCode2) {
  struct Caso { const char* nombre; std::optional<std::string> guion; };
  const Caso casos[] = {
      {"exits 1", std::string("exit 1")},
      {"killed", std::string("kill -9 $$")},
      {"none on PATH", std::nullopt},
  };
  for (const auto& c : casos) {
    XdgEmailSimulado xdg(c.guion);
    TCorreoMAPI correo;
    correo.Destinatarios = {"soporte@example.org"};
    EXPECT_FALSE(correo.Enviar()) << c.nombre;
    EXPECT_EQ(correo.Codigo(), 2) << c.nombre;
  }
  // A file of that name that cannot be run is not a mail program either.
  XdgEmailSimulado xdg(std::nullopt);
  std::ofstream(xdg.carpeta.Ruta() / "xdg-email") << "#!/bin/sh\nexit 0\n";
  TCorreoMAPI correo;
  EXPECT_FALSE(correo.Enviar());
  EXPECT_EQ(correo.Codigo(), 2);
}

TEST(CorreoXdgEmail, AMailProgramStillRunningHasTakenTheMessage) {
  // Slow to start (its call is logged after 0.3 s) and then open for long.
  XdgEmailSimulado xdg(std::string("exec /bin/sleep 60"),
                       "echo $$ > \"$KINETRA_PRUEBA_REGISTRO.pid\"\n/bin/sleep 0.3");
  const TDetenerAlSalir detener(xdg.carpeta.Ruta() / "registro.pid");
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_TRUE(EnviarCorreoXdgEmail(CorreoSoporte(), std::chrono::milliseconds(100)));
  // It waited about the given time, not for the program.
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(30));
  // Its call arrives in its own time.
  EXPECT_TRUE(EsperarHasta([&] { return xdg.Llamadas().size() == 1; }));
  EXPECT_EQ(xdg.Llamadas().size(), 1u);
}

TEST(Procesos, HowAProgramEnded) {
  TCarpetaTemporal t;
  ASSERT_FALSE(t.Ruta().empty());
  const auto guion = [&](const char* nombre, const char* cuerpo) {
    const fs::path p = t.Ruta() / nombre;
    std::ofstream(p) << "#!/bin/sh\n" << cuerpo << "\n";
    chmod(p.c_str(), 0755);
    return p.string();
  };
  // Long enough for a loaded machine: the programs that end return at once.
  const std::chrono::milliseconds espera(20000);
  // Arguments arrive as given, one each, with no shell in between.
  const auto eco = guion("eco", "[ \"$#\" = 2 ] && [ \"$1\" = 'a b' ] && [ \"$2\" = '$(x);' ] && exit 7");
  auto r = IniciarProceso(eco, {"a b", "$(x);"}, espera);
  EXPECT_EQ(r.Fin, TFinProceso::fpTerminado);
  EXPECT_EQ(r.CodigoSalida, 7);

  r = IniciarProceso(guion("mata", "kill -9 $$"), {}, espera);
  EXPECT_EQ(r.Fin, TFinProceso::fpAbortado);

  {
    // Still running after the wait; ended when the test leaves.
    const TDetenerAlSalir detener(t.Ruta() / "duerme.pid");
    r = IniciarProceso(guion("duerme", "echo $$ > \"$0.pid\"; exec /bin/sleep 60"), {},
                       std::chrono::milliseconds(50));
    EXPECT_EQ(r.Fin, TFinProceso::fpEnCurso);
  }

  r = IniciarProceso((t.Ruta() / "no-existe").string(), {}, espera);
  EXPECT_EQ(r.Fin, TFinProceso::fpNoIniciado);
}

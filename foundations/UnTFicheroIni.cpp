/*
 * Loads an INI file into memory, edits it and writes it back out. Bytes are read whole, turned
 * into UTF-8 text and split into sections of key lines and other lines. Each section keeps a map
 * from folded key to line position, and deNombre maps each folded section name to the indices of
 * every section of that name, so a repeated name is reached by its ordinal. Deleting a section
 * rebuilds that index. Saving rebuilds the text from the sections, so blank lines and ';' lines
 * read from the file are not written back.
 */
#include "UnTFicheroIni.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <unordered_map>

#include "UnCodificacion.h"

namespace {

// Blanks and control characters, as the INI format trims them.
bool EsBlanco(char C) { return static_cast<unsigned char>(C) <= ' '; }

// The result views into S, so it must not outlive the text passed in.
std::string_view Recortar(std::string_view S) {
  std::size_t i = 0, j = S.size();
  while (i < j && EsBlanco(S[i])) ++i;
  while (j > i && EsBlanco(S[j - 1])) --j;
  return S.substr(i, j - i);
}

}  // namespace

bool LeerBytesFichero(const std::string& Nombre, std::string& Bytes) {
  Bytes.clear();
  if (Nombre.empty()) return true;
  const int fd = ::open(Nombre.c_str(), O_RDONLY | O_CLOEXEC);
  // A missing file or a missing directory counts as success with no bytes, giving an empty INI;
  // any other open failure is a failed read.
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return false;
  }
  char bloque[65536];
  for (;;) {
    const ssize_t n = ::read(fd, bloque, sizeof bloque);
    if (n == 0) break;
    if (n < 0) {
      // A read interrupted by a signal is retried; any other error discards the bytes gathered so
      // far.
      if (errno == EINTR) continue;
      ::close(fd);
      Bytes.clear();
      return false;
    }
    Bytes.append(bloque, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

std::string TextoDeBytes(std::string_view Bytes) {
  // Text that is not valid UTF-8 is taken as Windows-1252 and converted; in valid UTF-8, the
  // three-byte prefix shown is dropped when present.
  if (!EsUtf8Valido(Bytes)) return Windows1252AUtf8(Bytes);
  if (Bytes.substr(0, 3) == "\xEF\xBB\xBF") Bytes.remove_prefix(3);
  return std::string(Bytes);
}

TFicheroIni::TFicheroIni(std::string NombreFichero) : nombreFichero(std::move(NombreFichero)) {
  std::string bytes;
  // The sections are loaded even when the read fails, so the object is then an empty INI with
  // lecturaFallida set.
  lecturaFallida = !LeerBytesFichero(nombreFichero, bytes);
  CargarBytes(bytes);
}

TFicheroIni TFicheroIni::DesdeBytes(std::string_view Bytes) {
  TFicheroIni ini;
  ini.CargarBytes(Bytes);
  return ini;
}

void TFicheroIni::CargarBytes(std::string_view Bytes) {
  secciones.clear();
  deNombre.clear();
  const std::string texto = TextoDeBytes(Bytes);

  const std::string_view t(texto);
  std::size_t inicio = 0;
  while (inicio < t.size()) {
    std::size_t fin = t.find('\n', inicio);
    if (fin == std::string_view::npos) fin = t.size();
    std::string_view linea = t.substr(inicio, fin - inicio);
    inicio = fin + 1;
    // Only one '\r' is stripped, so files with "\r\n" or "\n" breaks both load.
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);

    const std::string_view recortada = Recortar(linea);
    if (recortada.empty() || recortada.front() == ';') continue;
    // A trimmed "[ Eje ]" opens a section named "Eje"; lines before the first header are dropped.
    if (recortada.size() >= 2 && recortada.front() == '[' && recortada.back() == ']') {
      AnadirSeccion(std::string(Recortar(recortada.substr(1, recortada.size() - 2))));
      continue;
    }
    if (secciones.empty()) continue;
    // The untrimmed line is passed on, so a value keeps the blanks after its '='.
    AnadirLinea(secciones.back(), LineaDeTexto(linea));
  }
}

int TFicheroIni::AnadirSeccion(std::string Nombre) {
  TSeccion s;
  s.Nombre = std::move(Nombre);
  s.NombrePlegado = PlegarMayusculas(s.Nombre);
  std::vector<int>& mismas = deNombre[s.NombrePlegado];
  // The ordinal is the number of earlier sections of the same folded name. For sections "Eje",
  // "Barra", "Eje", the ordinals are 0, 0, 1, and "Eje" maps to indices 0 and 2.
  s.Ordinal = static_cast<int>(mismas.size());
  mismas.push_back(NumeroSecciones());
  secciones.push_back(std::move(s));
  return NumeroSecciones() - 1;
}

void TFicheroIni::IndexarSecciones() {
  deNombre.clear();
  for (std::size_t i = 0; i < secciones.size(); ++i) {
    std::vector<int>& mismas = deNombre[secciones[i].NombrePlegado];
    // After erasing index 0 of "Eje", "Barra", "Eje", the remaining "Eje" moves to index 1 and
    // gets ordinal 0.
    secciones[i].Ordinal = static_cast<int>(mismas.size());
    mismas.push_back(static_cast<int>(i));
  }
}

void TFicheroIni::AnadirLinea(TSeccion& S, TLinea L) {
  // emplace keeps an index already there: the first line of a key wins.
  if (L.EsClave) S.Claves.emplace(L.ClavePlegada, S.Lineas.size());
  S.Lineas.push_back(std::move(L));
}

TFicheroIni::TLinea TFicheroIni::LineaDeTexto(std::string_view Linea) {
  TLinea l;
  // The split is at the first '=', so "a=b=c" gives key "a" and value "b=c"; a line with no '=' is
  // kept whole as a non-key line.
  const std::size_t igual = Linea.find('=');
  if (igual != std::string_view::npos) {
    l.EsClave = true;
    l.Clave = std::string(Recortar(Linea.substr(0, igual)));
    l.ClavePlegada = PlegarMayusculas(l.Clave);
    l.Valor = std::string(Linea.substr(igual + 1));
  } else {
    l.Valor = std::string(Linea);
  }
  return l;
}

std::vector<std::string> TFicheroIni::LeerSecciones() const {
  std::vector<std::string> r;
  r.reserve(secciones.size());
  for (const auto& s : secciones) r.push_back(s.Nombre);
  return r;
}

const TFicheroIni::TSeccion* TFicheroIni::Seccion(int Indice) const {
  if (Indice < 0 || Indice >= NumeroSecciones()) return nullptr;
  return &secciones[static_cast<std::size_t>(Indice)];
}

const std::string& TFicheroIni::NombreSeccion(int Indice) const {
  const TSeccion* s = Seccion(Indice);
  if (!s) throw std::out_of_range("TFicheroIni::NombreSeccion: index out of range");
  return s->Nombre;
}

int TFicheroIni::BuscarSeccion(std::string_view Nombre, int Ordinal) const {
  // A negative ordinal, an unknown name and an ordinal past the sections of that name all give -1.
  if (Ordinal < 0) return -1;
  // Names are trimmed as the file's "[name]" lines are.
  const auto mismas = deNombre.find(PlegarMayusculas(Recortar(Nombre)));
  if (mismas == deNombre.end() || Ordinal >= static_cast<int>(mismas->second.size())) return -1;
  return mismas->second[static_cast<std::size_t>(Ordinal)];
}

bool TFicheroIni::ExisteSeccionConPrefijo(std::string_view Prefijo) const {
  const std::string p = PlegarMayusculas(Prefijo);
  for (const auto& s : secciones) {
    // An empty prefix matches every section, so the result is then true whenever any section
    // exists.
    if (s.NombrePlegado.compare(0, p.size(), p) == 0) return true;
  }
  return false;
}

bool TFicheroIni::BorrarSeccion(std::string_view Nombre) {
  const int i = BuscarSeccion(Nombre);
  if (i < 0) return false;
  BorrarSeccionIndice(i);
  return true;
}

void TFicheroIni::BorrarSeccionIndice(int Indice) {
  if (!Seccion(Indice)) return;
  // An index out of range is ignored.
  secciones.erase(secciones.begin() + Indice);
  // Every later index moves down by one.
  IndexarSecciones();
}

int TFicheroIni::AgregarSeccion(std::string_view Nombre) {
  // This always appends, even when a section of that name already exists; the new one takes the
  // next ordinal.
  return AnadirSeccion(std::string(Recortar(Nombre)));
}

int TFicheroIni::OrdinalSeccion(int Indice) const {
  const TSeccion* s = Seccion(Indice);
  return s ? s->Ordinal : -1;
}

const TFicheroIni::TLinea* TFicheroIni::BuscarLinea(const TSeccion& S,
                                                    const std::string& ClavePlegada) {
  const auto l = S.Claves.find(ClavePlegada);
  // The pointer is into Lineas, so adding a line to the section can leave it dangling.
  return l == S.Claves.end() ? nullptr : &S.Lineas[l->second];
}

void TFicheroIni::Escribir(TSeccion& S, std::string_view Clave, std::string_view Valor) {
  const std::string plegada = PlegarMayusculas(Recortar(Clave));
  const auto i = S.Claves.find(plegada);
  if (i != S.Claves.end()) {
    // An existing key keeps its spelling and position, and only its value is replaced; a new key
    // goes after the section's last line.
    S.Lineas[i->second].Valor = std::string(Valor);
    return;
  }
  TLinea l;
  l.EsClave = true;
  l.Clave = std::string(Recortar(Clave));
  l.ClavePlegada = plegada;
  l.Valor = std::string(Valor);
  AnadirLinea(S, std::move(l));
}

bool TFicheroIni::ExisteValor(std::string_view Seccion, std::string_view Clave) const {
  return ExisteValorIndice(BuscarSeccion(Seccion), Clave);
}

bool TFicheroIni::LeerCadena(std::string_view Seccion, std::string_view Clave,
                             std::string& Valor) const {
  return LeerCadenaIndice(BuscarSeccion(Seccion), Clave, Valor);
}

std::string TFicheroIni::LeerCadena(std::string_view Seccion, std::string_view Clave,
                                    std::string_view Defecto) const {
  std::string v;
  // The default is used only for an absent key, so a present empty value gives "".
  if (!LeerCadena(Seccion, Clave, v)) v = std::string(Defecto);
  return v;
}

void TFicheroIni::EscribirCadena(std::string_view Seccion, std::string_view Clave,
                                 std::string_view Valor) {
  int i = BuscarSeccion(Seccion);
  // A missing section is appended at the end of the file.
  if (i < 0) i = AnadirSeccion(std::string(Recortar(Seccion)));
  EscribirCadenaIndice(i, Clave, Valor);
}

std::vector<std::string> TFicheroIni::LeerClaves(std::string_view Seccion) const {
  return LeerClavesIndice(BuscarSeccion(Seccion));
}

bool TFicheroIni::ExisteValorIndice(int Indice, std::string_view Clave) const {
  const TSeccion* s = Seccion(Indice);
  return s && BuscarLinea(*s, PlegarMayusculas(Recortar(Clave)));
}

bool TFicheroIni::LeerCadenaIndice(int Indice, std::string_view Clave, std::string& Valor) const {
  const TSeccion* s = Seccion(Indice);
  if (!s) return false;
  const TLinea* l = BuscarLinea(*s, PlegarMayusculas(Recortar(Clave)));
  if (!l) return false;
  Valor = l->Valor;
  return true;
}

void TFicheroIni::EscribirCadenaIndice(int Indice, std::string_view Clave, std::string_view Valor) {
  if (!Seccion(Indice))
    throw std::out_of_range("TFicheroIni::EscribirCadenaIndice: index out of range");
  Escribir(secciones[static_cast<std::size_t>(Indice)], Clave, Valor);
}

std::vector<std::string> TFicheroIni::LeerClavesIndice(int Indice) const {
  std::vector<std::string> r;
  if (const TSeccion* s = Seccion(Indice)) {
    for (const auto& l : s->Lineas)
      if (l.EsClave) r.push_back(l.Clave);
  }
  return r;
}

std::vector<std::pair<std::string, std::string>> TFicheroIni::LeerValoresSeccionIndice(
    int Indice) const {
  std::vector<std::pair<std::string, std::string>> r;
  if (const TSeccion* s = Seccion(Indice)) {
    for (const auto& l : s->Lineas)
      if (l.EsClave) r.emplace_back(l.Clave, l.Valor);
  }
  return r;
}

std::vector<std::string> TFicheroIni::LeerLineasIndice(int Indice) const {
  std::vector<std::string> r;
  if (const TSeccion* s = Seccion(Indice)) {
    r.reserve(s->Lineas.size());
    // Key lines are rebuilt from the trimmed key, so "  a = b" comes back as "a= b".
    for (const auto& l : s->Lineas) r.push_back(l.EsClave ? l.Clave + '=' + l.Valor : l.Valor);
  }
  return r;
}

void TFicheroIni::AgregarLineaIndice(int Indice, std::string_view Linea) {
  if (!Seccion(Indice))
    throw std::out_of_range("TFicheroIni::AgregarLineaIndice: index out of range");
  // Unlike loading, no line is skipped or read as a header here: "[x]" and an empty line both
  // become non-key lines.
  AnadirLinea(secciones[static_cast<std::size_t>(Indice)], LineaDeTexto(Linea));
}

std::string TFicheroIni::ATexto() const {
  std::string r;
  for (const auto& s : secciones) {
    r += '[';
    r += s.Nombre;
    r += "]\r\n";
    for (const auto& l : s.Lineas) {
      if (l.EsClave) {
        r += l.Clave;
        r += '=';
      }
      r += l.Valor;
      r += "\r\n";
    }
    // The empty line after each section is dropped again on reload, so repeated saves and loads do
    // not add blank lines.
    r += "\r\n";
  }
  return r;
}

std::string TFicheroIni::ABytes() const { return TextoAFichero(ATexto()); }

// The file is saved under the name given at construction, and the result goes back to the caller
// to check.
TResultadoGuardado TFicheroIni::Guardar() const { return GuardarComo(nombreFichero); }

TResultadoGuardado TFicheroIni::GuardarComo(const std::string& Nombre) const {
  return GuardarFicheroAtomico(Nombre, ABytes());
}

#include "UnMemoriaDisponible.h"

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>
#include <string_view>

namespace {

std::optional<std::uint64_t>& Sustituto() {
  static std::optional<std::uint64_t> Bytes;
  return Bytes;
}

bool EsBlanco(char c) {
  return c == ' ' || c == '\t';
}

std::optional<std::uint64_t> Menor(std::optional<std::uint64_t> A, std::optional<std::uint64_t> B) {
  if (!A) return B;
  if (!B) return A;
  return std::min(*A, *B);
}

// The whole file; nothing when it cannot be read.
std::optional<std::string> LeerTexto(const std::string& Ruta) {
  std::ifstream f(Ruta);
  if (!f) return std::nullopt;
  return std::string{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The figure of the line "Clave  N kB" at the start of a line, in bytes.
std::optional<std::uint64_t> LeerKb(std::string_view Texto, std::string_view Clave) {
  std::size_t i = 0;
  while (i < Texto.size()) {
    const std::size_t Fin = std::min(Texto.find('\n', i), Texto.size());
    if (Texto.compare(i, Clave.size(), Clave) == 0) {
      const char* p = Texto.data() + i + Clave.size();
      const char* f = Texto.data() + Fin;
      while (p < f && EsBlanco(*p)) ++p;
      std::uint64_t Kb = 0;
      const auto [q, e] = std::from_chars(p, f, Kb);
      if (e != std::errc() || q == p) return std::nullopt;
      const char* u = q;
      while (u < f && EsBlanco(*u)) ++u;
      if (f - u < 2 || u[0] != 'k' || u[1] != 'B') return std::nullopt;
      if (Kb > std::numeric_limits<std::uint64_t>::max() / 1024) return std::nullopt;
      return Kb * 1024;
    }
    i = Fin + 1;
  }
  return std::nullopt;
}

// A control-group file of one whole number ("123\n"); nothing for "max" and
// anything else.
std::optional<std::uint64_t> LeerCifra(std::string_view Texto) {
  while (!Texto.empty() && (Texto.back() == '\n' || EsBlanco(Texto.back()))) Texto.remove_suffix(1);
  std::uint64_t n = 0;
  const auto [q, e] = std::from_chars(Texto.data(), Texto.data() + Texto.size(), n);
  if (e != std::errc() || q != Texto.data() + Texto.size()) return std::nullopt;
  return n;
}

// The limit less the use of one group's folder; nothing when it sets no limit.
std::optional<std::uint64_t> LibreGrupo(const std::string& Carpeta, const char* Limite,
                                        const char* Uso) {
  const std::optional<std::string> L = LeerTexto(Carpeta + Limite);
  const std::optional<std::string> U = LeerTexto(Carpeta + Uso);
  if (!L || !U) return std::nullopt;
  const std::optional<std::uint64_t> l = LeerCifra(*L);
  const std::optional<std::uint64_t> u = LeerCifra(*U);
  if (!l || !u) return std::nullopt;
  return *l > *u ? *l - *u : 0;
}

// The least over the group Ruta ("/a/b", relative to the hierarchy's folder)
// and every group above it up to the hierarchy's own folder, which is the
// only one a container without its own group namespace finds.
std::optional<std::uint64_t> LibreJerarquia(const std::string& Jerarquia, std::string Ruta,
                                            const char* Limite, const char* Uso) {
  std::optional<std::uint64_t> Libre;
  while (!Ruta.empty() && Ruta.back() == '/') Ruta.pop_back();
  for (;;) {
    Libre = Menor(Libre, LibreGrupo(Jerarquia + Ruta + "/", Limite, Uso));
    if (Ruta.empty()) return Libre;
    const std::size_t Barra = Ruta.rfind('/');
    Ruta.erase(Barra == std::string::npos ? 0 : Barra);
  }
}

// The memory the process's control groups leave it: the v2 group (line
// "0::<path>" of /proc/self/cgroup) and the v1 memory group (a line whose
// controllers include "memory").
std::optional<std::uint64_t> LibreGrupos(const std::string& Raiz) {
  const std::optional<std::string> Grupos = LeerTexto(Raiz + "proc/self/cgroup");
  if (!Grupos) return std::nullopt;
  std::optional<std::uint64_t> Libre;
  const std::string_view Texto(*Grupos);
  std::size_t i = 0;
  while (i < Texto.size()) {
    const std::size_t Fin = std::min(Texto.find('\n', i), Texto.size());
    const std::string_view Linea = Texto.substr(i, Fin - i);
    i = Fin + 1;
    const std::size_t a = Linea.find(':');
    const std::size_t b = a == std::string_view::npos ? a : Linea.find(':', a + 1);
    if (b == std::string_view::npos) continue;
    const std::string_view Controladores = Linea.substr(a + 1, b - a - 1);
    const std::string Ruta(Linea.substr(b + 1));
    if (Linea.substr(0, a) == "0" && Controladores.empty()) {
      Libre = Menor(Libre, LibreJerarquia(Raiz + "sys/fs/cgroup", Ruta, "memory.max",
                                          "memory.current"));
      continue;
    }
    for (std::size_t c = 0; c <= Controladores.size();) {
      const std::size_t Coma = std::min(Controladores.find(',', c), Controladores.size());
      if (Controladores.substr(c, Coma - c) == "memory")
        Libre = Menor(Libre, LibreJerarquia(Raiz + "sys/fs/cgroup/memory", Ruta,
                                            "memory.limit_in_bytes", "memory.usage_in_bytes"));
      c = Coma + 1;
    }
  }
  return Libre;
}

// The address-space limit less the process's address space.
std::optional<std::uint64_t> LibreEspacio(const TFuentesMemoria& Fuentes) {
  if (!Fuentes.LimiteEspacio) return std::nullopt;
  const std::uint64_t Limite = *Fuentes.LimiteEspacio;
  const std::optional<std::string> Estado = LeerTexto(Fuentes.Raiz + "proc/self/status");
  const std::optional<std::uint64_t> Tamano = Estado ? LeerKb(*Estado, "VmSize:") : std::nullopt;
  if (!Tamano) return Limite;
  return Limite > *Tamano ? Limite - *Tamano : 0;
}

}  // namespace

std::optional<std::uint64_t> LeerMemoriaDisponible(const std::string& Texto) {
  return LeerKb(Texto, "MemAvailable:");
}

TFuentesMemoria FuentesMemoriaProceso() {
  TFuentesMemoria F;
  rlimit l{};
  if (::getrlimit(RLIMIT_AS, &l) == 0 && l.rlim_cur != RLIM_INFINITY)
    F.LimiteEspacio = static_cast<std::uint64_t>(l.rlim_cur);
  return F;
}

std::optional<std::uint64_t> MemoriaDisponible(const TFuentesMemoria& Fuentes) {
  TFuentesMemoria F = Fuentes;
  if (F.Raiz.empty() || F.Raiz.back() != '/') F.Raiz += '/';
  const std::optional<std::string> Meminfo = LeerTexto(F.Raiz + "proc/meminfo");
  std::optional<std::uint64_t> Libre = Meminfo ? LeerMemoriaDisponible(*Meminfo) : std::nullopt;
  Libre = Menor(Libre, LibreGrupos(F.Raiz));
  return Menor(Libre, LibreEspacio(F));
}

std::optional<std::uint64_t> MemoriaDisponible() {
  if (Sustituto()) return Sustituto();
  return MemoriaDisponible(FuentesMemoriaProceso());
}

void SustituirMemoriaDisponible(std::optional<std::uint64_t> Bytes) {
  Sustituto() = Bytes;
}

/*
 * Keeps one process-wide set of per-kind counters that number new entities, and turns zero-based
 * indices into letter names or one-based number names.
 */
#include "UnNombres.h"

TContadoresNombres& ContadoresNombres() {
  static TContadoresNombres Contadores;
  return Contadores;
}

// The pre-increment means the first number handed out after a reset is 1, and each kind counts on
// its own.
int NuevoNumeroApoyo() {
  return ++ContadoresNombres().Apoyos;
}
int NuevoNumeroApoyoDeslizante() {
  return ++ContadoresNombres().ApoyosDeslizantes;
}
int NuevoNumeroPuntoFijo() {
  return ++ContadoresNombres().PuntosFijos;
}
int NuevoNumeroPunto() {
  return ++ContadoresNombres().Puntos;
}
int NuevoNumeroEslabon() {
  return ++ContadoresNombres().Eslabones;
}
int NuevoNumeroExcentricidad() {
  return ++ContadoresNombres().Excentricidades;
}
int NuevoNumeroDeslizaderaFija() {
  return ++ContadoresNombres().DeslizaderasFijas;
}
int NuevoNumeroRecta() {
  return ++ContadoresNombres().Rectas;
}
int NuevoNumeroGrupo() {
  return ++ContadoresNombres().Grupos;
}
int NuevoNumeroMuelle() {
  return ++ContadoresNombres().Muelles;
}
int NuevoNumeroAmortiguador() {
  return ++ContadoresNombres().Amortiguadores;
}

// Sets every counter back to zero by assigning a fresh value.
void ReiniciarContadores() {
  ContadoresNombres() = TContadoresNombres{};
}

// Indice 0 gives "A"; Indice 27 gives n = 28, which puts 'B' first, then n = 1 puts 'A' in front,
// so "AB".
std::string NombreLetras(int Indice) {
  std::string Texto;
  // Letters are put in front while n runs down; (n - 1) mod 26 then n div 26,
  // so 26 is "AZ" rather than "Z" (the stored sequence).
  for (long long n = static_cast<long long>(Indice) + 1; n > 0; n /= 26)
    Texto.insert(Texto.begin(), static_cast<char>('A' + (n - 1) % 26));
  return Texto;
}

// The widening keeps Indice + 1 from overflowing at the largest int.
std::string NombreNumero(int Indice) {
  return std::to_string(static_cast<long long>(Indice) + 1);
}
std::string NombreNumeroPuntoFijo(int Indice) {
  return NombreNumero(Indice);
}
std::string NombreNumeroGrupo(int Indice) {
  return NombreNumero(Indice);
}

#pragma once
// Per-kind creation counters and the formatters of entity names. Names come
// from list indices (TEntidad::GetIndice); the counters give creation numbers.
#include <string>

// The eleven creation counters, live: the compatible-name search of the
// mechanism reader reads them.
struct TContadoresNombres {
  int Apoyos = 0;
  int ApoyosDeslizantes = 0;
  int PuntosFijos = 0;
  int Puntos = 0;     // end and coupler points
  int Eslabones = 1;  // link 1 is the frame link
  int Excentricidades = 0;
  int DeslizaderasFijas = 0;
  int Rectas = 0;
  int Grupos = 0;  // dyads
  int Muelles = 0;
  int Amortiguadores = 0;
};

TContadoresNombres& ContadoresNombres();

// Each increments its counter and returns it: 1 after a reset (links 2).
int NuevoNumeroApoyo();
int NuevoNumeroApoyoDeslizante();
int NuevoNumeroPuntoFijo();
int NuevoNumeroPunto();
int NuevoNumeroEslabon();
int NuevoNumeroExcentricidad();
int NuevoNumeroDeslizaderaFija();
int NuevoNumeroRecta();
int NuevoNumeroGrupo();
int NuevoNumeroMuelle();
int NuevoNumeroAmortiguador();

// Every counter to 0, the link counter to 1. Runs at program start (the
// counters start so) and for every new mechanism.
void ReiniciarContadores();

// Letters of a point index: 0 A .. 24 Y, 25 AZ, 26 AA .. 50 AY, 51 BZ, 52 BA.
// Mechanism files store these names, so the sequence binds. Empty below 0.
std::string NombreLetras(int Indice);
// Decimal text of Indice + 1.
std::string NombreNumero(int Indice);
std::string NombreNumeroPuntoFijo(int Indice);
std::string NombreNumeroGrupo(int Indice);

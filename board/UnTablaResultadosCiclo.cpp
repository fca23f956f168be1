/*
 * Builds a cycle results table from a results selection and exports it as aligned text or as a
 * spreadsheet. ColumnasCiclo turns the selected (entity, column, component) triples into
 * TColumnaCiclo records, each resolving the entity's class and validity designation once.
 * TTablaResultadosCiclo stores those records with a parallel colour list and serves each cell as
 * text through Texto. Both exports read the table only through Texto and CabeceraVisible, so a
 * cell that is empty on screen is also empty in the files. The save and message functions wrap the
 * exports for the user.
 */
#include "UnTablaResultadosCiclo.h"

#include <algorithm>

#include "UnAuxiliar.h"
#include "UnCodificacion.h"
#include "UnDatosFuncion.h"
#include "UnFicheroTexto.h"
#include "UnFicheroXLS.h"
#include "UnFormatoExportar.h"
#include "UnInterfacesEntidad.h"
#include "UnSeleccionResultados.h"
#include "UnTBarra.h"
#include "UnTEntidadMotora.h"
#include "UnTEslabon.h"
#include "UnTPunto.h"
#include "UnTrigonometria.h"

namespace {

// Applied only to a link's angle column; angular velocity and acceleration are returned
// unconverted.
constexpr Real GradosPorRadian = 180 / Pi;

// The designation (category, variable) whose validity a result column follows.
struct TDesignacionColumna {
  // Category -1 marks the name column (column 0), which follows no designation.
  int Categoria, Variable;
};
// Indexed by point result column: entry Col gives the designation whose validity gates that
// column's cells.
constexpr TDesignacionColumna DesignacionPunto[ColumnasResultadoPunto] = {
    {-1, -1}, {0, 5}, {0, 0}, {0, 1}, {0, 2}, {0, 4}, {0, 3}, {1, 0}, {1, 2}};
// Indexed by link result column. Columns 9 and 10 both follow designation {1, 4}, so they are
// valid at the same positions.
constexpr TDesignacionColumna DesignacionEslabon[ColumnasResultadoEslabon] = {
    {-1, -1}, {0, 3}, {0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 4}};

}  // namespace

TColumnaCiclo ColumnaCiclo(TPaginaResultados Pagina, TEntidad* Entidad, int Col, int Componente,
                           const TMotorResultados& Motor) {
  TColumnaCiclo C;
  C.Entidad = Entidad;
  C.Columna = Col;
  C.Componente = Componente;
  // A column with more than one component is vector-valued; its headers then carry the component.
  C.Vectorial = NumeroComponentesColumna(Pagina, Col) > 1;
  // Computed before the range check below, which overrides it for an out-of-range Col. That check
  // also keeps Col inside the designation tables.
  C.Existe = ExisteResultado(Pagina, Col, Entidad, Motor);
  if (Col < 0 || Col >= NumeroColumnasPagina(Pagina)) {
    C.Existe = false;
    C.Categoria = C.Variable = -1;
    return C;
  }
  // Only the pointers for the page's own kind are filled. ValorColumnaCiclo relies on this to
  // dispatch, so a column with neither Punto nor Eslabon reads 0.
  if (Pagina == pagPuntos) {
    C.Punto = Como<TPunto>(Entidad);
    C.Inercia = dynamic_cast<const InterfazFuerzaInercia*>(C.Punto);
    C.Categoria = DesignacionPunto[Col].Categoria;
    C.Variable = DesignacionPunto[Col].Variable;
  } else {
    C.Eslabon = Como<TEslabon>(Entidad);
    C.Barra = Como<TBarra>(Entidad);
    // Deslizadera stays null for a link that is not a slider. ValorEslabon then reports rotation
    // instead of sliding.
    C.Deslizadera = C.Eslabon ? C.Eslabon->GetDeslizadera() : nullptr;
    C.Categoria = DesignacionEslabon[Col].Categoria;
    C.Variable = DesignacionEslabon[Col].Variable;
  }
  return C;
}

namespace {

// Only the low four bits count, so 17 gives '1'.
char DigitoHex(int n) { return "0123456789ABCDEF"[n & 15]; }

// Reads the vector result of the point column at position i and returns the requested component.
Real ValorPunto(const TColumnaCiclo& C, int i) {
  const TPunto& P = *C.Punto;
  // Stays the zero vector for an unknown column, and for column 8 on a point without its own
  // inertia force. Such cells read 0.
  TVector V{};
  switch (C.Columna) {
    case 1: V = P.GetCIR(i); break;
    case 2: V = P.GetPosicion(i); break;
    case 3: V = P.GetVelocidad(i); break;
    case 4: V = P.GetAceleracion(i); break;
    case 5: V = P.GetAceleracionTangencial(i); break;
    case 6: V = P.GetAceleracionNormal(i); break;
    case 7: V = P.GetFuerza(i); break;
    case 8:
      if (C.Inercia) V = C.Inercia->GetFuerzaInercia(i);
      break;
    default: break;
  }
  return ComponenteVector(V, C.Componente);
}

// Sliders report relative position, velocity and acceleration along the guide; other links report
// angle in degrees, angular velocity and angular acceleration.
Real ValorEslabon(const TColumnaCiclo& C, int i) {
  const TEslabon& L = *C.Eslabon;
  // A link that is no slider (a bar, an eccentricity) turns.
  const InterfazDeslizadera* S = C.Deslizadera;
  switch (C.Columna) {
    case 1: return ComponenteVector(L.GetCIR(i), C.Componente);
    case 2: return S ? S->GetPosicionRelativa(i) : L.GetAngulo(i) * GradosPorRadian;
    case 3: return S ? S->GetVelocidadRelativa(i) : L.GetVelocidadAngular(i);
    case 4: return S ? S->GetAceleracionRelativa(i) : L.GetAceleracionAngular(i);
    case 5:
      // Columns 5 and 6 read 0 when the link has no joined entity at that side, instead of calling
      // the force getter.
      return L.GetEntidadEnlace() ? ComponenteVector(L.GetFuerzaEnlace(i), C.Componente) : 0;
    case 6:
      return C.Barra && C.Barra->GetEntidadEnlaceExtremo()
                 ? ComponenteVector(C.Barra->GetFuerzaExtremo(i), C.Componente)
                 : 0;
    case 7: return ComponenteVector(L.GetFuerzaInercia(i), C.Componente);
    case 8: return L.GetParInercia(i);
    // Projects the motor entity's balancing value along the link's angle. With the angle at 90
    // degrees and F = 10, the components are about (0, 10).
    case 9: {
      Real s, c;
      SenoCoseno(L.GetAngulo(i), s, c);
      const Real F = EntidadMotora().GetParEquilibrante(i);
      return ComponenteVector(Vector(F * c, F * s), C.Componente);
    }
    case 10: return EntidadMotora().GetParEquilibrante(i);
    default: return 0;
  }
}

}  // namespace

// The result holds only the selected triples. Column 0 (the name column) is never visited.
std::vector<TColumnaCiclo> ColumnasCiclo(const TSeleccionResultados& Seleccion,
                                         TPaginaResultados Pagina, bool PorVariable,
                                         const TMotorResultados& Motor) {
  std::vector<TColumnaCiclo> R;
  // NumSeleccionados may be negative; clamping to 0 keeps the size_t cast from becoming huge.
  R.reserve(static_cast<std::size_t>(std::max(0, Seleccion.NumSeleccionados(Pagina))));
  const int Filas = Seleccion.NumeroEntidades(Pagina);
  const int Columnas = NumeroColumnasPagina(Pagina);
  auto Anadir = [&](int f, int c, int k) {
    if (Seleccion.Seleccionado(Pagina, f, c, k))
      R.push_back(ColumnaCiclo(Pagina, Seleccion.Entidad(Pagina, f), c, k, Motor));
  };
  // For entities A and B and two one-component columns, "Por Variable" yields A1 B1 A2 B2, and
  // "Por Entidad" yields A1 A2 B1 B2.
  if (PorVariable) {
    for (int c = 1; c < Columnas; ++c)
      for (int k = 0; k < NumeroComponentesColumna(Pagina, c); ++k)
        for (int f = 0; f < Filas; ++f) Anadir(f, c, k);
  } else {
    for (int f = 0; f < Filas; ++f)
      for (int c = 1; c < Columnas; ++c)
        for (int k = 0; k < NumeroComponentesColumna(Pagina, c); ++k) Anadir(f, c, k);
  }
  return R;
}

// The leading code lets a header be decoded back by stripping a fixed prefix. TituloDecodificado
// removes exactly one character on points and two on links.
std::string CabeceraCodificada(TPaginaResultados Pagina, const TColumnaCiclo& C) {
  if (Pagina == pagPuntos)
    return std::string(1, DigitoHex(C.Componente)) + TituloColumnaPunto(C.Columna);
  std::string Codigo = C.Vectorial ? std::string{DigitoHex(C.Componente), DigitoHex(C.Columna)}
                                   : std::string{' ', DigitoHex(C.Columna)};
  std::string Titulo = Codigo + TituloColumnaEslabon(C.Columna);
  // Link columns 5 and 6 are the joint forces; their titles add the entity on the other side so
  // that two joints of one link stay apart.
  if (C.Columna == 5 || C.Columna == 6) Titulo += " - " + NombreOtroLadoEnlace(C.Entidad, C.Columna);
  return Titulo;
}

std::string TituloDecodificado(TPaginaResultados Pagina, const std::string& Codificada) {
  const std::size_t n = Pagina == pagPuntos ? 1 : 2;
  // A header no longer than its code decodes to an empty title rather than failing in substr.
  return Codificada.size() > n ? Codificada.substr(n) : std::string();
}

std::string CabeceraVisible(TPaginaResultados Pagina, const TColumnaCiclo& C) {
  std::string T = TituloDecodificado(Pagina, CabeceraCodificada(Pagina, C));
  if (C.Vectorial) T += " (" + AbreviaturaComponente(C.Componente) + ")";
  return T;
}

// Returns the value even where CeldaCicloValida is false; callers that show cells must check
// validity first.
Real ValorColumnaCiclo(const TColumnaCiclo& C, int Posicion) {
  if (C.Punto) return ValorPunto(C, Posicion);
  if (C.Eslabon) return ValorEslabon(C, Posicion);
  return 0;
}

bool CeldaCicloValida(const TColumnaCiclo& C, int Posicion) {
  // Both the per-entity existence and the per-position validity of the column's designation must
  // hold.
  return C.Existe && ResultadoValido(C.Entidad, C.Categoria, C.Variable, Posicion);
}

std::string TextoCeldaCiclo(const TColumnaCiclo& C, int Posicion, int Decimales) {
  // Invalid cells become the empty string, which the text export pads as a value without a decimal
  // point.
  if (!CeldaCicloValida(C, Posicion)) return {};
  return RealATexto(-Decimales, ValorColumnaCiclo(C, Posicion));
}

void TTablaResultadosCiclo::Reconstruir(const TSeleccionResultados& Seleccion,
                                        const TMotorResultados& Motor) {
  // The colours are rebuilt right after the columns, so colores stays index-parallel to columns.
  columnas = ColumnasCiclo(Seleccion, Pagina, PorVariable, Motor);
  ActualizarColores();
}

void TTablaResultadosCiclo::ActualizarColores() {
  colores.clear();
  colores.reserve(columnas.size());
  for (const TColumnaCiclo& C : columnas) {
    const auto* M = dynamic_cast<const TEntidadMecanica*>(C.Entidad);
    // Entities that are not mechanical entities get black.
    colores.push_back(M ? M->ColorCurva : colorBlack);
  }
}

void TTablaResultadosCiclo::Vaciar() {
  // Both vectors are cleared together to keep them parallel.
  columnas.clear();
  colores.clear();
}

int TTablaResultadosCiclo::NumeroFilas() const {
  // At least one value row exists even before any cycle has been computed. With LongitudCiclo 0
  // the table has 3 rows and row 2 is empty.
  return std::max(1, LongitudCiclo) + FilasCabecera;
}

TColores TTablaResultadosCiclo::ColorColumna(int Columna) const {
  // An out-of-range column reads black rather than indexing past the vector.
  if (Columna < 0 || Columna >= static_cast<int>(colores.size())) return colorBlack;
  return colores[static_cast<std::size_t>(Columna)];
}

std::string TTablaResultadosCiclo::Texto(int Fila, int Columna) const {
  if (Columna < 0 || Columna >= NumeroColumnas() || Fila < 0) return {};
  const TColumnaCiclo& C = columnas[static_cast<std::size_t>(Columna)];
  if (Fila == 0) return C.Entidad ? C.Entidad->GetNombreCompleto() : std::string();
  if (Fila == 1) return CabeceraCodificada(Pagina, C);
  // Row 2 is position 1, because positions start at 1. Row LongitudCiclo + 1 is the last row that
  // can hold a value.
  const int Posicion = Fila - 1;
  if (Posicion > LongitudCiclo) return {};
  return TextoCeldaCiclo(C, Posicion, Decimales);
}

namespace {

// Widths and blanks count characters, not bytes.
int Caracteres(const std::string& Texto) { return static_cast<int>(CaracteresUtf8(Texto)); }

// Blanks before a value so that its decimal point falls at W - D.
int Relleno(const std::string& Valor, int W, int D) {
  // Example with W = 8 and D = 4. "12.3456" has its point at index 2, so r = 8 - 3 - 4 = 1 blank
  // and the value ends at width 8. An empty cell gets 8 - 0 - 4 - 1 = 3 blanks.
  const auto p = Valor.find('.');
  const int r = p == std::string::npos ? W - Caracteres(Valor) - D - 1
                                       : W - (static_cast<int>(p) + 1) - D;
  return std::max(0, r);
}

}  // namespace

// Builds the file column by column, appending each column's cell to every row line, and joins the
// lines at the end.
std::string ExportarTextoCiclo(const TTablaResultadosCiclo& Tabla, const TFormatoExportar& Formato) {
  const int Filas = Tabla.NumeroFilas();
  const int D = Tabla.Decimales;
  const bool Espacios = Formato.Separador() == scEspacios;
  const std::string Separador = Formato.TextoSeparador();
  std::vector<std::string> Lineas(static_cast<std::size_t>(Filas));
  std::vector<int> Longitudes(static_cast<std::size_t>(Filas), 0);  // in characters
  const TPaginaResultados Pagina = Tabla.Pagina;
  int Inicio = 0;
  for (int c = 0; c < Tabla.NumeroColumnas(); ++c) {
    const TColumnaCiclo& Col = Tabla.Columnas()[static_cast<std::size_t>(c)];
    std::vector<std::string> Celdas(static_cast<std::size_t>(Filas));
    // The width starts at D + 2 so that even a short value has room for a digit, the point and D
    // decimals.
    int W = D + 2;
    for (int f = 0; f < Filas; ++f) {
      Celdas[static_cast<std::size_t>(f)] = Tabla.Texto(f, c);
      // Rows 0 and 1 are measured with the full name and the encoded header, which may be wider
      // than the visible header that replaces row 1.
      W = std::max(W, Caracteres(Celdas[static_cast<std::size_t>(f)]));
    }
    const std::string Visible = CabeceraVisible(Pagina, Col);
    W = std::max(W, Caracteres(Visible));
    // The header marker goes only before the first column's header cells, after the width was
    // computed, so it does not widen that column.
    const std::string Marcador = c == 0 ? Formato.MarcadorCabecera() : std::string();
    Celdas[0] = Marcador + Celdas[0];
    Celdas[1] = Marcador + Visible;
    for (int f = 0; f < Filas; ++f) {
      std::string& Texto = Celdas[static_cast<std::size_t>(f)];
      std::string& Linea = Lineas[static_cast<std::size_t>(f)];
      int& Longitud = Longitudes[static_cast<std::size_t>(f)];
      if (!Espacios) {
        // Separator mode does no alignment, and every cell, the last included, is followed by the
        // separator.
        Linea += Texto + Separador;
        continue;
      }
      // An empty value (a blocked position) is padded as a value without a
      // decimal point, so its line keeps every column's place.
      if (f >= TTablaResultadosCiclo::FilasCabecera) Texto.insert(0, Relleno(Texto, W, D), ' ');
      // Pads the line up to the column's start. A line that is already longer because of a wide
      // earlier cell is not cut; that cell simply pushes its line right.
      if (Longitud < Inicio) {
        Linea.append(static_cast<std::size_t>(Inicio - Longitud), ' ');
        Longitud = Inicio;
      }
      Linea += Texto;
      Longitud += Caracteres(Texto);
    }
    // The next column starts NumEspacios blanks after this column's widest cell.
    Inicio += Formato.NumEspacios() + W;
  }
  std::string R;
  // Without an embedded header, only value rows reach the file, though the header rows are still
  // built.
  for (int f = Formato.CabeceraIncrustada() ? 0 : TTablaResultadosCiclo::FilasCabecera; f < Filas;
       ++f)
    R += Lineas[static_cast<std::size_t>(f)] + "\r\n";
  return R;
}

bool ExportarXLSCiclo(const TTablaResultadosCiclo& Tabla, TFicheroXLS& Fichero) {
  // Checks the size before writing anything, so a refused table leaves the file object untouched.
  if (Tabla.NumeroFilas() > MaxFilasColumnasXLS || Tabla.NumeroColumnas() > MaxFilasColumnasXLS)
    return false;
  for (int c = 0; c < Tabla.NumeroColumnas(); ++c) {
    const TColumnaCiclo& Col = Tabla.Columnas()[static_cast<std::size_t>(c)];
    // Spreadsheet rows and columns are 1-based: grid row f goes to sheet row f + 1.
    Fichero.EscribirTexto(c + 1, 1, Tabla.Texto(0, c));
    Fichero.EscribirTexto(c + 1, 2, CabeceraVisible(Tabla.Pagina, Col));
    for (int f = TTablaResultadosCiclo::FilasCabecera; f < Tabla.NumeroFilas(); ++f)
      Fichero.EscribirValor(c + 1, f + 1, Tabla.Texto(f, c));
  }
  return true;
}

TResultadoGuardado GuardarTextoCiclo(const TTablaResultadosCiclo& Tabla,
                                     const TFormatoExportar& Formato, const std::string& Nombre) {
  return GuardarTextoFichero(Nombre, ExportarTextoCiclo(Tabla, Formato));
}

TResultadoGuardado GuardarXLSCiclo(const TTablaResultadosCiclo& Tabla, const std::string& Nombre) {
  TFicheroXLS Fichero;
  // A refusal is reported with error code 0 and the refusal message as reason, which
  // MensajeNoGuardado recognises.
  if (!ExportarXLSCiclo(Tabla, Fichero)) return TResultadoGuardado{false, 0, MensajeTablaNoCabe};
  return Fichero.GuardarFichero(Nombre);
}

std::string MensajeNoGuardado(const std::string& Nombre, const TResultadoGuardado& Resultado) {
  // Only that exact pairing shows the refusal text; every other failure gets the generic message
  // naming the file.
  if (Resultado.CodigoError == 0 && Resultado.Motivo == MensajeTablaNoCabe) return MensajeTablaNoCabe;
  return "No se ha podido guardar el fichero \"" + Nombre + "\".";
}

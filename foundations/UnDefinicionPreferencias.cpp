/*
 * Fills the preferences table, each node built by one small helper per kind. The helpers set only
 * the default field that the kind reads and leave the others at their initialisers. Entries go in
 * the order of the node indices declared in the header, so an entry added or removed here moves
 * every later index and must be matched there. The table holds exactly NumeroNodosPreferencias
 * (27) entries, from 0 ("Confirmaciones") to 26 ("Otros").
 */
#include "UnDefinicionPreferencias.h"

namespace {

// A category node has no unit, and every default keeps its initialiser; it only heads the settings
// that follow it.
constexpr TNodoPreferencia Categoria(std::string_view Nombre, std::string_view Descripcion) {
  return {Nombre, Descripcion, tpCategoria, uSinUnidad};
}

// Boolean settings carry no unit; only PorDefectoBooleano is meaningful.
constexpr TNodoPreferencia Booleano(std::string_view Nombre, std::string_view Descripcion,
                                    bool PorDefecto) {
  TNodoPreferencia n{Nombre, Descripcion, tpBooleano, uSinUnidad};
  n.PorDefectoBooleano = PorDefecto;
  return n;
}

// The unit passes through unchanged: uPixel for distances and steps, uColor for palette indices,
// e.g. Entero(..., uPixel, 16) for the selection distance.
constexpr TNodoPreferencia Entero(std::string_view Nombre, std::string_view Descripcion,
                                  std::uint8_t Unidad, int PorDefecto) {
  TNodoPreferencia n{Nombre, Descripcion, tpEntero, Unidad};
  n.PorDefectoEntero = PorDefecto;
  return n;
}

// Real settings fill PorDefectoReal; in this table both timers use uSegundo with 0.1 seconds.
constexpr TNodoPreferencia Decimal(std::string_view Nombre, std::string_view Descripcion,
                                   std::uint8_t Unidad, Real PorDefecto) {
  TNodoPreferencia n{Nombre, Descripcion, tpReal, Unidad};
  n.PorDefectoReal = PorDefecto;
  return n;
}

// The default is kept as a view, so it must outlive the table; the calls here pass string
// literals, which have static storage duration.
constexpr TNodoPreferencia Texto(std::string_view Nombre, std::string_view Descripcion,
                                 std::string_view PorDefecto) {
  TNodoPreferencia n{Nombre, Descripcion, tpTexto, uSinUnidad};
  n.PorDefectoTexto = PorDefecto;
  return n;
}

}  // namespace

// Colour defaults are palette indices: 39 white, 13 blue, 31 silver, 17 light orange.
const std::array<TNodoPreferencia, NumeroNodosPreferencias> TablaPreferencias = {{
    Categoria("Confirmaciones",
              "Opciones relativas a la presentación de solicitudes para confirmar acciones"),
    Booleano("Al eliminar una entidad",
             "Al eliminar una entidad de un mecanismo se solicitará una confirmación", true),
    Booleano("Al generar un ciclo cinemático",
             "Al generar un nuevo ciclo cinemático se preguntará si se desea descartar el "
             "generado con anterioridad",
             true),
    Booleano("Al guardar el mecanismo",
             "Al cerrar la aplicación o crear un mecanismo nuevo se preguntará si se desea "
             "guardar el mecanismo anterior",
             true),
    Booleano("Al salir de la aplicación", "Al cerrar la aplicación se solicitará una confirmación",
             true),
    Categoria("Mostrar", "Opciones relativas a la presentación"),
    Booleano("Ventana de inicio", "Al ejecutar la aplicación", true),
    Booleano("Última Versión",
             "Comprobar la última versión disponible en internet al ejecutar la aplicación", true),
    Booleano("Descripción del Mecanismo", "Al abrir un archivo de un mecanismo", false),
    Categoria("Manipulación de entidades",
              "Opciones relativas a la manipulación interactiva de las entidades"),
    Booleano("'Snap' activo por defecto",
             "Activa la herramienta 'Snap' por defecto al crear un mecanismo nuevo", true),
    Entero("Distancia máxima",
           "Distancia máxima (pixeles) a la que se puede seleccionar una entidad con el ratón",
           uPixel, 16),
    Categoria("Temporizadores", "Opciones relativas a los distintos temporizadores"),
    Decimal("De animación continua",
            "Intervalo de tiempo utilizado en la representación continua del movimiento del "
            "mecanismo [>0.010 s]",
            uSegundo, 0.1L),
    Decimal("De auto-desplazamiento",
            "Intervalo de tiempo utilizado para el auto-desplazamiento [>0.010 s]", uSegundo, 0.1L),
    Categoria("Auto-Desplazamiento",
              "Opciones relativas al encuadre automático del mecanismo durante la realización de "
              "operaciones de arrastre con el ratón"),
    Booleano("Activo", "Habilita o deshabilita esta herramienta", true),
    Entero("Margen",
           "Tamaño del margen dentro del cual se activa de forma automática esta herramienta",
           uPixel, 40),
    Entero("Desplazamiento",
           "Magnitud del desplazamiento que realiza de forma automática esta herramienta", uPixel,
           4),
    Categoria("Ficheros", "Opciones relativas a los ficheros"),
    Texto("Nuevo nombre de fichero",
          "Nuevo nombre que se asigna por defecto al crear un mecanismo nuevo", "Nuevo Mecanismo"),
    Categoria("Colores", "Opciones relativas a los colores utilizados"),
    Entero("Color Fondo", "Color del fondo", uColor, 39),
    Entero("Color Selección", "Color de la Entidad seleccionada", uColor, 13),
    Entero("Color Rotura", "Color de las Entidades rotas", uColor, 31),
    Entero("Color Candidato", "Color de las Entidades candidatas a ser seleccionadas", uColor, 17),
    Categoria("Otros", "Otros otros"),
}};

// True for node 11 (selection distance), 17 (auto-scroll margin) and 18 (auto-scroll step), all
// three with the uPixel unit. Every other index gives false, including the colour indices and the
// category nodes.
bool EsPreferenciaNoNegativa(int Nodo) {
  return Nodo == npManipulacionDistanciaMax || Nodo == npMargenAutoDesplazamiento ||
         Nodo == npPasoAutoDesplazamiento;
}

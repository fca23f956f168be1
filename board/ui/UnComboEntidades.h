#pragma once
// A combo box whose items are entities: each item has an empty text and the
// entity as its data, and is drawn from the entity itself, the kind image of
// its tree node at the top-left corner and its full name centred in the rest.
// The open list fills a selected item blue, the closed box never does.
#include <QComboBox>
#include <vector>

class TEntidad;

class TComboEntidades final : public QComboBox {
  Q_OBJECT

public:
  explicit TComboEntidades(QWidget* Padre = nullptr);

  // The items become Entidades (rebuilt only when they differ), selecting
  // item Seleccion (-1: none). Signals are off meanwhile.
  void Mostrar(const std::vector<TEntidad*>& Entidades, int Seleccion);
  TEntidad* Entidad(int Item) const;

  // Draws the item of Entidad into Rectangulo (pixels of the painter's
  // device), filled blue when Elegido; nothing for no entity.
  static void DibujarElemento(QPainter& Pintor, const QWidget& Control, const QRect& Rectangulo,
                              const TEntidad* Entidad, bool Elegido);

protected:
  void paintEvent(QPaintEvent* Evento) override;
};

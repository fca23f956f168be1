// Stored component references resolved through the open windows.
#include <gtest/gtest.h>

#include <QDialog>
#include <QWidget>
#include <memory>

#include "UnRTTI.h"
#include "UnResolutorComponentes.h"

namespace {
// A window or control that is also a component, as the program's forms are.
class TVentanaComponente : public QWidget, public TComponent {
public:
  explicit TVentanaComponente(const char* Nombre, QWidget* Padre = nullptr) : QWidget(Padre) {
    setObjectName(Nombre);
  }
};
}  // namespace

TEST(ResolutorComponentes, BuscaEnLasVentanasYSusHijosSinDistinguirMayusculas) {
  auto ventana = std::make_unique<TVentanaComponente>("PanelColores");
  auto* boton = new TVentanaComponente("BotonAceptar", ventana.get());
  auto* nieto = new TVentanaComponente("EditRojo", new QWidget(boton));
  auto otra = std::make_unique<QWidget>();  // not a component: skipped
  otra->setObjectName("PanelDiagramas");

  EXPECT_EQ(BuscarComponenteQt("panelcolores"), ventana.get());
  EXPECT_EQ(BuscarComponenteQt("BOTONACEPTAR"), boton);
  EXPECT_EQ(BuscarComponenteQt("EditRojo"), nieto);
  EXPECT_EQ(BuscarComponenteQt("PanelDiagramas"), nullptr);
  EXPECT_EQ(BuscarComponenteQt("Nada"), nullptr);
  EXPECT_EQ(BuscarComponenteQt(""), nullptr);

  // Through the serializer's hook once installed.
  EXPECT_EQ(BuscarComponente("PanelColores"), nullptr);
  InstalarResolutorComponentesQt();
  EXPECT_EQ(BuscarComponente("PanelColores"), ventana.get());
  ventana.reset();  // a closed and freed window is no longer found
  EXPECT_EQ(BuscarComponente("PanelColores"), nullptr);
  InstalarResolutorComponentes({});
}

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>

#include "DocumentoDePrueba.h"
#include "componente/ui/VisorDocumento.h"

using namespace prueba_salida;

namespace {
struct Visor {
  DocumentoReporte d = tresPaginas();
  VisorDocumento v;
  Visor() {
    v.resize(900, 700);
    v.FijarDocumento(&d);
    v.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&v));
  }
  QString total() const { return v.findChild<QLabel*>(QStringLiteral("totalPaginas"))->text(); }
  QSpinBox* numero() const { return v.findChild<QSpinBox*>(QStringLiteral("numeroPagina")); }
  QAction* accion(const char* nombre) const { return v.findChild<QAction*>(QString::fromLatin1(nombre)); }
  QComboBox* zoom() const { return v.findChild<QComboBox*>(QStringLiteral("zoom")); }
  // The page drawn on the screen now.
  QImage pantalla() const { return v.AreaDesplazamiento()->widget()->grab().toImage(); }
};
}  // namespace

TEST(VisorDocumento, NavegaEntreLasPaginas) {
  Visor x;
  EXPECT_EQ(x.v.PaginaActual(), 1);
  EXPECT_EQ(x.total(), QStringLiteral("de 3"));
  EXPECT_FALSE(x.accion("accionAnterior")->isEnabled());
  EXPECT_TRUE(x.accion("accionSiguiente")->isEnabled());
  QSignalSpy cambios(&x.v, &VisorDocumento::paginaCambiada);
  const struct {
    const char* accion;
    int pagina;
    bool anterior, siguiente;
  } pasos[] = {
      {"accionSiguiente", 2, true, true}, {"accionSiguiente", 3, true, false}, {"accionSiguiente", 3, true, false},
      {"accionPrimera", 1, false, true},  {"accionUltima", 3, true, false},    {"accionAnterior", 2, true, true},
  };
  for (const auto& p : pasos) {
    SCOPED_TRACE(p.accion);
    x.accion(p.accion)->trigger();
    EXPECT_EQ(x.v.PaginaActual(), p.pagina);
    EXPECT_EQ(x.numero()->value(), p.pagina);
    EXPECT_EQ(x.accion("accionAnterior")->isEnabled(), p.anterior);
    EXPECT_EQ(x.accion("accionPrimera")->isEnabled(), p.anterior);
    EXPECT_EQ(x.accion("accionSiguiente")->isEnabled(), p.siguiente);
    EXPECT_EQ(x.accion("accionUltima")->isEnabled(), p.siguiente);
  }
  EXPECT_FALSE(cambios.isEmpty());
  EXPECT_EQ(cambios.last().at(0).toInt(), 2);
  // The keys do the same, with the focus on the page.
  x.v.AreaDesplazamiento()->setFocus();
  const struct {
    Qt::Key tecla;
    int pagina;
  } teclas[] = {{Qt::Key_Home, 1}, {Qt::Key_PageDown, 2}, {Qt::Key_End, 3}, {Qt::Key_PageUp, 2}};
  for (const auto& t : teclas) {
    QTest::keyClick(x.v.AreaDesplazamiento(), t.tecla, Qt::ControlModifier);
    EXPECT_EQ(x.v.PaginaActual(), t.pagina) << t.tecla;
  }
  // The page box takes the user to a page; out of range changes nothing.
  x.numero()->setValue(3);
  EXPECT_EQ(x.v.PaginaActual(), 3);
  EXPECT_FALSE(x.v.IrAPagina(0));
  EXPECT_FALSE(x.v.IrAPagina(4));
  EXPECT_EQ(x.v.PaginaActual(), 3);
}

TEST(VisorDocumento, CadaPaginaSeDibujaALaEscalaDelZoom) {
  Visor x;
  EXPECT_EQ(x.zoom()->itemText(0), QStringLiteral("Ancho Pág."));
  EXPECT_EQ(x.zoom()->itemText(1), QStringLiteral("Toda la Pág."));
  const QSize vista = x.v.AreaDesplazamiento()->maximumViewportSize();

  // Whole page: the page fits in the view both ways.
  x.zoom()->setCurrentIndex(1);
  emit x.zoom()->activated(1);
  EXPECT_EQ(x.v.Zoom(), VisorDocumento::ModoZoom::PaginaCompleta);
  EXPECT_LE(x.d.pagina.alto * x.v.Escala(), vista.height());
  EXPECT_LE(x.d.pagina.ancho * x.v.Escala(), vista.width());
  EXPECT_GT(x.d.pagina.alto * x.v.Escala(), vista.height() - 40);

  // Page width: the page as wide as the view, taller than it, scrolled.
  emit x.zoom()->activated(0);
  EXPECT_EQ(x.v.Zoom(), VisorDocumento::ModoZoom::AnchoPagina);
  EXPECT_GT(x.d.pagina.ancho * x.v.Escala(), vista.width() - 60);
  EXPECT_LE(x.d.pagina.ancho * x.v.Escala(), vista.width());
  QApplication::processEvents();
  EXPECT_GT(x.v.AreaDesplazamiento()->verticalScrollBar()->maximum(), 0);

  // Percentages against the screen's resolution; one not in the list joins it.
  const double alCien = x.v.logicalDpiX() / 1440.0;
  for (int p : {50, 100, 200, 130}) {
    SCOPED_TRACE(p);
    x.v.FijarZoomPorcentaje(p);
    EXPECT_DOUBLE_EQ(x.v.Escala(), alCien * p / 100.0);
    EXPECT_EQ(x.zoom()->currentText(), QStringLiteral("%1 %").arg(p));
    const QImage img = x.pantalla();
    const int margen = 12;
    EXPECT_NEAR(img.width(), x.d.pagina.ancho * x.v.Escala() + 2 * margen, 2);
  }
  // The black box of the page's corner is on the screen where it belongs.
  x.v.FijarZoomPorcentaje(100);
  const QImage img = x.pantalla();
  EXPECT_EQ(img.pixelColor(12 + 10, 12 + 10), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(12 + 60, 12 + 60), QColor(Qt::white));
}

TEST(VisorDocumento, MuestraLaPrimeraPaginaEnCuantoExiste) {
  DocumentoReporte d;
  VisorDocumento v;
  v.resize(600, 500);
  v.FijarDocumento(&d);
  v.show();
  EXPECT_EQ(v.PaginaActual(), 0);
  EXPECT_EQ(v.TotalPaginas(), 0);
  EXPECT_FALSE(v.findChild<QAction*>(QStringLiteral("accionSiguiente"))->isEnabled());
  // The layout delivers its first page, then the rest.
  const DocumentoReporte completo = tresPaginas();
  d.pagina = completo.pagina;
  d.paginas << completo.paginas[0];
  v.PaginasAgregadas();
  EXPECT_EQ(v.PaginaActual(), 1);
  EXPECT_EQ(v.findChild<QLabel*>(QStringLiteral("totalPaginas"))->text(), QStringLiteral("de 1"));
  d.paginas << completo.paginas[1] << completo.paginas[2];
  v.PaginasAgregadas();
  EXPECT_EQ(v.PaginaActual(), 1);
  EXPECT_EQ(v.TotalPaginas(), 3);
  EXPECT_TRUE(v.findChild<QAction*>(QStringLiteral("accionSiguiente"))->isEnabled());
  // A layout run again with fewer pages: the viewer stays within them.
  v.UltimaPagina();
  d.paginas.removeLast();
  v.PaginasAgregadas();
  EXPECT_EQ(v.PaginaActual(), 2);
  // The window adds its own commands to the toolbar.
  v.BarraHerramientas()->addAction(QStringLiteral("&Imprimir"));
  EXPECT_EQ(v.BarraHerramientas()->actions().last()->text(), QStringLiteral("&Imprimir"));
}

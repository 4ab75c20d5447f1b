/*
 * Checks that the ribbon bar turns the table produced by ReglasCinta into tabs, groups and
 * buttons, and that these behave: clicks emit their command, disabled buttons stay silent, and
 * commands can be disabled or hidden by number. The tests build a table, pass it to construir and
 * then find the buttons by their command, which may sit on more than one tab. Further tests cover
 * opening and closing the backstage and its pages, and that building twice replaces the first
 * content. The last one checks the tab selected when the main window opens.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "ui/cinta/BarraCinta.h"
#include "cinta/ReglasCinta.h"
#include "ui/cinta/VistaBackstage.h"
#include "ui/frmMain.h"

namespace {

// Switches on the options that add or allow parts of the ribbon and leaves the rights to the
// argument. With permitido true, 20001 is granted while 20003 is still refused, which gives the
// tests one button disabled by security; with false, every right is refused.
CintaCompleta cintaDePrueba(bool permitido) {
  EntornoCinta e;
  e.servidorVWeb = true;
  e.venezuela = true;
  e.mexico = true;
  e.entornoDesarrollo = true;
  e.opcionesPermitidas = true;
  e.siglasImpuesto = QStringLiteral("IVA");
  e.permiso = [permitido](qint32 c) { return permitido && c != 20003; };
  return ReglasCinta::construir(e);
}

// The buttons of one group frame, in layout order.
QList<QToolButton*> botonesDe(QFrame* grupo) {
  QList<QToolButton*> out;
  // Direct children only, so a tool button nested deeper inside the group would not be counted and
  // upset the comparison by index.
  for (QToolButton* b : grupo->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) out << b;
  return out;
}

// On a narrow window a tab scrolls sideways and keeps its full height: the
// buttons and their captions are never squeezed nor covered by the bar.
TEST(BarraCinta, EnUnaVentanaAngostaLaPestanaSeDesplazaSinAplastarse) {
  BarraCinta barra;
  barra.construir(cintaDePrueba(true));
  barra.resize(600, barra.sizeHint().height());
  barra.show();
  // Showing and resizing take effect through events, so sizes read before these are processed
  // could still be the old ones.
  QCoreApplication::processEvents();
  // A larger minimum would keep the window from being made this narrow at all.
  EXPECT_LE(barra.minimumSizeHint().width(), 600);
  for (int i = 0; i < barra.pestanas()->count(); ++i) {
    // A tab's page is laid out when it is shown, so each one is made current before it is
    // measured.
    barra.pestanas()->setCurrentIndex(i);
    QCoreApplication::processEvents();
    auto* area = qobject_cast<QScrollArea*>(barra.pestanas()->widget(i));
    ASSERT_NE(area, nullptr);
    QWidget* hoja = barra.hoja(i);
    EXPECT_GE(hoja->height(), hoja->minimumSizeHint().height()) << i;
    // The viewport is what is left once the scroll bar has taken its space, so this is the check
    // that the bar does not cover the captions.
    EXPECT_GE(area->viewport()->height(), hoja->minimumSizeHint().height()) << i;
    // Scrolling is demanded only of tabs too wide for the viewport; a short tab that fits needs no
    // range.
    if (hoja->minimumSizeHint().width() > area->viewport()->width())
      EXPECT_GT(area->horizontalScrollBar()->maximum(), 0) << i;
  }
}

// Walks the table and the widgets side by side by index, so it checks order as well as content.
// The sizes are asserted before each inner loop because a shorter widget list would be read past
// its end.
TEST(BarraCinta, TieneCadaPestanaGrupoYBotonDeLaTabla) {
  const CintaCompleta c = cintaDePrueba(true);
  BarraCinta barra;
  barra.construir(c);
  QTabWidget* t = barra.pestanas();
  ASSERT_EQ(t->count(), static_cast<int>(c.pestanas.size()));
  EXPECT_EQ(t->currentIndex(), c.seleccionada);
  for (int i = 0; i < t->count(); ++i) {
    const PestanaCinta& p = c.pestanas[static_cast<size_t>(i)];
    EXPECT_EQ(t->tabText(i), p.titulo);
    const auto grupos = barra.hoja(i)->findChildren<QFrame*>(QStringLiteral("GrupoCinta"), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(grupos.size(), static_cast<qsizetype>(p.grupos.size())) << p.titulo.toStdString();
    for (size_t j = 0; j < p.grupos.size(); ++j) {
      const GrupoCinta& g = p.grupos[j];
      QFrame* marco = grupos[static_cast<qsizetype>(j)];
      // Titles in the table may contain &, which the label must not show. The removal works on a
      // copy, as remove changes the string in place and the table is const.
      EXPECT_EQ(marco->findChild<QLabel*>(QStringLiteral("TituloGrupo"))->text(), QString(g.titulo).remove('&'));
      const auto botones = botonesDe(marco);
      ASSERT_EQ(botones.size(), static_cast<qsizetype>(g.botones.size()));
      for (size_t k = 0; k < g.botones.size(); ++k) {
        const BotonCinta& b = g.botones[k];
        QToolButton* w = botones[static_cast<qsizetype>(k)];
        EXPECT_EQ(w->property("comando").toInt(), b.comando);
        EXPECT_EQ(w->text(), b.titulo);
        EXPECT_EQ(w->toolTip(), b.tooltip);
        EXPECT_EQ(w->isEnabled(), b.disponible) << b.comando;
        EXPECT_FALSE(w->icon().isNull()) << b.comando;
      }
    }
  }
}

TEST(BarraCinta, PulsarUnBotonEmiteSuComando) {
  BarraCinta barra;
  barra.construir(cintaDePrueba(true));
  barra.show();
  const std::pair<qint32, const char*> casos[] = {{20069, "VELMORA"}, {333, "REPORTES"}, {26182, "VELMORA"}};
  for (const auto& [comando, categoria] : casos) {
    const auto botones = barra.botones(comando);
    ASSERT_FALSE(botones.isEmpty()) << comando;
    QToolButton* b = botones.first();
    // A button on a tab that is not current is hidden, so its tab is brought forward before the
    // click.
    barra.pestanas()->setCurrentIndex(barra.pestanaDe(b));
    // Made anew for each case, so the counts start at zero and one click must give exactly one
    // signal.
    QSignalSpy spy(&barra, &BarraCinta::comando);
    QSignalSpy spyCat(&barra, &BarraCinta::comandoCategoria);
    QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_EQ(spy.count(), 1) << comando;
    EXPECT_EQ(spy.at(0).at(0).toInt(), comando);
    ASSERT_EQ(spyCat.count(), 1);
    // The category is the second argument of this signal; the first is not checked here.
    EXPECT_EQ(spyCat.at(0).at(1).toString(), QLatin1String(categoria));
  }
}

TEST(BarraCinta, BotonesDeshabilitadosNoEmitenNada) {
  BarraCinta barra;
  barra.construir(cintaDePrueba(true));
  barra.show();
  QSignalSpy spy(&barra, &BarraCinta::comando);
  // Refused by security at build time.
  QToolButton* depositos = barra.botones(20003).value(0);
  ASSERT_NE(depositos, nullptr);
  EXPECT_FALSE(depositos->isEnabled());
  QTest::mouseClick(depositos, Qt::LeftButton);
  // Disabled later by command number: every copy of it.
  barra.habilitarComando(20001, false);
  const auto clientes = barra.botones(20001);
  // The command appears four times across the ribbon, and disabling it must reach all four.
  ASSERT_EQ(clientes.size(), 4);
  for (QToolButton* b : clientes) {
    // Each copy is clicked while its own tab is in front, so the silence comes from being disabled
    // and not from being hidden.
    barra.pestanas()->setCurrentIndex(barra.pestanaDe(b));
    QTest::mouseClick(b, Qt::LeftButton);
  }
  EXPECT_EQ(spy.count(), 0);
  // Enabling the command again must bring the signal back, which also shows that the clicks above
  // were aimed properly.
  barra.habilitarComando(20001, true);
  barra.pestanas()->setCurrentIndex(barra.pestanaDe(clientes.first()));
  QTest::mouseClick(clientes.first(), Qt::LeftButton);
  EXPECT_EQ(spy.count(), 1);
}

TEST(BarraCinta, OcultarPorComando) {
  BarraCinta barra;
  barra.construir(cintaDePrueba(true));
  barra.mostrarComando(20031, false);
  // isHidden reports an explicit hide and not whether the widget is on screen. The bar is never
  // shown in this test, so isVisible would be false for every button and prove nothing.
  for (QToolButton* b : barra.botones(20031)) EXPECT_TRUE(b->isHidden());
  EXPECT_FALSE(barra.botones(20035).value(0)->isHidden());
}

TEST(BarraCinta, SinDerechosSoloReportesYLosQueNoPreguntan) {
  BarraCinta barra;
  barra.construir(cintaDePrueba(false));
  for (QToolButton* b : barra.findChildren<QToolButton*>()) {
    const QVariant c = b->property("comando");
    // Looks only at command buttons placed in a ribbon group; findChildren on the whole bar can
    // also return tool buttons that belong elsewhere.
    if (!c.isValid() || b->parentWidget()->objectName() != QStringLiteral("GrupoCinta")) continue;
    // The removal reasons' card (26230) checks the kitchen printers' rights
    // itself, and the service states' card (26232) the service orders'.
    const bool libre =
        c.toInt() == 333 || c.toInt() == 26182 || c.toInt() == 26120 || c.toInt() == 26230 || c.toInt() == 26232;
    EXPECT_EQ(b->isEnabled(), libre) << c.toInt();
  }
}

// Follows one whole visit: open, change page, run a command. The command closes the backstage by
// itself, so the visibility signal is emitted twice, first true and then false.
TEST(BarraCinta, BackstageConPaginasYComandos) {
  BarraCinta barra;
  barra.construir(cintaDePrueba(true));
  barra.show();
  VistaBackstage* v = barra.backstage();
  auto* hospedada = new QLabel(QStringLiteral("pagina"));
  ASSERT_TRUE(v->establecerPagina(kPaginaBaseDeDatos, hospedada));
  EXPECT_EQ(v->ventanaPagina(kPaginaBaseDeDatos), hospedada);
  // An unknown page number is refused with false.
  EXPECT_FALSE(v->establecerPagina(99, nullptr));

  QSignalSpy vis(&barra, &BarraCinta::backstageVisible);
  QTest::mouseClick(barra.botonSistema(), Qt::LeftButton);
  ASSERT_TRUE(barra.backstageAbierto());
  // Security is the page shown on first opening, even though the data page is the one that was
  // given a widget.
  EXPECT_EQ(v->paginaActual(), kPaginaSeguridad);
  QTest::mouseClick(v->botonPagina(kPaginaBaseDeDatos), Qt::LeftButton);
  EXPECT_EQ(v->paginaActual(), kPaginaBaseDeDatos);

  QSignalSpy spy(&barra, &BarraCinta::comando);
  QTest::mouseClick(v->botonComando(kComandoCerrarSesion), Qt::LeftButton);
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).toInt(), kComandoCerrarSesion);
  EXPECT_FALSE(barra.backstageAbierto());
  ASSERT_EQ(vis.count(), 2);
  EXPECT_TRUE(vis.at(0).at(0).toBool());
  EXPECT_FALSE(vis.at(1).at(0).toBool());
}

// Granting every right is not enough for the options page, which here has no opcionesPermitidas
// set. Choosing it from code must be refused like a click, leaving the current page as it was.
TEST(BarraCinta, PaginaNoPermitidaNoSeAbre) {
  EntornoCinta e;
  e.permiso = [](qint32) { return true; };
  BarraCinta barra;
  barra.construir(ReglasCinta::construir(e));
  barra.show();
  barra.abrirBackstage(true);
  VistaBackstage* v = barra.backstage();
  EXPECT_FALSE(v->botonPagina(kPaginaOpciones)->isEnabled());
  v->seleccionarPagina(kPaginaOpciones);
  EXPECT_EQ(v->paginaActual(), kPaginaSeguridad);
}

// Building again must drop the earlier widgets first: there are still 7 tabs and 4 copies of
// 20001, not 14 and 8.
TEST(BarraCinta, ReconstruirNoDuplica) {
  BarraCinta barra;
  barra.construir(cintaDePrueba(true));
  barra.construir(cintaDePrueba(true));
  EXPECT_EQ(barra.pestanas()->count(), 7);
  EXPECT_EQ(barra.botones(20001).size(), 4);
}

TEST(frmMain, MuestraLaCintaSinArgumentos) {
  frmMain f;
  ASSERT_NE(f.cinta(), nullptr);
  EXPECT_EQ(f.cinta()->pestanas()->tabText(f.cinta()->pestanas()->currentIndex()), QStringLiteral("Inventario"));
}

}  // namespace

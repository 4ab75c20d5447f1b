// Not part of the run: a look at the import header and at the import-cost
// window it opens, on a real display with a window manager. Run with
// --gtest_also_run_disabled_tests; each screen goes to the file named by
// VELMORA_CAPTURA with the step's number before the extension.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>

#include "PruebaImportacion.h"
#include "mercancia/ui/PanelImportacionMercancia.h"

namespace {

// Does nothing while VELMORA_CAPTURA is unset or empty. The step goes before the last dot of the
// name, so pantalla.png with step 2 becomes pantalla2.png and one run's shots do not overwrite
// each other.
void capturar(int paso) {
  const QByteArray destino = qgetenv("VELMORA_CAPTURA");
  if (destino.isEmpty()) return;
  QString ruta = QString::fromLocal8Bit(destino);
  ruta.insert(ruta.lastIndexOf(u'.'), QString::number(paso));
  // Lets pending layout and paint events run first, so the shot of the root window shows the
  // panel's latest state.
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  const QByteArray orden = QByteArrayLiteral("import -window root ") + ruta.toLocal8Bit();
  EXPECT_EQ(std::system(orden.constData()), 0);
}

TEST(CapturaPanelImportacion, DISABLED_PanelYVentanaDeCostos) {
  ColeccionImportada p({});
  EntornoPanelImportacion e;
  e.monedas = [] { return QStringList{QStringLiteral("USD"), QStringLiteral("EUR")}; };
  e.factorMoneda = [](const QString& codigo, TasaImpuesto& factor, QString& simbolo) {
    factor = codigo == QLatin1String("USD") ? T("36.12345678") : T("39.5");
    simbolo = codigo == QLatin1String("USD") ? QStringLiteral("$") : QStringLiteral("€");
    return true;
  };
  e.ventanaCostos = true;
  e.costos.monedasExtranjeras = [] { return QStringList{QStringLiteral("USD"), QStringLiteral("EUR")}; };
  e.costos.agentesAduanales = [] { return QStringList{QStringLiteral("DEF"), QStringLiteral("AGENTE1")}; };

  // Declared after p and e, so it is destroyed before them, and the panel it owns goes while the
  // collection is still alive.
  QWidget ventana;
  ventana.setWindowTitle(QStringLiteral("Entrada de mercancía - importación"));
  auto* caja = new QVBoxLayout(&ventana);
  auto* panel = new PanelImportacionMercancia(e, &ventana);
  auto* rotulos = new QLabel(&ventana);
  caja->addWidget(panel);
  caja->addWidget(rotulos);
  // Connected before the collection is set, so label changes sent from that moment on reach the
  // text below the panel.
  QObject::connect(panel, &PanelImportacionMercancia::rotulosCambiados, rotulos,
                   [rotulos](const PanelImportacionMercancia::Rotulos& r) {
                     rotulos->setText(r.Total1 + QStringLiteral("  ") + r.Total2 + QStringLiteral("  ") + r.Total3 +
                                      QStringLiteral("  ") + r.CostoUnitario + QStringLiteral("  ") + r.ColumnaCosto +
                                      QStringLiteral("  ") + r.ColumnaImporte);
                   });
  panel->EstablecerColeccion(&p.c);
  panel->EstablecerAgregando(true);
  ventana.resize(760, 120);
  ventana.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&ventana));
  capturar(1);
  panel->ListaProcedencia()->setCurrentIndex(1);
  // Qt sends activated for a user's choice but not for setCurrentIndex, so the test emits it
  // itself.
  emit panel->ListaProcedencia()->activated(1);
  panel->EstablecerNumeroPlanilla(QStringLiteral("20261230"));
  capturar(2);

  p.agregar({"A", "2", "100"}, "36.12345678");
  p.agregar({"B", "1", "50"}, "36.12345678");
  // Armed before ValidarImportacion, whose window holds that call until it is closed. The timer
  // fires inside the window's own event loop, takes the third shot and rejects the visible
  // dialogs; the rejected window is why false is expected below.
  QTimer::singleShot(300, [] {
    capturar(3);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
  });
  EXPECT_FALSE(panel->ValidarImportacion());
}

}  // namespace

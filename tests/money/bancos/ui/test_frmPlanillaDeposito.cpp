// The deposit slip window on each engine: its captions and columns, the
// pending deposits it lists, Enter that only tidies the number, the
// confirmation before a number is applied, what it says after, and a
// deposit numbered meanwhile by another station.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "../PruebaConciliacion.h"
#include "EstacionEnHilo.h"
#include "bancos/ui/frmPlanillaDeposito.h"

namespace {

// The cases build the real window over the fixture's database and session, drive it with Qt clicks
// and keys, then compare the list, the scripted message answers and the stored Documento. The
// window's list is filled during construction, so rows and rights must be set up before it.
class VentanaPlanilla : public PruebaConciliacion {
 protected:
  QStringList columna(QTreeWidget* l, int c) {
    QStringList r;
    for (int i = 0; i < l->topLevelItemCount(); ++i) r << l->topLevelItem(i)->text(c);
    return r;
  }
  // Sets the row both current and selected, so the choice holds whichever of the two is read. The
  // row must exist: topLevelItem gives null past the end and the second line dereferences it.
  void elegir(frmPlanillaDeposito& f, int fila) {
    f.lvCuentas()->setCurrentItem(f.lvCuentas()->topLevelItem(fila));
    f.lvCuentas()->topLevelItem(fila)->setSelected(true);
  }
};

TEST_P(VentanaPlanilla, MuestraLosDepositosPendientesConSusColumnas) {
  mov({1, "CB-1", "1234.5"});
  mov({2, "CB-2", "20"});
  // This one already carries the number P-1, so it must be missing from the lists expected below.
  mov({3, "CB-1", "9", false, false, 0, "DEPEFE", "P-1"});
  frmPlanillaDeposito f(db_, sesion_);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Completar información Bancaria"));
  QTreeWidget* l = f.lvCuentas();
  QStringList encabezados;
  for (int i = 0; i < l->columnCount(); ++i) encabezados << l->headerItem()->text(i);
  EXPECT_EQ(encabezados, (QStringList{"Código", "Fecha", "Cuenta", "Tipo", "Monto"}));
  // Deposit 2 comes before deposit 1, though it was inserted later; the row indexes used in these
  // tests rest on that order.
  EXPECT_EQ(columna(l, 0), (QStringList{"2", "1"}));
  EXPECT_EQ(columna(l, 2), (QStringList{"CB-2", "CB-1"}));
  EXPECT_EQ(columna(l, 3), (QStringList{"DEPEFE", "DEPEFE"}));
  // Only 234 is looked for because separators may vary: 1.234,50 and 1,234.50 both contain it.
  EXPECT_TRUE(columna(l, 4)[1].contains(QStringLiteral("234")));
  EXPECT_FALSE(columna(l, 1)[0].isEmpty());
  EXPECT_EQ(f.bAceptar()->text(), QStringLiteral("&Aceptar"));
  EXPECT_EQ(f.bCancelar()->text(), QStringLiteral("&Cancelar"));
  EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Introducir número:"));
}

TEST_P(VentanaPlanilla, EnterOrdenaElNumeroSinAplicarlo) {
  mov({1});
  frmPlanillaDeposito f(db_, sesion_);
  f.show();
  elegir(f, 0);
  f.txtNumero()->setFocus();
  // Outer spaces and lower case go in so that Enter has both to tidy.
  QTest::keyClicks(f.txtNumero(), QStringLiteral("  dep-9 "));
  QTest::keyClick(f.txtNumero(), Qt::Key_Return);
  EXPECT_EQ(f.txtNumero()->text(), QStringLiteral("DEP-9"));
  EXPECT_TRUE(guion_.preguntas().empty());
  EXPECT_TRUE(valor("SELECT Documento FROM MovimientoBancos WHERE idMovimiento = 1").isNull());
}

TEST_P(VentanaPlanilla, AplicaTrasConfirmarYLoDice) {
  mov({1, "CB-1", "50"});
  mov({2, "CB-2", "60"});
  frmPlanillaDeposito f(db_, sesion_);
  f.show();
  // Nothing chosen, nothing typed, not confirmed: nothing written.
  f.lvCuentas()->clearSelection();
  // clearSelection leaves the current item in place, so it is cleared separately to have truly
  // nothing chosen.
  f.lvCuentas()->setCurrentItem(nullptr);
  QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  ASSERT_EQ(guion_.preguntas().size(), 1u);
  EXPECT_EQ(guion_.ultima().texto, QStringLiteral("Seleccione primero un elemento de la lista"));
  // Row 1 is deposit 1, since the list starts with deposit 2; the confirmation must then name
  // CB-1.
  elegir(f, 1);
  QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  EXPECT_EQ(guion_.preguntas().size(), 1u) << "an empty number is told on the box, not asked";
  // Set without pressing Enter, so Aceptar itself has to turn it into P-100.
  f.txtNumero()->setText(QStringLiteral(" p-100 "));
  // Answers are queued before the click because the handler asks for them while the click is still
  // running.
  guion_.responder(vb::No);
  QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  ASSERT_EQ(guion_.preguntas().size(), 2u);
  EXPECT_TRUE(guion_.ultima().texto.startsWith(QStringLiteral("Seguro desea aplicar este número: P-100 al siguiente")));
  EXPECT_TRUE(guion_.ultima().texto.contains(QStringLiteral("\r\nCódigo: 1\r\nMonto:")));
  EXPECT_TRUE(guion_.ultima().texto.endsWith(QStringLiteral("\r\nCuenta: CB-1")));
  EXPECT_TRUE(valor("SELECT Documento FROM MovimientoBancos WHERE idMovimiento = 1").isNull());

  // Yes answers the confirmation and OK the success message, taking the running count of messages
  // from 2 to 4.
  guion_.responder(vb::Yes).responder(vb::OK);
  QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  ASSERT_EQ(guion_.preguntas().size(), 4u);
  EXPECT_EQ(guion_.ultima().texto, QStringLiteral("Datos guardados con éxito"));
  EXPECT_EQ(valor("SELECT Documento FROM MovimientoBancos WHERE idMovimiento = 1").toString(), QStringLiteral("P-100"));
  // Once numbered, deposit 1 is no longer pending and leaves the list without the window being
  // reopened.
  EXPECT_EQ(columna(f.lvCuentas(), 0), (QStringList{"2"}));
  EXPECT_TRUE(f.txtNumero()->text().isEmpty());
}

TEST_P(VentanaPlanilla, UnDepositoNumeradoPorOtraEstacionNoSeDaPorGuardado) {
  mov({1});
  frmPlanillaDeposito f(db_, sesion_);
  f.show();
  // Runs after the window has loaded its list, so deposit 1 still shows there as pending although
  // its row now holds OTRO.
  EnConexionPropia(base(), [&](clsDB& db) {
    EXPECT_EQ(PlanillaDeposito(db, sesion_).AplicarNumeroPlanilla(1, QStringLiteral("OTRO")),
              PlanillaDeposito::Resultado::Aplicado);
  });
  elegir(f, 0);
  f.txtNumero()->setText(QStringLiteral("MIO"));
  guion_.responder(vb::Yes).responder(vb::OK);
  QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  // Checks every message, not just the last, so a success notice followed by a warning would fail
  // too.
  for (const auto& p : guion_.preguntas()) EXPECT_NE(p.texto, QStringLiteral("Datos guardados con éxito"));
  EXPECT_EQ(f.UltimoResultado(), PlanillaDeposito::Resultado::YaNumerado);
  // The typed number stays in the box, unlike after a successful application, which empties it.
  EXPECT_EQ(f.txtNumero()->text(), QStringLiteral("MIO"));
  EXPECT_EQ(valor("SELECT Documento FROM MovimientoBancos WHERE idMovimiento = 1").toString(), QStringLiteral("OTRO"));
}

TEST_P(VentanaPlanilla, SinElPermisoNoListaNada) {
  mov({1});
  // Denied before construction, with a pending deposit present, so the empty list comes from the
  // refusal and not from an empty table.
  seguridad_->negados.insert(PlanillaDeposito::kPermisoMovimientos);
  frmPlanillaDeposito f(db_, sesion_);
  EXPECT_FALSE(f.Planilla().Permitido());
  EXPECT_EQ(f.lvCuentas()->topLevelItemCount(), 0);
}

}  // namespace

// The TEST_P bodies run only through this instantiation.
VELMORA_EN_CADA_MOTOR(VentanaPlanilla);

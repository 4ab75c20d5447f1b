// The list of the bank movements that already carry a reference, offscreen:
// its texts and columns, one row per movement, the answer of each way out,
// and its columns remembered under the list's own name.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "AyudaModal.h"
#include "EntornoTemporal.h"
#include "bancos/ui/VentanasCajaBancos.h"
#include "bancos/ui/frmBancosElementosDuplicados.h"
#include "campos/AjustesCampos.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "formato/FormatoValores.h"

namespace {

using F = frmBancosElementosDuplicados;

// Two movements that differ in the cells worth checking. The first is negative and fills each
// field; the second is positive and leaves Beneficiario and InfoAdic unset, so the list has blank
// cells to show. Its amount counts ten-thousandths: 2500050 is 250.0050.
std::vector<F::MovimientoBanco> dosMovimientos() {
  F::MovimientoBanco a;
  a.idMovimiento = 88;
  a.Documento = QStringLiteral("CHQ-00123");
  a.Fecha = QDateTime(QDate(2026, 3, 9), QTime(10, 30));
  a.idCB = QStringLiteral("BANESCO-01");
  a.idOperacionBanco = QStringLiteral("CHQ");
  a.Monto = -Monto(1500);
  a.Beneficiario = QStringLiteral("LUZ ELECTRICA");
  a.InfoAdic = QStringLiteral("FACTURA MARZO");
  F::MovimientoBanco b;
  b.idMovimiento = 12;
  b.Documento = QStringLiteral("123");
  b.Fecha = QDateTime(QDate(2026, 1, 2), QTime(8, 0));
  b.idCB = QStringLiteral("MERCANTIL");
  b.idOperacionBanco = QStringLiteral("DEPCHQ");
  b.Monto = Monto::desdeDiezmilesimas(2500050);
  return {a, b};
}

class ElementosDuplicados : public PruebaConEntorno {
 protected:
  // The answer of the window as the check opens it, doing `accion` in it;
  // `mostrada` tells whether it was shown.
  bool confirmar(const std::vector<F::MovimientoBanco>& encontrados, std::function<void(F*)> accion,
                 bool* mostrada = nullptr) {
    bool vista = false;
    // The hook has to exist before the window opens, and `modal` keeps it in place until the
    // helper returns. It writes to `vista` by reference, which works because `vista` is declared
    // first and so outlives it. The final hide covers an `accion` that leaves the window up; such
    // an action counts as a refusal.
    auto modal = alAbrir<F>([&vista, accion](F* f) {
      vista = true;
      accion(f);
      if (f->isVisible()) f->hide();
    });
    const bool r = VentanasCajaBancos(nullptr).ConfirmarReferenciaDuplicada(nullptr, QStringLiteral("123"), encontrados);
    // Written on every call that passes a pointer, so a window that never opened is reported as
    // false rather than leaving the caller's old value.
    if (mostrada) *mostrada = vista;
    return r;
  }
};

TEST_F(ElementosDuplicados, MuestraCadaMovimientoEnSusOchoColumnas) {
  F f;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Chequeo de movimientos bancarios duplicados"));
  EXPECT_EQ(f.Label1()->text(),
            QString::fromUtf8("Los siguientes movimientos coinciden con la referencia introducida. Favor verifique "
                              "que no se trate de un movimiento duplicado."));
  EXPECT_EQ(f.bContinuar()->text(), QString::fromUtf8("&Continuar con la Operación"));
  EXPECT_EQ(f.bCancelar()->text(), QString::fromUtf8("Cancel&ar la Operación"));
  // Before anything is loaded or clicked the answer is already a refusal, so a window that goes
  // away without a button press cannot read as accepted.
  EXPECT_FALSE(f.SeAcepto());
  EXPECT_FALSE(f.HayMovimientos());

  QTreeWidget* l = f.lvCuentas();
  const QStringList columnas{QString::fromUtf8("Código"), "Fecha", "Cuenta", "Tipo", "Monto", "Documento",
                             "Beneficiario", "Detalles"};
  ASSERT_EQ(l->columnCount(), columnas.size());
  for (int i = 0; i < columnas.size(); ++i) EXPECT_EQ(l->headerItem()->text(i), columnas[i]);
  // Default widths in column order. The column count asserted above is 8, which keeps the fixed
  // bound of the loop valid.
  const int anchos[] = {96, 71, 152, 69, 80, 96, 205, 261};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(l->columnWidth(i), anchos[i]) << i;

  ASSERT_TRUE(f.PrepararForm(QStringLiteral("123"), dosMovimientos()));
  EXPECT_EQ(f.Texto(), QStringLiteral("123"));
  EXPECT_TRUE(f.HayMovimientos());
  ASSERT_EQ(l->topLevelItemCount(), 2);
  const QString mascara = AjustesCampos::regionales().sDefaultMascaraMoneda;
  const QTreeWidgetItem* a = l->topLevelItem(0);
  EXPECT_EQ(a->text(0), QStringLiteral("88"));
  // The row also keeps a key in its user data, the id with an underscore in front: 88 is shown as
  // "88" and kept as "_88".
  EXPECT_EQ(a->data(0, Qt::UserRole).toString(), QStringLiteral("_88"));
  EXPECT_EQ(a->text(1), FormatoValores::formatear(QDateTime(QDate(2026, 3, 9), QTime(10, 30)), QStringLiteral("dd-mmm-yy")));
  EXPECT_EQ(a->text(2), QStringLiteral("BANESCO-01"));
  EXPECT_EQ(a->text(3), QStringLiteral("CHQ"));
  // The expected text is built with the same formatter and regional mask, so the check holds
  // whatever the regional settings of the machine are.
  EXPECT_EQ(a->text(4), FormatoValores::formatear(-Monto(1500), mascara));
  EXPECT_EQ(a->text(5), QStringLiteral("CHQ-00123"));
  EXPECT_EQ(a->text(6), QStringLiteral("LUZ ELECTRICA"));
  EXPECT_EQ(a->text(7), QStringLiteral("FACTURA MARZO"));
  const QTreeWidgetItem* b = l->topLevelItem(1);
  EXPECT_EQ(b->text(0), QStringLiteral("12"));
  EXPECT_EQ(b->text(4), FormatoValores::formatear(Monto::desdeDiezmilesimas(2500050), mascara));
  EXPECT_TRUE(b->text(6).isEmpty());
  EXPECT_TRUE(b->text(7).isEmpty());

  // Prepared again, the list holds only the new movements.
  ASSERT_TRUE(f.PrepararForm(QStringLiteral("9"), {}));
  // An empty vector is valid input: PrepararForm still returns true and the two earlier rows are
  // gone.
  EXPECT_FALSE(f.HayMovimientos());
}

TEST_F(ElementosDuplicados, SoloContinuarDejaSeguirLaOperacion) {
  bool mostrada = false;
  EXPECT_TRUE(confirmar(dosMovimientos(), [](F* f) { f->bContinuar()->click(); }, &mostrada));
  EXPECT_TRUE(mostrada);
  EXPECT_FALSE(confirmar(dosMovimientos(), [](F* f) { f->bCancelar()->click(); }));
  EXPECT_FALSE(confirmar(dosMovimientos(), [](F* f) { QTest::keyClick(f, Qt::Key_Escape); }));
  EXPECT_FALSE(confirmar(dosMovimientos(), [](F* f) { f->close(); }));
  // The key goes to the window itself, not to a button. If Enter does nothing, the helper hides
  // the window and the answer is still false; only an Enter that continues would break this.
  EXPECT_FALSE(confirmar(dosMovimientos(), [](F* f) { QTest::keyClick(f, Qt::Key_Return); }))
      << "Enter alone went on with a duplicate";
  // Nothing found: the window is not shown and the operation goes on.
  mostrada = true;
  // The action would cancel if the window opened, so true can only come from skipping it.
  // `mostrada` starts as true here to prove that the helper really wrote false.
  EXPECT_TRUE(confirmar({}, [](F* f) { f->bCancelar()->click(); }, &mostrada));
  EXPECT_FALSE(mostrada);
}

TEST_F(ElementosDuplicados, LasColumnasSeRecuerdanConElNombreDeLaLista) {
  {
    // The first window lives in its own block, so it is destroyed before the second is built. The
    // width can then only travel through the stored settings, not through the object.
    F f;
    f.PrepararForm(QStringLiteral("1"), dosMovimientos());
    f.show();
    // Changed while the window is shown and before it is hidden. 333 differs from the default of
    // 205, so finding it later cannot be a coincidence.
    f.lvCuentas()->setColumnWidth(6, 333);
    f.hide();
  }
  F f;
  f.show();
  EXPECT_EQ(f.lvCuentas()->columnWidth(6), 333);
  // A column nobody touched comes back with its default width.
  EXPECT_EQ(f.lvCuentas()->columnWidth(0), 96);

  QTreeWidget otra;
  // A plain tree with no link to the window. It needs its eight columns before loading, or there
  // would be no column 6 to receive a width. The tag property alone ties it to the saved entry.
  otra.setColumnCount(8);
  otra.setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("lvBcoDuplicado"));
  EXPECT_TRUE(ZelC_ConfiguracionesVentana::CargarListView(&otra));
  EXPECT_EQ(otra.columnWidth(6), 333);
}

}  // namespace

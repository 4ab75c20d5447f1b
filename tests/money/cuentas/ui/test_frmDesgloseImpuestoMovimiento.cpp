// The read-only tax breakdown window of a movement, on each engine.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include "../FixtureCuentas.h"
#include "cuentas/ui/frmDesgloseImpuestoMovimiento.h"

namespace {

// Adds nothing to its base; TEST_P and the instantiation at the foot of the file need a suite name
// of their own.
class VentanaDesglose : public PruebaCuentas {};

TEST_P(VentanaDesglose, MuestraLosImpuestosYLosDocumentosSinDejarEditar) {
  const qint32 v = movimiento("CXCOBRAR", "VENTA", "-1160");
  // The number is stored as 7 and the window pads it to five digits, hence "FAC 00007" below.
  sql("INSERT INTO Documentos (Tipo, Numero, PrefijoNumero) VALUES (0, 7, '')");
  const QString f = valor("SELECT MAX(idFactura) FROM Documentos").toString();
  sql(QStringLiteral("UPDATE MovimientoCuenta SET Doc1 = %1 WHERE idMovimientoCuenta = %2").arg(f).arg(v));
  // The rate is stored as a fraction and shown as a percentage: 0.16 reads 16,00. The figures
  // agree with the movement: 1000 x 0.16 = 160, and 1000 + 160 = 1160.
  sql(QStringLiteral("INSERT INTO MovimientoCuenta_Impuestos (idMovimientoCuenta, idImpuesto, Alicuota, BaseImponible, "
                     "Exento, Impuesto) VALUES (%1, 'IVA', 0.16, 1000, 0, 160)")
          .arg(v));
  frmDesgloseImpuestoMovimiento w(db_, v);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Desglose de Impuestos"));
  ASSERT_EQ(w.Lista()->rowCount(), 1);
  EXPECT_EQ(w.Lista()->item(0, 0)->text(), QStringLiteral("IVA"));
  EXPECT_EQ(w.Lista()->item(0, 2)->text(), QStringLiteral("1.000,00"));
  EXPECT_EQ(w.Lista()->item(0, 4)->text(), QStringLiteral("160,00"));
  EXPECT_EQ(w.Lista()->item(0, 1)->text(), QStringLiteral("16,00"));
  EXPECT_TRUE(w.Documentos()->text().contains(QStringLiteral("FAC 00007")));
  EXPECT_EQ(w.Lista()->editTriggers(), QAbstractItemView::NoEditTriggers);

  // This movement has neither a tax row nor a document. The window must still open, with an empty
  // table and a text saying so.
  frmDesgloseImpuestoMovimiento vacia(db_, movimiento("CXCOBRAR", "NDEBITO", "-3"));
  EXPECT_EQ(vacia.Lista()->rowCount(), 0);
  EXPECT_TRUE(vacia.Documentos()->text().contains(QStringLiteral("sin documentos emitidos")));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(VentanaDesglose);

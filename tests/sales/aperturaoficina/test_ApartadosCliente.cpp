// A customer's layaway on each engine: the lines listed, and a removal in
// one transaction with its event, never of another customer's line, that
// leaves the customer's deposit where it was.
#include <gtest/gtest.h>

#include "PruebaAperturaOficina.h"
#include "backoffice/ApartadosCliente.h"

namespace {

// Checks how ApartadosCliente lists and removes layaway lines, which are MovimientoInventario_A
// rows with a customer and no sale. Each test stores its lines through linea, calls Leer or
// Quitar, and then counts rows in the tables to see what was really kept. The deposit from SetUp
// and the QAPA events serve as witnesses: the first must survive a removal, the second must match
// the removals that succeeded.
class Apartados : public PruebaAperturaOficina {
 protected:
  void SetUp() override {
    PruebaAperturaOficina::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // tested here before using the database.
    if (IsSkipped() || HasFatalFailure()) return;
    item(QStringLiteral("TV"));
    item(QStringLiteral("RADIO"));
    // The deposit taken with the layaway, an advance on the account.
    sql("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idOrigenMovimientoCuenta, Monto, Haber) VALUES "
        "('CXCOBRAR', 'C1', 'ABONO', 40, 40)");
  }
  // idVenta goes into the SQL unquoted, so the default text becomes a real NULL, a pending line,
  // while digits tie the line to a sale.
  qint32 linea(const char* cliente, const char* item, const char* cant = "1", const char* idVenta = "NULL") {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idItem, idCliente, idVenta, Cant, PrecioTotalNeto, "
                       "Impuesto, Fecha) VALUES ('%1', '%2', %3, %4, 100, 16, '2026-03-01 09:00:00')")
            .arg(QLatin1String(item), QLatin1String(cliente), QLatin1String(idVenta), QLatin1String(cant)));
    return valor(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A")).toInt();
  }
  int eventos() { return cuantos(QStringLiteral("Eventos WHERE NombreCorto = 'QAPA'")); }
};

TEST_P(Apartados, TheCustomersPendingLinesAreListedEachOnItsOwn) {
  const qint32 a = linea("C1", "TV");
  const qint32 b = linea("C1", "TV", "2");
  linea("C2", "RADIO");
  // The qualified call is needed because the new variable already hides the inherited venta method
  // inside its own initializer.
  const qint32 venta = PruebaAperturaOficina::venta({});
  linea("C1", "RADIO", "1", QByteArray::number(venta).constData());
  ApartadosCliente apartados(db_);
  std::vector<ApartadosCliente::Linea> lineas;
  ASSERT_TRUE(apartados.Leer(QStringLiteral("C1"), lineas));
  ASSERT_EQ(lineas.size(), 2u);
  EXPECT_EQ(lineas[0].idMovimientoInventario, a);
  EXPECT_EQ(lineas[1].idMovimientoInventario, b);
  EXPECT_EQ(lineas[1].Descripcion, QStringLiteral("ITEM TV"));
  // The net 100 plus the tax of 16, not multiplied by the quantity of 2.
  EXPECT_EQ(lineas[1].Precio, Monto(116));
  EXPECT_EQ(lineas[1].Cant, Monto(2));
}

TEST_P(Apartados, ARemovalTakesTheLineAndWritesItsEventKeepingTheDeposit) {
  const qint32 a = linea("C1", "TV");
  const qint32 b = linea("C1", "RADIO");
  ApartadosCliente apartados(db_);
  QString motivo;
  EXPECT_EQ(apartados.Quitar(a, QStringLiteral("C1"), motivo), ApartadosCliente::Resultado::Quitada);
  EXPECT_TRUE(motivo.isEmpty());
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idMovimientoInventario = %1").arg(a)), 0);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idMovimientoInventario = %1").arg(b)), 1);
  EXPECT_EQ(cuantos(QStringLiteral("Eventos WHERE NombreCorto = 'QAPA' AND CodigoRegistroNumerico = %1 AND "
                                   "CodigoRegistroCadena = 'C1'")
                        .arg(a)),
            1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta WHERE idCliente = 'C1' AND Monto = 40")), 1);
}

TEST_P(Apartados, ALineThatIsNoLongerTheCustomersLayawayIsLeftAlone) {
  const qint32 otro = linea("C2", "TV");
  const qint32 venta = PruebaAperturaOficina::venta({});
  const qint32 vendida = linea("C1", "TV", "1", QByteArray::number(venta).constData());
  // This line is removed once first, so the loop meets it as a row that is already gone.
  const qint32 quitada = linea("C1", "RADIO");
  ApartadosCliente apartados(db_);
  QString motivo;
  ASSERT_EQ(apartados.Quitar(quitada, QStringLiteral("C1"), motivo), ApartadosCliente::Resultado::Quitada);
  // Another customer's line, a sold line and a removed one all give the same result, each with a
  // reason in motivo.
  for (const qint32 id : {otro, vendida, quitada}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(apartados.Quitar(id, QStringLiteral("C1"), motivo), ApartadosCliente::Resultado::NoEncontrada);
    EXPECT_FALSE(motivo.isEmpty());
  }
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idMovimientoInventario IN (%1, %2)")
                        .arg(otro)
                        .arg(vendida)),
            2);
  // The one event belongs to the removal that succeeded; the three refused attempts add none.
  EXPECT_EQ(eventos(), 1);
}

TEST_P(Apartados, AnEventThatCannotBeWrittenTakesTheRemovalBack) {
  const qint32 a = linea("C1", "TV");
  // RegistrarEvento now returns false before inserting, so Quitar has to undo the deletion too.
  seguridad_->fallarEvento = true;
  ApartadosCliente apartados(db_);
  QString motivo;
  EXPECT_EQ(apartados.Quitar(a, QStringLiteral("C1"), motivo), ApartadosCliente::Resultado::Error);
  EXPECT_FALSE(motivo.isEmpty());
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idMovimientoInventario = %1").arg(a)), 1);
  // A failed removal must also close its transaction, or later work on this connection would run
  // inside it.
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

VELMORA_EN_CADA_MOTOR(Apartados);

}  // namespace

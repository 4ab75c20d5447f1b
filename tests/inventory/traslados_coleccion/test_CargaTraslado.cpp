// A stored transfer read back on each engine: its ledger rows of kind 4 in
// the order they were written with their cells and read-backs, a reading
// that fails leaving the lines as they were, the document row, and the
// exact stock a window checks a line against.
#include <gtest/gtest.h>

#include "PruebaTrasladoColeccion.h"
#include "clsDB.h"
#include "traslados/LecturaTraslado.h"
#include "traslados/clsTrasladoMercancia.h"

namespace {

// Reads stored transfers back into clsTrasladoMercancia and EncabezadoTraslado. The rows are
// written with direct SQL by documento and fila, not by the posting, so a test controls each key,
// kind and null it needs. Stock comes from the base fixture. The tests then compare what
// CargarRenglones, LeerEncabezado and Existencia give back, including after a failed or empty
// reading.
class CargaTraslado : public PruebaTrasladoColeccion {
 protected:
  // Writes a posted document, void when asked. Columns left out, such as Diferido and
  // idLoteTransporte, keep their table defaults, which the document test relies on.
  void documento(int id, bool anulado = false) {
    sql(QStringLiteral("INSERT INTO TrasladoMercancia (idTraslado, Inv, idUsuario, MovimientoRealizado, Anulado, "
                       "Observaciones, FechaCreacion, FechaValidacion, Entregado, DBDestino) VALUES (%1, 'DEF', "
                       "'ALMACEN', 1, %2, 'Para la tienda', '2026-06-01 09:00:00', '2026-06-01 09:30:00', 0, NULL)")
            .arg(id)
            .arg(anulado ? 1 : 0));
  }
  // A ledger row of transfer `traslado`: `cant` moved, the source left at
  // `anterior`, the target at `destino` (a read-back when `saldo`).
  void fila(int id, int traslado, const char* item, const char* cant, const char* anterior, const char* destino,
            bool saldo, int tipo = 4, const char* capa = "DEF") {
    // Cant receives `destino`, the target's resulting quantity, and the quantity moved goes to
    // DiferenciaAjuste. Swapping the two would hide whether the loader takes the line's quantity
    // from the right column. Items starting with S are marked as needing serials, and
    // SaldoExistencia stays NULL without a read-back.
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Inv, Tipo, Fecha, idItem, "
                       "idDeposito, idDepositoAnterior, idUnidad, ItemCapaCodigo, idTraslado, Cant, "
                       "CantDepositoAnterior, DiferenciaAjuste, RequiereSeriales, TieneSaldoExistencia, "
                       "SaldoExistencia, Valido) VALUES (%1, 'DEF', %2, '2026-06-01 09:30:00', '%3', 'TIENDA', "
                       "'DEF', 'UND', '%4', %5, %6, %7, %8, %9, %10, %11, 1)")
            .arg(id)
            .arg(tipo)
            .arg(QString::fromLatin1(item), QString::fromLatin1(capa))
            .arg(traslado)
            .arg(QString::fromLatin1(destino), QString::fromLatin1(anterior), QString::fromLatin1(cant))
            .arg(*item == 'S' ? 1 : 0)
            .arg(saldo ? 1 : 0)
            .arg(saldo ? QString::fromLatin1(destino) : QStringLiteral("NULL")));
  }
};

TEST_P(CargaTraslado, LosRenglonesVuelvenEnElOrdenEnQueSeEscribieronConSusCeldas) {
  documento(5);
  documento(6);
  // Written out of key order on purpose; a row of another kind and one of
  // another transfer share the table.
  fila(30, 5, "S", "1", "1", "1", false);
  // The figures follow from the fixture's stock: 3.5 less 1.2345 leaves 2.2655 at the source, and
  // 1 plus 1.2345 gives 2.2345 at the target.
  fila(10, 5, "A", "1.2345", "2.2655", "2.2345", true);
  fila(20, 5, "P", "3", "0", "3", true, 4, "L1");
  // Same transfer but kind 1, so it must not become a line.
  fila(40, 5, "A", "9", "0", "0", false, 1);
  fila(50, 6, "A", "7", "0", "0", false);
  sql(QStringLiteral("INSERT INTO MovimientoInventario_Patrones_A (idMovimientoInventario, TipoCantidad, idPatron, "
                     "C01, C02, Descripcion) VALUES (20, 1, 'TALLAS', 1, 2, 'S:1 M:2')"));

  clsTrasladoMercancia t;
  bool borrar = false;
  // A line is present beforehand, so the count of 3 below also proves that loading replaces the
  // lines and does not add to them.
  ASSERT_GT(t.Agregar(Linea("X", "1", "1"), borrar), 0);
  ASSERT_TRUE(t.CargarRenglones(db_, 5));
  ASSERT_EQ(t.Renglones(), 3);
  const struct {
    qint32 id;
    const char* item;
    const char* cant;
    const char* anterior;
    bool saldo;
    const char* capa;
    bool serial;
  } esperado[] = {{10, "A", "1.2345", "2.2655", true, "DEF", false},
                  {20, "P", "3", "0", true, "L1", false},
                  {30, "S", "1", "1", false, "DEF", true}};
  // Lines are counted from 1 and the table from 0. The expected order is by ledger key: 10, 20,
  // 30.
  for (int n = 1; n <= 3; ++n) {
    const auto& e = esperado[n - 1];
    SCOPED_TRACE(e.item);
    const LineaTraslado& l = t.Linea(n);
    EXPECT_EQ(l.idMovimientoInventario, e.id);
    EXPECT_EQ(l.idItem.toStdString(), e.item);
    EXPECT_EQ(l.Descripcion.toStdString(), std::string("ITEM ") + e.item);
    // The quantity moved; the target's resulting quantity is not the line's.
    EXPECT_EQ(l.Cant, M(e.cant));
    EXPECT_EQ(l.CantDeposito, Monto());
    EXPECT_EQ(l.CantDepositoAnterior, M(e.anterior));
    EXPECT_EQ(l.TieneSaldoExistencia, e.saldo);
    EXPECT_EQ(l.ItemCapaCodigo.toStdString(), e.capa);
    EXPECT_EQ(l.RequiereSerial, e.serial);
    EXPECT_EQ(l.idDeposito.toStdString(), "TIENDA");
    EXPECT_EQ(l.idDepositoAnterior.toStdString(), "DEF");
    EXPECT_EQ(l.idUnidad.toStdString(), "UND");
  }
  // The read-back is the target's quantity, kept apart from the 1.2345 moved.
  EXPECT_EQ(t.Linea(1).SaldoExistencia, M("2.2345"));
  EXPECT_EQ(t.Linea(2).Patron.idPatron.toStdString(), "TALLAS");
  EXPECT_EQ(t.Linea(2).Patron.celda(1), 1);
  EXPECT_EQ(t.Linea(2).Patron.celda(2), 2);
  // The pattern's total comes out as the sum of its cells, 1 + 2.
  EXPECT_EQ(t.Linea(2).Patron.Cantidad, 3);
  EXPECT_TRUE(t.Linea(1).Patron.idPatron.isEmpty());
  EXPECT_TRUE(t.Seriales().TieneRenglon(3));
  EXPECT_FALSE(t.Seriales().TieneRenglon(1));

  // A transfer with no rows loads as an empty one; a void one loads too.
  ASSERT_TRUE(t.CargarRenglones(db_, 99));
  // No rows is a success, not a failure, and the three lines loaded before are gone.
  EXPECT_EQ(t.Renglones(), 0);
  sql(QStringLiteral("UPDATE TrasladoMercancia SET Anulado = 1 WHERE idTraslado = 6"));
  sql(QStringLiteral("UPDATE MovimientoInventario_A SET Valido = 0, Anulado = 1 WHERE idTraslado = 6"));
  ASSERT_TRUE(t.CargarRenglones(db_, 6));
  // The row has Valido = 0 and Anulado = 1 and still loads, so neither flag may filter the
  // reading.
  EXPECT_EQ(t.Renglones(), 1);
}

TEST_P(CargaTraslado, UnaLecturaFallidaDejaLosRenglonesComoEstaban) {
  documento(5);
  fila(10, 5, "A", "1", "2.5", "2", true);
  clsTrasladoMercancia t;
  bool borrar = false;
  // The hand-made line moves 2 while the stored one moves 1, so the quantity tells later which of
  // them is held.
  ASSERT_EQ(t.Agregar(Linea("A", "2", "3.5"), borrar), 1);
  ASSERT_EQ(t.Agregar(Linea("S", "1", "2"), borrar), 2);
  // The cells cannot be read: the ledger rows read before them are dropped.
  sql(QStringLiteral("DROP TABLE MovimientoInventario_Patrones_A"));
  // The ledger row is readable but its cells are not. The lines may be replaced only after both
  // readings succeed; otherwise row 10 would show up here without its cells.
  EXPECT_FALSE(t.CargarRenglones(db_, 5));
  ASSERT_EQ(t.Renglones(), 2);
  EXPECT_EQ(t.Linea(1).Cant, M("2"));
  EXPECT_EQ(t.Linea(2).idItem.toStdString(), "S");
  // The ledger itself cannot be read (the server would keep a table other
  // tables refer to).
  if (motor() == MotorPrueba::MariaDB) sql(QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
  sql(QStringLiteral("DROP TABLE MovimientoInventario_A"));
  // Fails at the first reading this time, and the two lines must survive that as well.
  EXPECT_FALSE(t.CargarRenglones(db_, 5));
  EXPECT_EQ(t.Renglones(), 2);
}

TEST_P(CargaTraslado, ElDocumentoGuardadoSeLeeComoSeEscribio) {
  // Written as void, so Anulado is read as a real value and not as a default.
  documento(5, true);
  EncabezadoTraslado e;
  ASSERT_EQ(LecturaTraslado::LeerEncabezado(db_, 5, e), LecturaTraslado::Resultado::Leido);
  EXPECT_EQ(e.Registro.idTraslado, 5);
  EXPECT_EQ(e.Registro.idUsuario.toStdString(), "ALMACEN");
  EXPECT_TRUE(e.Registro.MovimientoRealizado);
  EXPECT_TRUE(e.Registro.Anulado);
  EXPECT_FALSE(e.Registro.Diferido);
  EXPECT_EQ(e.Registro.Observaciones.toStdString(), "Para la tienda");
  EXPECT_EQ(e.Registro.FechaCreacion, QDateTime(QDate(2026, 6, 1), QTime(9, 0)));
  EXPECT_EQ(e.FechaValidacion, QDateTime(QDate(2026, 6, 1), QTime(9, 30)));
  // The validation date is held in two places, which must agree.
  EXPECT_EQ(e.Registro.FechaValidacion, e.FechaValidacion);
  EXPECT_TRUE(e.Registro.DBDestino.isEmpty());
  EXPECT_EQ(e.Inv.toStdString(), "DEF");
  // This and the -1 below come from columns the insert did not name.
  EXPECT_EQ(e.idLoteTransporte, 0);
  EXPECT_EQ(e.DesdeVentanaSerial, -1);
  EXPECT_FALSE(e.Entregado);
  EXPECT_FALSE(e.OrdenDeEntradaCreada);
  // A missing document has its own result, apart from a failed reading, and leaves the output as
  // it was: still transfer 5.
  EXPECT_EQ(LecturaTraslado::LeerEncabezado(db_, 6, e), LecturaTraslado::Resultado::NoExiste);
  EXPECT_EQ(e.Registro.idTraslado, 5);

  // A request to another database, approved there.
  sql(QStringLiteral("UPDATE TrasladoMercancia SET Diferido = 1, DBDestino = 'REMOTA', OrdenDeEntradaCreada = 1, "
                     "idLoteTransporte = 7, DesdeVentanaSerial = 2, Entregado = 1, FechaValidacion = NULL, "
                     "Observaciones = NULL WHERE idTraslado = 5"));
  // The same variable is filled again on purpose. The date and remarks of the first reading are
  // still in it, so the columns now NULL must clear them.
  ASSERT_EQ(LecturaTraslado::LeerEncabezado(db_, 5, e), LecturaTraslado::Resultado::Leido);
  EXPECT_TRUE(e.Registro.Diferido);
  EXPECT_EQ(e.Registro.DBDestino.toStdString(), "REMOTA");
  EXPECT_TRUE(e.OrdenDeEntradaCreada);
  EXPECT_TRUE(e.Entregado);
  EXPECT_EQ(e.idLoteTransporte, 7);
  EXPECT_EQ(e.DesdeVentanaSerial, 2);
  EXPECT_FALSE(e.FechaValidacion.isValid());
  EXPECT_TRUE(e.Registro.Observaciones.isEmpty());
}

TEST_P(CargaTraslado, LaExistenciaDelOrigenSeLeeExacta) {
  // An empty lot reads the same stock as DEF, and case does not matter. Pairs without a stock row,
  // such as lot L1 at TIENDA, give 0.
  const struct {
    const char* deposito;
    const char* item;
    const char* capa;
    const char* cantidad;
  } casos[] = {{"DEF", "A", "DEF", "3.5"}, {"DEF", "A", "", "3.5"},   {"def", "a", "def", "3.5"},
               {"DEF", "A", "L1", "2"},    {"TIENDA", "A", "L1", "0"}, {"TIENDA", "P", "DEF", "0"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.deposito) + "/" + c.item + "/" + c.capa);
    const std::optional<Monto> m =
        LecturaTraslado::Existencia(db_, QStringLiteral("DEF"), QString::fromLatin1(c.deposito),
                                    QString::fromLatin1(c.item), QStringLiteral("UND"), QString::fromLatin1(c.capa));
    // A missing row is a value of zero, not an absent result; the check also guards the
    // dereference below.
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(*m, M(c.cantidad));
  }
}

}  // namespace

// Runs the cases above once per engine; without it they would not run.
VELMORA_EN_CADA_MOTOR(CargaTraslado);

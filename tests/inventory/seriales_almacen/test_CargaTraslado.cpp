// Reading serials back and moving them, on each engine: a stored line
// loaded (a kit one entry per serialised component, a serial that failed
// its check, a reading that fails), the open rows a transfer moves (this
// item's, this branch's, still open; into another database with its code)
// and a ledger row's serials copied into every entry of a line.
#include <gtest/gtest.h>

#include "PruebaAlmacenSeriales.h"

namespace {

// Checks the serial collection against ledger and serial rows placed straight into the tables, so
// each test controls their state, warehouse, branch and cycle. The reading tests fill a collection
// from those rows and compare it as one line of text. The transfer tests work the other way: a
// collection is filled by hand, stored through the fixture's transaction, and the tables are read
// back. Moving the open rows happens inside that transaction, after the ledger row is written and
// before the transfer's own serial rows are.
class CargaTraslado : public PruebaAlmacenSeriales {
 protected:
  // Serial rows written by hand under ledger row `id`.
  void filasSeriales(qint32 id, const char* item, const QStringList& seriales, int estado = 0,
                     const char* deposito = "PRINCIPAL", const char* inv = "DEF") {
    for (const QString& s : seriales)
      sql(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (Inv, idMovimientoInventario, Serial, Estado, "
                         "DepositoActual, idItemCompuesto) VALUES ('%1', %2, '%3', %4, '%5', '%6')")
              .arg(QLatin1String(inv))
              .arg(id)
              .arg(s)
              .arg(estado)
              .arg(QLatin1String(deposito), QLatin1String(item)));
  }
  QString resumen(const clsRenglonSeriales& c) {
    QStringList partes;
    for (const typeRenglonSeriales& r : c.Renglones()) {
      QStringList s;
      // Slots are numbered from 1, so the loop includes CantidadSeriales itself.
      for (qint32 k = 1; k <= r.CantidadSeriales(); ++k) s << r.Slot(k).Serial + QLatin1Char('@') + r.Slot(k).Deposito;
      partes << QStringLiteral("%1 %2 %3 %4 [%5]")
                    .arg(r.Renglon)
                    .arg(r.idItem)
                    .arg(r.CantidadRequerida)
                    .arg(r.Completo ? QStringLiteral("completo") : QStringLiteral("incompleto"))
                    .arg(s.join(QLatin1Char(' ')));
    }
    return partes.join(QLatin1String(" | "));
  }
};

TEST_P(CargaTraslado, UnRenglonGuardadoSeCargaPorComponente) {
  item(QStringLiteral("C3"));  // a component without serials has no entry
  const qint32 kit = movimiento(db_, DocumentoSerial::kEntrada, "K", 2, "PRINCIPAL");
  // Each component counts 1 per kit and the ledger row moves 2 kits, so C1 and C2 each require 2
  // serials.
  for (const char* c : {"C1", "C2", "C3"})
    sql(QStringLiteral("INSERT INTO MovimientoInventario_CompuestoDetalle_A (idMovimientoInventario, idItem, Cant) "
                       "VALUES (%1, '%2', 1)")
            .arg(kit)
            .arg(QLatin1String(c)));
  filasSeriales(kit, "C1", {"A1", "A2"});
  filasSeriales(kit, "C2", {"B1"});
  // The state applies to the whole call, so B2 needs its own. C2 then holds its 2 required
  // serials, and only the state 4 can leave it incomplete.
  filasSeriales(kit, "C2", {"B2"}, 4);
  const qint32 simple = movimiento(db_, DocumentoSerial::kEntrada, "S", 1, "PRINCIPAL");
  filasSeriales(simple, "S", {"S1"});

  Documento d = documento(DocumentoSerial::kEntrada);
  ASSERT_TRUE(d->CargarRenglonSeriales(kit, 1, QStringLiteral("K"), QStringLiteral("Kit"), 2, QStringLiteral("PRINCIPAL")))
      << d->Motivo().toStdString();
  ASSERT_TRUE(d->CargarRenglonSeriales(simple, 2, QStringLiteral("S"), QStringLiteral("S"), 1, QStringLiteral("PRINCIPAL")));
  // A serial that failed its check (B2: 4) leaves its entry incomplete.
  EXPECT_EQ(resumen(*d.c), QStringLiteral("1 C1 2 completo [A1@PRINCIPAL A2@PRINCIPAL] | 1 C2 2 incompleto "
                                          "[B1@PRINCIPAL B2@PRINCIPAL] | 2 S 1 completo [S1@PRINCIPAL]"));
  EXPECT_EQ(d->Renglon(2).Descripcion, QStringLiteral("(K) ITEM C2"));
  EXPECT_TRUE(d->Renglon(2).EsComponente);
  EXPECT_EQ(d->Renglon(1).idMovimientoInventario, kit);

  // A reading that fails adds nothing and says so.
  const QString antes = resumen(*d.c);
  // With the table renamed, the plain item and the kit both fail at reading their serials. The
  // name has to be restored before the checks that follow, or the 999 load would fail for this
  // reason instead of its own.
  sql(QStringLiteral("ALTER TABLE MovimientoInventario_Seriales_A RENAME TO Seriales_Fuera"));
  EXPECT_FALSE(d->CargarRenglonSeriales(simple, 3, QStringLiteral("S"), QStringLiteral("S"), 1, QStringLiteral("PRINCIPAL")));
  EXPECT_FALSE(d->CargarRenglonSeriales(kit, 3, QStringLiteral("K"), QStringLiteral("Kit"), 2, QStringLiteral("PRINCIPAL")));
  sql(QStringLiteral("ALTER TABLE Seriales_Fuera RENAME TO MovimientoInventario_Seriales_A"));
  EXPECT_EQ(resumen(*d.c), antes);
  EXPECT_FALSE(d->Motivo().isEmpty());
  // No ledger row has this id, so the load is refused even though the table can be read again.
  EXPECT_FALSE(d->CargarRenglonSeriales(999, 3, QStringLiteral("S"), QStringLiteral("S"), 1, QStringLiteral("P")));
  // Entries are counted, not lines: C1, C2 and S make three from two loaded lines.
  EXPECT_EQ(d->NumeroRenglones(), 3);
}

TEST_P(CargaTraslado, ElTrasladoMueveSoloLasFilasAbiertasDeSuArticuloYSucursal) {
  const qint32 entrada = movimiento(db_, DocumentoSerial::kEntrada, "S", 2, "PRINCIPAL");
  filasSeriales(entrada, "S", {"SN1", "SN2"});
  const qint32 otroArticulo = movimiento(db_, DocumentoSerial::kEntrada, "O", 1, "PRINCIPAL");
  filasSeriales(otroArticulo, "O", {"SN1"});
  const qint32 otraSucursal = movimiento(db_, DocumentoSerial::kEntrada, "S", 1, "PRINCIPAL", 0, "INV2");
  filasSeriales(otraSucursal, "S", {"SN1"}, 0, "PRINCIPAL", "INV2");
  // SN2 already left: its row keeps its warehouse.
  sql(QStringLiteral("INSERT INTO CiclosSeriales (Inv, idItem, Serial, MotivoCiclo) VALUES ('DEF', 'S', 'SN2', 2)"));
  // The highest idCiclo is the cycle inserted just above. SN2 has a single row at this point, so
  // no other row is closed.
  sql(QStringLiteral("UPDATE MovimientoInventario_Seriales_A SET idCiclo = (SELECT MAX(idCiclo) FROM CiclosSeriales) "
                     "WHERE Serial = 'SN2'"));

  const struct {
    const char* caso;
    const char* externa;
    const char* destino;
    const char* queda;
  } casos[] = {
      {"within this database", "", "TIENDA", "TIENDA"},
      {"into another database", "B1", "DEF", "B1:DEF"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    Documento d = documento(DocumentoSerial::kTraslado);
    // The serial is given as sn1 in lower case, yet the stored SN1 rows are the ones expected to
    // move.
    linea(d, 1, "S", 2, "PRINCIPAL", {"sn1", "SN2"});
    d->EstablecerDepositoTraslado(1, QString::fromLatin1(caso.destino));
    const QString externa = QString::fromLatin1(caso.externa);
    // A transfer into another database also closes the serials' cycles, since cerrar is true only
    // when a code is given. With code B1 and destination DEF, the moved row must read B1:DEF;
    // without a code it reads just TIENDA.
    const qint32 id = guardar(d, 1, "S", 2, caso.destino, !externa.isEmpty(), 0, externa,
                              [&](qint32) { return d->TrasladarDepositos(externa); });
    ASSERT_GT(id, 0) << d->Motivo().toStdString();
    // Leaving out the transfer's own rows shows what it did to earlier ones. Of four, only SN1 of
    // the first entry changes; SN2 is closed, and the other two SN1 rows differ in item or branch.
    EXPECT_EQ(filas(QStringLiteral("SELECT idMovimientoInventario, Serial, DepositoActual FROM "
                                   "MovimientoInventario_Seriales_A WHERE idMovimientoInventario <> %1 ORDER BY "
                                   "idMovimientoInventario, Serial")
                        .arg(id)),
              QStringList({QStringLiteral("%1|SN1|%2").arg(entrada).arg(QLatin1String(caso.queda)),
                           QStringLiteral("%1|SN2|PRINCIPAL").arg(entrada),
                           QStringLiteral("%1|SN1|PRINCIPAL").arg(otroArticulo),
                           QStringLiteral("%1|SN1|PRINCIPAL").arg(otraSucursal)}));
    // The transfer's own rows say where the serials went.
    EXPECT_EQ(filas(QStringLiteral("SELECT DISTINCT DepositoActual FROM MovimientoInventario_Seriales_A WHERE "
                                   "idMovimientoInventario = %1")
                        .arg(id)),
              QStringList({QLatin1String(caso.queda)}));
    // The next case lists every serial row outside its own transfer, so this transfer's rows must
    // disappear along with its ledger row.
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A WHERE idMovimientoInventario = %1").arg(id));
    // SN1 goes back to an open row in PRINCIPAL for the next case. SN2 is left closed on purpose,
    // as both cases expect it not to move.
    sql(QStringLiteral("UPDATE MovimientoInventario_Seriales_A SET DepositoActual = 'PRINCIPAL', idCiclo = NULL WHERE "
                       "Serial = 'SN1'"));
  }
}

TEST_P(CargaTraslado, UnTrasladoQueFallaDevuelveLosDepositos) {
  const qint32 entrada = movimiento(db_, DocumentoSerial::kEntrada, "S", 1, "PRINCIPAL");
  filasSeriales(entrada, "S", {"SN1"});
  Documento d = documento(DocumentoSerial::kTraslado);
  linea(d, 1, "S", 1, "PRINCIPAL", {"SN1"});
  d->EstablecerDepositoTraslado(1, QStringLiteral("TIENDA"));
  // Created after the entry's serial row is in, because the trigger would reject that insert too.
  // It leaves updates alone, so the failure comes when the transfer stores its own serial rows,
  // with the warehouses already moved.
  rechazar(QStringLiteral("trg_falla_traslado"), "INSERT", "MovimientoInventario_Seriales_A");
  EXPECT_EQ(guardar(d, 1, "S", 1, "TIENDA", false, 0, {}, [&](qint32) { return d->TrasladarDepositos({}); }), 0);
  // The rollback restores the tables but not the warehouse held in memory, which needs this
  // separate call to return from TIENDA to PRINCIPAL.
  d->DeshacerDepositoTraslado();
  EXPECT_EQ(d->Renglon(1).Deposito, QStringLiteral("PRINCIPAL"));
  EXPECT_EQ(existencia("SN1"), QStringLiteral("PRINCIPAL"));
}

TEST_P(CargaTraslado, LosSerialesDeUnMovimientoLlenanCadaEntradaDelRenglon) {
  const qint32 kit = movimiento(db_, DocumentoSerial::kTraslado, "K", 1, "PRINCIPAL");
  filasSeriales(kit, "C1", {"A1"}, 3, "B1:DEF");
  // Two serials for an entry that will require one, so C2 must end up incomplete by excess.
  filasSeriales(kit, "C2", {"B1", "B2"}, 0, "B1:DEF");
  const qint32 simple = movimiento(db_, DocumentoSerial::kTraslado, "S", 1, "PRINCIPAL");
  filasSeriales(simple, "S", {"S1"}, 0, "B1:DEF");

  Documento d = documento(DocumentoSerial::kEntrada);
  d->AgregarRenglon(QStringLiteral("C1"), 1, QStringLiteral("(K) C1"), 1, QStringLiteral("X"), {}, true);
  d->AgregarRenglon(QStringLiteral("C2"), 1, QStringLiteral("(K) C2"), 1, QStringLiteral("X"), {}, true);
  d->AgregarRenglon(QStringLiteral("S"), 2, QStringLiteral("S"), 1, QStringLiteral("X"), {}, false);
  ASSERT_TRUE(d->RecuperarSerialTransporte(1, kit, db_, {}));
  ASSERT_TRUE(d->RecuperarSerialTransporte(2, simple, db_, QStringLiteral("ALMACEN")));
  // Every serial comes as a new one (checked again where it arrives).
  EXPECT_EQ(resumen(*d.c), QStringLiteral("1 C1 1 completo [A1@DEF] | 1 C2 1 incompleto [B1@DEF B2@DEF] | 2 S 1 "
                                          "completo [S1@ALMACEN]"));
  // A1 was stored with state 3, which is not carried over.
  EXPECT_EQ(d->Renglon(1).Slot(1).Estado, 0);
  EXPECT_FALSE(d->RecuperarSerialTransporte(7, simple, db_, {}));
}

// A TEST_P body runs only once its suite is instantiated with parameters, here the engines.
VELMORA_EN_CADA_MOTOR(CargaTraslado);

}  // namespace

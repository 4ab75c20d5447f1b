// A serialised sale whose store fails at each of its statements, on each
// engine: rolled back, it leaves no row, no cycle and no id in the entries;
// tried again it stores once, with one cycle a serial. Nothing of the store
// reaches the entries before the commit, nothing asks inside the
// transaction, and nothing is stored outside one.
#include <gtest/gtest.h>

#include "PruebaAlmacenSeriales.h"

namespace {

// Stores a sale of SN1 and SN2 over a shop where a goods entry has brought both in and a draft
// sale, idVenta 1, already holds them, so one store has draft rows to free, open rows to close and
// cycles to open. venta() fills an entry in memory and foto() turns the tables into text to
// compare before and after. A case that commits has to put the rows back itself before the next
// comparison.
class FallasGuardado : public PruebaAlmacenSeriales {
 protected:
  void SetUp() override {
    PruebaAlmacenSeriales::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it is checked
    // here before the database is used.
    if (IsSkipped() || HasFatalFailure()) return;
    mascara("M", 2);
    Documento entrada = documento(DocumentoSerial::kEntrada);
    linea(entrada, 1, "S", 2, "PRINCIPAL", {"SN1", "SN2"});
    ASSERT_GT(guardar(entrada, 1, "S", 2, "PRINCIPAL", true), 0);
    Documento borrador = documento(DocumentoSerial::kVenta);
    linea(borrador, 1, "S", 2, "PRINCIPAL", {"SN1", "SN2"});
    borrador_ = guardar(borrador, 1, "S", 2, "PRINCIPAL", false, 1);
    ASSERT_GT(borrador_, 0);
  }

  // The sale of both serials, each with the two values of mask M.
  Documento venta() {
    Documento d = documento(DocumentoSerial::kVenta);
    linea(d, 1, "S", 2, "PRINCIPAL", {"SN1", "SN2"});
    d.ventana->usuario = [](VentanaGuionada& v) {
      typeRenglonSeriales& r = v.lineas[0];
      r.idMascara = QStringLiteral("M");
      r.NumeroValores = 2;
      for (qint32 k = 1; k <= r.CantidadSeriales(); ++k) r.Slot(k).Valores = QStringList({"Rojo", "Grande"});
      return true;
    };
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(d->MostrarFormSeriales(false));
    return d;
  }

  // Each row list is ordered, so equal text means equal rows on every engine. Ledger rows are
  // compared by their number only, serial rows and cycles by their contents.
  QString foto() {
    return (filas(QStringLiteral("SELECT idMovimientoInventario, Serial, idCiclo, DepositoActual FROM "
                                 "MovimientoInventario_Seriales_A ORDER BY idMovimientoInventario, Serial")) +
            filas(QStringLiteral("SELECT idCiclo, Serial, Activo FROM CiclosSeriales ORDER BY idCiclo")) +
            filas(QStringLiteral("SELECT Serial, Formato, T01, V01, T02, V02 FROM InfoSeriales ORDER BY Serial")) +
            filas(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A")))
        .join(QLatin1Char('\n'));
  }

  // Ledger row of the draft. A stored sale frees the draft's serials, and the retry case writes
  // them back under this id.
  qint32 borrador_ = 0;
};

// Each round fails one statement, checks that nothing moved, stores the same entry again without
// the trigger, and then restores the shop.
TEST_P(FallasGuardado, UnaFallaEnCadaSentenciaNoDejaNadaYSeReintenta) {
  // The cases come in pairs: with a null serial the first such statement fails, with SN2 the one
  // for SN1 passes, so the rollback also has work of the same kind to undo.
  const struct {
    const char* caso;
    const char* operacion;
    const char* tabla;
    const char* serial;  // only this serial's statement fails; null: the first
  } casos[] = {
      {"freeing the drafts", "DELETE", "MovimientoInventario_Seriales_A", nullptr},
      {"freeing the drafts of the second serial", "DELETE", "MovimientoInventario_Seriales_A", "SN2"},
      {"opening a cycle", "INSERT", "CiclosSeriales", nullptr},
      {"opening the second serial's cycle", "INSERT", "CiclosSeriales", "SN2"},
      {"writing a serial row", "INSERT", "MovimientoInventario_Seriales_A", nullptr},
      {"writing the second serial row", "INSERT", "MovimientoInventario_Seriales_A", "SN2"},
      {"closing a cycle", "UPDATE", "MovimientoInventario_Seriales_A", nullptr},
      {"closing the second serial's cycle", "UPDATE", "MovimientoInventario_Seriales_A", "SN2"},
      {"writing the data form", "INSERT", "InfoSeriales", nullptr},
      {"writing the second serial's data form", "INSERT", "InfoSeriales", "SN2"},
  };
  // Taken once, before the loop, so that each round is held to the same starting state.
  const QString antes = foto();
  int n = 0;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    Documento d = venta();
    const QString disparador = QStringLiteral("trg_falla_%1").arg(++n);
    rechazar(disparador, caso.operacion, caso.tabla, caso.serial);
    EXPECT_EQ(guardar(d, 1, "S", 2, "PRINCIPAL", true, 2), 0);
    EXPECT_FALSE(d->Motivo().isEmpty());
    EXPECT_EQ(foto(), antes);
    // The ids must still be 0 after the failure: an entry holding the id of a rolled back row
    // would point at nothing when it is stored again.
    EXPECT_EQ(d->Renglon(1).idMovimientoInventario, 0);
    for (qint32 k = 1; k <= 2; ++k) EXPECT_EQ(d->Renglon(1).Slot(k).idCiclo, 0);
    EXPECT_TRUE(d.ventana->preguntarAutoGuardar);
    EXPECT_FALSE(d->HayGuardadoPendiente());

    // The entry is not rebuilt after the trigger goes; the retry has to succeed with what the
    // failed store left in memory.
    sql(QStringLiteral("DROP TRIGGER ") + disparador);
    const qint32 id = guardar(d, 1, "S", 2, "PRINCIPAL", true, 2);
    ASSERT_GT(id, 0) << d->Motivo().toStdString();
    EXPECT_EQ(d->Renglon(1).idMovimientoInventario, id);
    // The ids in the entry's slots must be those of the active cycles, one for each serial and no
    // others.
    EXPECT_EQ(filas(QStringLiteral("SELECT Serial, idCiclo FROM CiclosSeriales WHERE Activo = 1 ORDER BY Serial")),
              QStringList({QStringLiteral("SN1|%1").arg(d->Renglon(1).Slot(1).idCiclo),
                           QStringLiteral("SN2|%1").arg(d->Renglon(1).Slot(2).idCiclo)}));
    EXPECT_EQ(existencia("SN1") + existencia("SN2"), QString());
    // The draft's ledger row remains, but none of its serial rows do: the sale took both.
    EXPECT_EQ(contar(QStringLiteral("MovimientoInventario_Seriales_A S INNER JOIN MovimientoInventario_A M ON "
                                    "M.idMovimientoInventario = S.idMovimientoInventario WHERE M.idVenta = 1")),
              0);
    EXPECT_EQ(filas(QStringLiteral("SELECT Serial, Formato, T01, V01, T02, V02 FROM InfoSeriales ORDER BY Serial")),
              QStringList({"SN1|1|Campo 1|Rojo|Campo 2|Grande", "SN2|1|Campo 1|Rojo|Campo 2|Grande"}));
    EXPECT_FALSE(d.ventana->preguntarAutoGuardar);

    // Back to the shop before the sale, for the next case.
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A WHERE idMovimientoInventario = %1").arg(id));
    // The references are cleared before the cycles are deleted, so no serial row is left pointing
    // at a deleted one. No WHERE is needed, since every row was open before the sale.
    sql(QStringLiteral("UPDATE MovimientoInventario_Seriales_A SET idCiclo = NULL"));
    sql(QStringLiteral("DELETE FROM CiclosSeriales"));
    sql(QStringLiteral("DELETE FROM InfoSeriales"));
    // Without these rows the next round would have no draft to free, and a row trigger on DELETE
    // fires only for rows that exist.
    for (const char* serial : {"SN1", "SN2"})
      sql(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (Inv, idMovimientoInventario, Serial, "
                         "DepositoActual, idItemCompuesto) VALUES ('DEF', %1, '%2', 'PRINCIPAL', 'S')")
              .arg(borrador_)
              .arg(QLatin1String(serial)));
    // Fatal, because later rounds compare with the same picture and would all fail for a reason
    // that is not theirs.
    ASSERT_EQ(foto(), antes);
  }
}

TEST_P(FallasGuardado, UnChequeoSoloAdoptaSusFaltantesAlConfirmarse) {
  Documento d = documento(DocumentoSerial::kChequeo);
  // Two units are expected and only SN2 is counted, so the line is incomplete and SN1 is the one
  // to be reported missing.
  linea(d, 1, "S", 2, "PRINCIPAL", {"SN2"});
  ASSERT_FALSE(d->Renglon(1).Completo);
  // Stored, then rolled back by its owner: the entry keeps what was counted.
  ASSERT_TRUE(db_.vBeginTrans());
  const qint32 id = movimiento(db_, DocumentoSerial::kChequeo, "S", 2, "PRINCIPAL");
  ASSERT_TRUE(d->AgregarRenglonSeriales(id, 1, true, 0, {}, {})) << d->Motivo().toStdString();
  EXPECT_EQ(d->Renglon(1).CantidadSeriales(), 1);
  db_.vRollBackTrans();
  // Follows the rollback: the caller owned the transaction, so it also tells the entry to drop the
  // store that was waiting for a commit.
  d->DescartarGuardado();
  EXPECT_EQ(d->Renglon(1).CantidadSeriales(), 1);
  EXPECT_EQ(d->Renglon(1).idMovimientoInventario, 0);

  ASSERT_GT(guardar(d, 1, "S", 2, "PRINCIPAL", true), 0) << d->Motivo().toStdString();
  EXPECT_EQ(filas(QStringLiteral("SELECT S.Serial, S.Faltante, S.DepositoActual FROM MovimientoInventario_Seriales_A S "
                                 "INNER JOIN MovimientoInventario_A M ON M.idMovimientoInventario = "
                                 "S.idMovimientoInventario WHERE M.Tipo = 7 ORDER BY S.Serial")),
            QStringList({"SN1|1|~", "SN2|0|PRINCIPAL"}));
  // The query sorts SN1 first, but the entry keeps the counted SN2 in slot 1 and takes the missing
  // SN1 as slot 2. Fatal, since slot 2 is read next.
  ASSERT_EQ(d->Renglon(1).CantidadSeriales(), 2);
  EXPECT_TRUE(d->Renglon(1).Slot(2).Faltante);
  EXPECT_EQ(d->Renglon(1).Slot(2).Serial, QStringLiteral("SN1"));
  // A check opens and closes no cycle; the serials are where they were.
  EXPECT_EQ(contar(QStringLiteral("CiclosSeriales")), 0);
  EXPECT_EQ(existencia("SN1") + existencia("SN2"), QStringLiteral("PRINCIPALPRINCIPAL"));
}

TEST_P(FallasGuardado, NadaSeGuardaFueraDeUnaTransaccionNiSePreguntaDentro) {
  Documento d = venta();
  const qint32 id = movimiento(db_, DocumentoSerial::kVenta, "S", 2, "PRINCIPAL", 2);
  EXPECT_FALSE(d->AgregarRenglonSeriales(id, 1, true, 0, {}, {}));
  EXPECT_EQ(contar(QStringLiteral("MovimientoInventario_Seriales_A WHERE idMovimientoInventario = %1").arg(id)), 0);

  // One unit without a serial makes the document incomplete, which would normally bring up the
  // window.
  linea(d, 2, "S", 1, "PRINCIPAL", {});
  d.ventana->usuario = [](VentanaGuionada& v) {
    v.escribir(2, {"SN3"});
    return true;
  };
  // venta() has already shown the window once, so the count starts again here.
  d.ventana->mostrada = 0;
  ASSERT_TRUE(db_.vBeginTrans());
  EXPECT_FALSE(d->MostrarFormSeriales(false));
  QString serial = QStringLiteral("X9");
  EXPECT_FALSE(d->MostrarFormSeriales(false, 2, serial, false));
  // Checked silently it is incomplete, and nobody is asked to complete it.
  EXPECT_FALSE(d->LoopSerialesValidados(false));
  EXPECT_EQ(d.ventana->mostrada, 0);
  EXPECT_TRUE(d.ventana->agregados.isEmpty());
  EXPECT_EQ(d->Renglon(2).CantidadSeriales(), 0);
  db_.vRollBackTrans();
  // The same call that failed inside the transaction now asks, the script types SN3, and the
  // completed document passes.
  EXPECT_TRUE(d->LoopSerialesValidados(false));
  EXPECT_EQ(d.ventana->mostrada, 1);
}

VELMORA_EN_CADA_MOTOR(FallasGuardado);

}  // namespace

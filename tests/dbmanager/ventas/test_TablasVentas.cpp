// The sale tables as a new database gets them, on each engine: the header's
// defaults and stamp, the rows that travel with a ledger line, and what the
// keys do with an unknown or a used master row.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "EsquemaDePrueba.h"
#include "RestriccionesSQL.h"

class TablasVentas : public PruebaConEsquema {
 protected:
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QSqlError falla(const QString& texto) {
    QSqlQuery q(db());
    if (q.exec(texto)) return {};
    return q.lastError();
  }
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  int cuantos(const QString& desde) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + desde).toInt(); }
  int ultimo(const QString& columna, const QString& tabla) {
    return valor(QStringLiteral("SELECT MAX(%1) FROM %2").arg(columna, tabla)).toInt();
  }
  bool esMySQL() const { return motor() == MotorPrueba::MariaDB; }

  int venta(const QString& cliente = QStringLiteral("DEF")) {
    sql(QStringLiteral("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania) VALUES ('%1', 'DEF', "
                       "'DEF', 'DEF')")
            .arg(cliente));
    return ultimo(QStringLiteral("idVenta"), QStringLiteral("Ventas"));
  }
  // One sale line of the ledger with a component, two variants and a
  // kitchen area.
  int renglon(int idVenta, const QString& item) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant) VALUES (2, '%1', %2, 1)")
            .arg(item)
            .arg(idVenta));
    const int id = ultimo(QStringLiteral("idMovimientoInventario"), QStringLiteral("MovimientoInventario_A"));
    sql(QStringLiteral("INSERT INTO MovimientoInventario_CompuestoDetalle_A (idMovimientoInventario, idItem, Cant, "
                       "Opcion, ItemCapaCodigo) VALUES (%1, 'P1', 2, 'SALSA', 'DEF')")
            .arg(id));
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A_Variantes (idMovimientoInventario, Orden, Descripcion) "
                       "VALUES (%1, 1, 'SIN CEBOLLA'), (%1, 2, NULL)")
            .arg(id));
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A_ComanderasDestino (idMovimientoInventario, idAreaComanda) "
                       "VALUES (%1, 'COCINA')")
            .arg(id));
    return id;
  }
  int companeros(int id) {
    int n = 0;
    for (const char* t : {"MovimientoInventario_CompuestoDetalle_A", "MovimientoInventario_A_Variantes",
                          "MovimientoInventario_A_ComanderasDestino"})
      n += cuantos(QLatin1String(t) + QStringLiteral(" WHERE idMovimientoInventario = %1").arg(id));
    return n;
  }
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* i : {"P1", "P2"}) sql(QStringLiteral("INSERT INTO Items (idItem) VALUES ('%1')").arg(i));
    sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda) VALUES ('COCINA')"));
  }
};

TEST_P(TablasVentas, ASaleNamingNothingGetsTheWalkInCustomerAndNeutralFigures) {
  sql(QStringLiteral("INSERT INTO Ventas (Notas) VALUES ('X')"));
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT idVenta, idCliente, idSede, Inv, VentaRealizada, Anulado, Borrador, "
                                    "FactorDeCambioUtilizado, RetISLR_Monto, GranTotal, RWVS, idVentaAfectada "
                                    "FROM Ventas")));
  ASSERT_TRUE(q.next());
  EXPECT_GT(q.value(0).toInt(), 0);
  EXPECT_EQ(q.value(1).toString(), "DEF");
  EXPECT_EQ(q.value(2).toString(), "DEF");
  EXPECT_EQ(q.value(3).toString(), "DEF");
  EXPECT_EQ(q.value(4).toInt(), 0);
  EXPECT_EQ(q.value(5).toInt(), 0);
  EXPECT_EQ(q.value(6).toInt(), 0);
  EXPECT_EQ(q.value(7).toDouble(), 1.0);
  EXPECT_EQ(q.value(8).toDouble(), 0.0);
  EXPECT_EQ(q.value(9).toDouble(), 0.0);
  EXPECT_EQ(q.value(10).toInt(), 0);
  EXPECT_TRUE(q.value(11).isNull());
}

// Amounts keep their four decimals and rates their eight, on either engine.
TEST_P(TablasVentas, AmountsAndRatesKeepTheirDecimals) {
  const int v = venta();
  sql(QStringLiteral("UPDATE Ventas SET GranTotal = -1234567.8915, RetISLR_Alicuota = 0.12345678, "
                     "FactorDeCambioUtilizado = 36.12345678 WHERE idVenta = %1")
          .arg(v));
  EXPECT_EQ(valor(QStringLiteral("SELECT GranTotal FROM Ventas WHERE idVenta = %1").arg(v)).toString().toDouble(),
            -1234567.8915);
  EXPECT_EQ(valor(QStringLiteral("SELECT RetISLR_Alicuota FROM Ventas WHERE idVenta = %1").arg(v)).toDouble(),
            0.12345678);
  EXPECT_EQ(valor(QStringLiteral("SELECT FactorDeCambioUtilizado FROM Ventas WHERE idVenta = %1").arg(v)).toDouble(),
            36.12345678);
}

// The stamp two stations compare: every update steps it, so the second of
// two saves that read the same stamp finds no row to change.
TEST_P(TablasVentas, EveryUpdateStepsTheStampAndAStaleSaveChangesNothing) {
  const int v = venta();
  sql(QStringLiteral("UPDATE Ventas SET Notas = 'PRIMERA' WHERE idVenta = %1 AND RWVS = 0").arg(v));
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("UPDATE Ventas SET Notas = 'SEGUNDA' WHERE idVenta = %1 AND RWVS = 0").arg(v)));
  EXPECT_EQ(q.numRowsAffected(), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT Notas FROM Ventas WHERE idVenta = %1").arg(v)).toString(), "PRIMERA");
  EXPECT_EQ(valor(QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = %1").arg(v)).toInt(), 1);
}

// Keys the database numbers are never handed out again, also after the
// highest row was deleted.
TEST_P(TablasVentas, DeletedKeysAreNotReused) {
  struct Caso {
    const char* clave;
    const char* tabla;
  };
  const int l = renglon(venta(), QStringLiteral("P1"));
  const QString ins[] = {
      QStringLiteral("INSERT INTO Ventas (Notas) VALUES ('X')"),
      QStringLiteral("INSERT INTO MovimientoInventario_A_Variantes (idMovimientoInventario, Orden) VALUES (%1, 9)")
          .arg(l),
      QStringLiteral("INSERT INTO MovimientoInventario_A_ComanderasDestino (idMovimientoInventario) VALUES (%1)").arg(l),
      QStringLiteral("INSERT INTO RenglonesQuitadosVenta (idVenta, idItem) VALUES (%1, 'P1')")
          .arg(ultimo(QStringLiteral("idVenta"), QStringLiteral("Ventas"))),
  };
  const Caso casos[] = {{"idVenta", "Ventas"},
                        {"idRenglonVariante", "MovimientoInventario_A_Variantes"},
                        {"idRenglonComandera", "MovimientoInventario_A_ComanderasDestino"},
                        {"idRenglonQuitado", "RenglonesQuitadosVenta"}};
  for (int i = 0; i < 4; ++i) {
    const QString clave = QLatin1String(casos[i].clave), tabla = QLatin1String(casos[i].tabla);
    SCOPED_TRACE(tabla.toStdString());
    sql(ins[i]);
    const int antes = ultimo(clave, tabla);
    sql(QStringLiteral("DELETE FROM %1 WHERE %2 = %3").arg(tabla, clave).arg(antes));
    sql(ins[i]);
    EXPECT_GT(ultimo(clave, tabla), antes);
  }
}

// A ledger line's components, variants and kitchen areas are its own rows:
// deleting the line, or every line of a sale as a re-save does, takes them
// and leaves the other lines' rows alone.
TEST_P(TablasVentas, CompanionRowsGoWithTheirLedgerRow) {
  const int v1 = venta(), v2 = venta();
  const int a = renglon(v1, QStringLiteral("P1")), b = renglon(v1, QStringLiteral("P2")),
            c = renglon(v2, QStringLiteral("P1"));
  ASSERT_EQ(companeros(a), 4);
  sql(QStringLiteral("DELETE FROM MovimientoInventario_A WHERE idMovimientoInventario = %1").arg(a));
  EXPECT_EQ(companeros(a), 0);
  EXPECT_EQ(companeros(b), 4);
  sql(QStringLiteral("DELETE FROM MovimientoInventario_A WHERE idVenta = %1").arg(v1));
  EXPECT_EQ(companeros(b), 0);
  EXPECT_EQ(companeros(c), 4);
}

TEST_P(TablasVentas, AComponentKeepsItsLotOptionAndBalance) {
  const int l = renglon(venta(), QStringLiteral("P1"));
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Inv, idUnidad, Opcion, ItemCapaCodigo, TieneSaldoExistencia, "
                                    "SaldoExistencia, Ext_CostoUnitario FROM MovimientoInventario_CompuestoDetalle_A "
                                    "WHERE idMovimientoInventario = %1")
                         .arg(l)));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), "DEF");
  EXPECT_EQ(q.value(1).toString(), "DEF");
  EXPECT_EQ(q.value(2).toString(), "SALSA");
  EXPECT_EQ(q.value(3).toString(), "DEF");
  EXPECT_EQ(q.value(4).toInt(), 0);
  EXPECT_TRUE(q.value(5).isNull());
  EXPECT_EQ(q.value(6).toDouble(), 0.0);
}

TEST_P(TablasVentas, ALineHoldsEachVariantPositionOnce) {
  const int l = renglon(venta(), QStringLiteral("P1"));
  const QString s =
      QStringLiteral("INSERT INTO MovimientoInventario_A_Variantes (idMovimientoInventario, Orden) VALUES (%1, 2)").arg(l);
  const QSqlError e = falla(s);
  ASSERT_TRUE(e.isValid());
  EXPECT_EQ(RestriccionesSQL::Clasificar(e, esMySQL(), s), RestriccionesSQL::Tipo::YaExiste) << e.text().toStdString();
}

// A sale or a line row naming something that does not exist is refused
// with the system's own sentence, never the engine's.
TEST_P(TablasVentas, AnUnknownReferenceIsRefusedWithTheSystemsMessage) {
  const int l = renglon(venta(), QStringLiteral("P1"));
  const QString casos[] = {
      QStringLiteral("INSERT INTO Ventas (idCliente) VALUES ('NOHAY')"),
      QStringLiteral("INSERT INTO Ventas (idUsuario) VALUES ('NOHAY')"),
      QStringLiteral("INSERT INTO Ventas (idCompania, idSedeCompania) VALUES ('DEF', 'NOHAY')"),
      QStringLiteral("INSERT INTO Ventas (idCompania, idSedeCompania) VALUES ('NOHAY', 'DEF')"),
      QStringLiteral("INSERT INTO MovimientoInventario_A_ComanderasDestino (idMovimientoInventario, idAreaComanda) "
                     "VALUES (%1, 'NOHAY')")
          .arg(l),
      QStringLiteral("INSERT INTO MovimientoInventario_A_Variantes (idMovimientoInventario, Orden) VALUES (%1, 1)")
          .arg(l + 1000),
      QStringLiteral("INSERT INTO MovimientoInventario_A_ComanderasDestino (idMovimientoInventario) VALUES (%1)")
          .arg(l + 1000),
      QStringLiteral("INSERT INTO RenglonesQuitadosVenta (idVenta) VALUES (999999)"),
  };
  const int ventas = cuantos(QStringLiteral("Ventas"));
  for (const QString& s : casos) {
    SCOPED_TRACE(s.toStdString());
    const QSqlError e = falla(s);
    ASSERT_TRUE(e.isValid()) << "the insert went through";
    const RestriccionesSQL::Tipo t = RestriccionesSQL::Clasificar(e, esMySQL(), s);
    EXPECT_EQ(t, RestriccionesSQL::Tipo::ReferenciaInexistente) << e.text().toStdString();
    EXPECT_EQ(RestriccionesSQL::Texto(t), RestriccionesSQL::kTextoReferenciaInexistente);
  }
  EXPECT_EQ(cuantos(QStringLiteral("Ventas")), ventas);
}

// A customer, a salesperson or a company branch with sales cannot be
// deleted; renaming one follows into its sales.
TEST_P(TablasVentas, MasterRowsOfASaleCannotGoAndTheirRenamesFollow) {
  sql(QStringLiteral("INSERT INTO Clientes (idCliente) VALUES ('C1')"));
  sql(QStringLiteral("INSERT INTO ClientesSedes (idCliente, idSede) VALUES ('C1', 'DEF'), ('C1', 'S2')"));
  sql(QStringLiteral("INSERT INTO Personal (idPersonal) VALUES ('V1')"));
  sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('DEF', 'S9', 'DEF')"));
  sql(QStringLiteral("INSERT INTO Ventas (idCliente, idSede, idUsuario, idCompania, idSedeCompania) VALUES ('C1', "
                     "'S2', 'V1', 'DEF', 'S9')"));
  const int v = ultimo(QStringLiteral("idVenta"), QStringLiteral("Ventas"));
  for (const char* s : {"DELETE FROM Clientes WHERE idCliente = 'C1'",
                        "DELETE FROM Personal WHERE idPersonal = 'V1'",
                        "DELETE FROM CompaniasSede WHERE idCompania = 'DEF' AND idCompaniaSede = 'S9'"}) {
    const QSqlError e = falla(QLatin1String(s));
    ASSERT_TRUE(e.isValid()) << s;
    EXPECT_EQ(RestriccionesSQL::Clasificar(e, esMySQL(), QLatin1String(s)), RestriccionesSQL::Tipo::EnUso)
        << s << ": " << e.text().toStdString();
  }
  sql(QStringLiteral("UPDATE Clientes SET idCliente = 'C2' WHERE idCliente = 'C1'"));
  sql(QStringLiteral("UPDATE Personal SET idPersonal = 'V2' WHERE idPersonal = 'V1'"));
  sql(QStringLiteral("UPDATE CompaniasSede SET idCompaniaSede = 'S8' WHERE idCompania = 'DEF' AND idCompaniaSede = 'S9'"));
  EXPECT_EQ(valor(QStringLiteral("SELECT idSedeCompania FROM Ventas WHERE idVenta = %1").arg(v)).toString(), "S8");
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT idCliente, idSede, idUsuario FROM Ventas WHERE idVenta = %1").arg(v)));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), "C2");
  EXPECT_EQ(q.value(1).toString(), "S2");
  EXPECT_EQ(q.value(2).toString(), "V2");
}

TEST_P(TablasVentas, DeletingASaleTakesItsRemovalLog) {
  const int v1 = venta(), v2 = venta();
  sql(QStringLiteral("INSERT INTO RenglonesQuitadosVenta (idVenta, idItem, Cant, PrecioTotal, EsAnulacion) VALUES "
                     "(%1, 'P1', 1, 10.5, 1), (%2, 'P2', 2, 3, 0)")
          .arg(v1)
          .arg(v2));
  sql(QStringLiteral("DELETE FROM Ventas WHERE idVenta = %1").arg(v1));
  EXPECT_EQ(cuantos(QStringLiteral("RenglonesQuitadosVenta WHERE idVenta = %1").arg(v1)), 0);
  EXPECT_EQ(cuantos(QStringLiteral("RenglonesQuitadosVenta WHERE idVenta = %1").arg(v2)), 1);
}

TEST_P(TablasVentas, ALedgerLineKeepsItsPackageTitle) {
  sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idItem, ContieneInfoBulto, InfoBultoPzas, InfoBultoTitulo) "
                     "VALUES ('P1', 1, 3, 'CAJA DE 24 UNIDADES')"));
  EXPECT_EQ(valor(QStringLiteral("SELECT InfoBultoTitulo FROM MovimientoInventario_A WHERE idItem = 'P1'")).toString(),
            "CAJA DE 24 UNIDADES");
}

VELMORA_EN_CADA_MOTOR(TablasVentas);

// The transfers' table on each engine: a new database has the mark of the
// entry order, the key to the author and the review list's indexes; a
// database of the layout before them keeps every transfer on upgrade, with
// an author no longer on file brought back as a user who may not log in,
// ends as a new one, and takes the upgrade a second time. The system
// adjustments transfers wrote for the warehouse they left, before they
// recorded what was there, are completed on upgrade, and nothing else.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "PruebaEsquemaMotor.h"
#include "UltimaVersionEsquema.h"
#include "numeros/Monto.h"

namespace {

class EsquemaTraslados : public PruebaEsquemaMotor {
 protected:
  // The scripts as they were before: no mark, no key, no list indexes.
  void crearAnterior() {
    const QString c = copiarGuiones();
    cambiar("schema_14g_traslados.cm", [&](QString& t) {
      EXPECT_TRUE(quitar(t, R"(\t\[OrdenDeEntradaCreada\][^\n]*\n)"));
      EXPECT_TRUE(quitar(t, R"(\(\[idTraslado\]\),\n\tCONSTRAINT \[FK_TrasladoMercancia_Usuarios\][^\n]*\n[^\n]*\n)",
                         QStringLiteral("([idTraslado])\n")));
      EXPECT_TRUE(quitar(t, R"(-- The review list.*)"));
    });
    cambiar("defaults.cm", [&](QString& t) {
      const QString actual = QStringLiteral("(N'DBVERSION', 1, %1)").arg(UltimaVersionEsquema());
      EXPECT_TRUE(t.contains(actual));
      t.replace(actual, QStringLiteral("(N'DBVERSION', 1, 22)"));
    });
    creador_ = ejecutor(c);
    QString descripcion;
    ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  }
  // The table's own lines of the description, its stamp's trigger
  // included (the server may give its name in lower case).
  QStringList tabla() {
    QStringList r;
    for (const QString& l : estructura())
      for (const char* inicio : {"TrasladoMercancia ", "TrasladoMercancia|", "trigger TrasladoMercancia "})
        if (l.startsWith(QLatin1String(inicio), Qt::CaseInsensitive)) r << l;
    return r;
  }
  // The columns of an index of the table, "Inv,idTraslado"; empty for none.
  QString indice(const char* nombre) {
    const QString n = QString::fromLatin1(nombre);
    return filas(motor() == MotorPrueba::SQLite
                     ? QStringLiteral("SELECT name FROM pragma_index_info('%1') ORDER BY seqno").arg(n)
                     : QStringLiteral("SELECT COLUMN_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = "
                                      "DATABASE() AND TABLE_NAME = 'TrasladoMercancia' AND INDEX_NAME = '%1' ORDER BY "
                                      "SEQ_IN_INDEX")
                           .arg(n))
        .join(u',');
  }
  void indicesDeLaLista() {
    EXPECT_EQ(indice("IX_TrasladoMercancia_Fecha"), QStringLiteral("FechaCreacion"));
    EXPECT_EQ(indice("IX_TrasladoMercancia_InvFecha"), QStringLiteral("Inv,FechaCreacion,idTraslado"));
    EXPECT_EQ(indice("IX_TrasladoMercancia_InvId"), QStringLiteral("Inv,idTraslado"));
    EXPECT_EQ(indice("IX_TrasladoMercancia_Pendientes"), QStringLiteral("Diferido,OrdenDeEntradaCreada,idTraslado"));
  }
  // What the key refuses and keeps.
  void laLlaveDelAutor() {
    const int sinMarca = texto("SELECT COUNT(*) FROM TrasladoMercancia WHERE OrdenDeEntradaCreada = 0").toInt();
    sql("INSERT INTO Usuarios (idUsuario, Descripcion) VALUES ('ANA', 'Ana')");
    sql("INSERT INTO TrasladoMercancia (Inv, idUsuario) VALUES ('DEF', 'ANA')");
    sql("INSERT INTO TrasladoMercancia (Inv, idUsuario) VALUES ('DEF', NULL)");
    EXPECT_FALSE(intentar("INSERT INTO TrasladoMercancia (Inv, idUsuario) VALUES ('DEF', 'NADIE')"));
    // An author with transfers stays; a renamed one takes them along.
    EXPECT_FALSE(intentar("DELETE FROM Usuarios WHERE idUsuario = 'ANA'"));
    sql("UPDATE Usuarios SET idUsuario = 'ANA2' WHERE idUsuario = 'ANA'");
    EXPECT_EQ(texto("SELECT COUNT(*) FROM TrasladoMercancia WHERE idUsuario = 'ANA2'"), "1");
    EXPECT_EQ(texto("SELECT COUNT(*) FROM TrasladoMercancia WHERE OrdenDeEntradaCreada = 0").toInt(), sinMarca + 2);
  }
};

TEST_P(EsquemaTraslados, UnaBaseNuevaTieneLaMarcaLaLlaveYLosIndices) {
  crearNueva();
  indicesDeLaLista();
  laLlaveDelAutor();
}

TEST_P(EsquemaTraslados, LaBaseAnteriorActualizadaConservaCadaTrasladoYQuedaComoUnaNueva) {
  crearAnterior();
  if (HasFatalFailure() || HasFailure()) return;
  ASSERT_EQ(indice("IX_TrasladoMercancia_InvId"), QString());
  sql("INSERT INTO TrasladoMercancia (idTraslado, Inv, idUsuario, Observaciones, Diferido, Entregado, RWVS, "
      "FechaCreacion) VALUES "
      "(3, 'DEF', 'DEF', 'uno', 0, 1, 4, '2026-05-01 10:00:00'), "
      "(5, 'DEF', 'VIEJO', 'de alguien que ya no está', 1, 0, 0, '2026-05-02 10:00:00'), "
      "(6, 'DEF', '', 'sin autor', 0, 0, 0, NULL), "
      "(9, 'INV2', NULL, NULL, 1, 0, 2, '2026-05-03 10:00:00')");

  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas("SELECT idTraslado, Inv, idUsuario, Observaciones, Diferido, Entregado, RWVS, OrdenDeEntradaCreada "
                  "FROM TrasladoMercancia ORDER BY idTraslado"),
            (QStringList{"3|DEF|DEF|uno|0|1|4|0", "5|DEF|VIEJO|de alguien que ya no está|1|0|0|0",
                         "6|DEF|NULL|sin autor|0|0|0|0", "9|INV2|NULL|NULL|1|0|2|0"}));
  EXPECT_EQ(filas("SELECT idUsuario, PermitirAcceso FROM Usuarios WHERE idUsuario = 'VIEJO'"),
            QStringList{"VIEJO|0"});
  // A new transfer is numbered after the ones kept.
  sql("INSERT INTO TrasladoMercancia (Inv) VALUES ('DEF')");
  EXPECT_GT(texto("SELECT MAX(idTraslado) FROM TrasladoMercancia").toInt(), 9);
  sql("DELETE FROM TrasladoMercancia WHERE idTraslado > 9");
  indicesDeLaLista();

  // The layout is a new database's.
  const QStringList actualizada = tabla();
  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = tabla();
  EXPECT_GT(nueva.size(), 20);
  EXPECT_EQ(nueva.filter(QStringLiteral("trigger"), Qt::CaseInsensitive).size(), 1) << "the stamp's trigger";
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i)
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
}

// A second run (a run broken before its version was recorded runs again)
// keeps every transfer and its mark.
TEST_P(EsquemaTraslados, LaActualizacionCorreOtraVezSinPerderNada) {
  crearNueva();
  sql("INSERT INTO TrasladoMercancia (Inv, idUsuario, Diferido, OrdenDeEntradaCreada) VALUES ('DEF', 'DEF', 1, 1)");
  sql("INSERT INTO TrasladoMercancia (Inv, idUsuario, Diferido) VALUES ('DEF', NULL, 1)");
  const QStringList antes = tabla();
  sql("UPDATE Valores SET ValorLargo = 22 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas("SELECT idTraslado, idUsuario, Diferido, OrdenDeEntradaCreada FROM TrasladoMercancia ORDER BY "
                  "idTraslado"),
            (QStringList{"1|DEF|1|1", "2|NULL|1|0"}));
  EXPECT_EQ(tabla(), antes);
  laLlaveDelAutor();
}

// The ledger rows as they stood before: a transfer's system adjustment of
// its source with nothing before it and costed by what it left, and the
// goods a sale's annulment put back (a line's and a component's) recorded
// the same way, beside other system rows (a snapshot, a serial count
// correction), a user's count and a transfer's row already complete; the
// upgrade completes only the transfer's and the annulment's, from each
// row's own figures, and a second run changes nothing.
TEST_P(EsquemaTraslados, LaActualizacionCompletaLosAjustesDeSistemaDeTrasladosYAnulacionesAnteriores) {
  crearNueva();
  sql("INSERT INTO AjusteInventario (idAjuste, Inv, Sistema, AjusteRealizado) VALUES (1, 'DEF', 1, 1), "
      "(2, 'DEF', 1, 1), (3, 'DEF', 0, 1)");
  // Ajuste, tipo, motivo, anterior, nueva, diferencia, costo, total.
  sql("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Inv, idItem, idDeposito, Tipo, idAjuste, "
      "MotivoAjuste, CantAnterior, Cant, DiferenciaAjuste, CostoUnitario, CostoTotalNeto, Valido) VALUES "
      "(1, 'DEF', 'DEF', 'DEF', 6, 1, 1, 0, 77, -20, 5.8377, 449.5029, 1), "
      "(2, 'DEF', 'DEF', 'DEF', 6, 1, 1, 0, -2, -2, 4, -8, 1), "
      "(3, 'DEF', 'DEF', 'DEF', 6, 1, 1, 30, 10, -20, 2, -40, 1), "
      "(4, 'DEF', 'DEF', 'DEF', 6, 2, NULL, 0, 12, 3, 2, 24, 1), "
      "(5, 'DEF', 'DEF', 'DEF', 6, 2, NULL, 0, 12, 0, 2, 24, 1), "
      "(6, 'DEF', 'DEF', 'DEF', 6, 2, 2, 0, 9, 0, 2, 18, 1), "
      "(7, 'DEF', 'DEF', 'DEF', 5, 3, 1, 0, 4, -1, 2, -2, 1), "
      "(8, 'DEF', 'DEF', 'DEF', 6, 2, 0, 0, 10, 4, 1.5, 15, 1)");
  const auto figuras = [&] {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT CantAnterior, Cant, DiferenciaAjuste, CostoTotalNeto FROM "
                                      "MovimientoInventario_A ORDER BY idMovimientoInventario")));
    while (q.next()) {
      QStringList f;
      for (int i = 0; i < 4; ++i) f << Monto::desdeVariant(q.value(i)).value_or(Monto(-999)).toStringFijo();
      r << f.join(u'|');
    }
    return r;
  };
  const QStringList antes = figuras();
  QStringList despues = antes;
  despues[0] = QStringLiteral("97.0000|77.0000|-20.0000|-116.7540");
  despues[3] = QStringLiteral("9.0000|12.0000|3.0000|6.0000");
  despues[7] = QStringLiteral("6.0000|10.0000|4.0000|6.0000");
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    sql("UPDATE Valores SET ValorLargo = 89 WHERE idVariable = 'DBVERSION'");
    actualizar();
    if (HasFatalFailure()) return;
    EXPECT_EQ(figuras(), despues);
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(EsquemaTraslados);

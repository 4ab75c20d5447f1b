// The cells a movement line keeps beside its ledger row, on each engine:
// written, replaced and read back, a line without pattern told apart from a
// failed write (which must fail the posting), the cells going with their
// ledger row, and the keys that tie items to their pattern and movements
// to their item.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "PruebaItems.h"
#include "clsDB.h"
#include "patrones/Patrones.h"

namespace {

using Guardado = Patrones::GuardadoCeldas;

DatosPatron celdas(std::initializer_list<qint32> v, const QString& id = QStringLiteral("TALLAS")) {
  DatosPatron d;
  d.idPatron = id;
  int n = 1;
  for (qint32 x : v) d.celda(n++) = x;
  return d;
}

class CeldasMovimiento : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo, Renglones, T01, T02, T03) "
                       "VALUES ('TALLAS', 'Tallas', 3, 'S', 'M', 'L')"));
    item(QStringLiteral("A"));
    sql(QStringLiteral("UPDATE Items SET idPatron = 'TALLAS' WHERE idItem = 'A'"));
    mov_ = movimiento();
  }
  // A new ledger row of item A, numbered by the database.
  qint32 movimiento(const QString& item = QStringLiteral("A")) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Inv, Tipo, idItem, Cant) VALUES ('DEF', 2, '%1', 3)")
            .arg(item));
    return valor(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A")).toInt();
  }
  int filasCeldas(qint32 mov) {
    return cuantos(QStringLiteral("MovimientoInventario_Patrones_A WHERE idMovimientoInventario = %1").arg(mov));
  }

  qint32 mov_ = 0;
};

TEST_P(CeldasMovimiento, SeGuardanYSeLeen) {
  Patrones p(db_);
  ASSERT_EQ(p.GuardarPatronMovimiento(mov_, celdas({2, 0, 1}), celdas({2, 0, 1}), 1, false, db_), Guardado::Escrito);
  // Saving the line again replaces its row.
  ASSERT_EQ(p.GuardarPatronMovimiento(mov_, celdas({0, 4, 1}), celdas({0, 4, 1}), 1, false, db_), Guardado::Escrito);
  EXPECT_EQ(filasCeldas(mov_), 1);

  DatosPatron d = celdas({9, 9, 9, 9}, QStringLiteral("VIEJO"));
  QString texto = QStringLiteral("antes");
  ASSERT_TRUE(Patrones::CargarPatronMovimiento(mov_, d, texto, db_));
  EXPECT_EQ(d.idPatron, "TALLAS");
  EXPECT_EQ((QList<qint32>{d.celda(1), d.celda(2), d.celda(3), d.celda(4)}), (QList<qint32>{0, 4, 1, 0}));
  EXPECT_EQ(d.Cantidad, 5);
  EXPECT_EQ(texto, "Tallas  M: 4, L: 1.");

  // A line with no cells reads as an empty record.
  const qint32 otro = movimiento();
  ASSERT_TRUE(Patrones::CargarPatronMovimiento(otro, d, texto, db_));
  EXPECT_TRUE(d.idPatron.isEmpty());
  EXPECT_EQ(d.Cantidad, 0);
  EXPECT_EQ(d.C, DatosPatron::Celdas{});
  EXPECT_TRUE(texto.isEmpty());
}

TEST_P(CeldasMovimiento, UnAjusteGuardaTresFilasYSeLeeLaQueMueve) {
  Patrones p(db_);
  const DatosPatron libro = celdas({3, 1, 0});
  const DatosPatron contado = celdas({2, 2, 0});
  DatosPatron dif;
  dif.idPatron = QStringLiteral("TALLAS");
  ASSERT_TRUE(Patrones::DiferenciaCeldas(contado, libro, dif));
  // Written book first: whatever order the rows come back in, the line
  // moves the counted cells.
  ASSERT_EQ(p.GuardarPatronMovimiento(mov_, libro, libro, 2, false, db_), Guardado::Escrito);
  ASSERT_EQ(p.GuardarPatronMovimiento(mov_, dif, dif, 3, false, db_), Guardado::Escrito);
  ASSERT_EQ(p.GuardarPatronMovimiento(mov_, contado, dif, 1, true, db_), Guardado::Escrito);
  EXPECT_EQ(filasCeldas(mov_), 3);
  DatosPatron d;
  QString texto;
  ASSERT_TRUE(Patrones::CargarPatronMovimiento(mov_, d, texto, db_, true));
  EXPECT_EQ(d.C, contado.C);
  EXPECT_EQ(d.Cantidad, 4);
  EXPECT_EQ(texto, "Tallas  S: 2(-1), M: 2(+1).");
  EXPECT_EQ(valor(QStringLiteral("SELECT C01 FROM MovimientoInventario_Patrones_A WHERE TipoCantidad = 3")).toInt(),
            -1);
}

TEST_P(CeldasMovimiento, SinPatronNoEsUnFallo) {
  Patrones p(db_);
  for (int tipo : {1, 2}) ASSERT_EQ(p.GuardarPatronMovimiento(mov_, celdas({1}), celdas({1}), tipo, false, db_),
                                    Guardado::Escrito);
  // A pattern taken off the line removes its row of that kind only.
  EXPECT_EQ(p.GuardarPatronMovimiento(mov_, celdas({1}, QString()), celdas({}), 1, false, db_), Guardado::SinPatron);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_Patrones_A WHERE TipoCantidad = 1")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_Patrones_A WHERE TipoCantidad = 2")), 1);
  // A pattern without master row still keeps its cells, without text.
  EXPECT_EQ(p.GuardarPatronMovimiento(mov_, celdas({5}, QStringLiteral("NOHAY")), celdas({}), 1, false, db_),
            Guardado::Escrito);
  DatosPatron d;
  QString texto = QStringLiteral("antes");
  ASSERT_TRUE(Patrones::CargarPatronMovimiento(mov_, d, texto, db_));
  EXPECT_EQ(d.idPatron, "NOHAY");
  EXPECT_EQ(d.Cantidad, 5);
  EXPECT_TRUE(texto.isEmpty());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(CeldasMovimiento, UnFalloHaceFallarElAsiento) {
  Patrones p(db_);
  // A line the ledger does not hold: the write is refused, and the posting
  // that wrote it rolls back whole.
  ASSERT_TRUE(db_.vBeginTrans());
  const qint32 nuevo = movimiento();
  EXPECT_EQ(p.GuardarPatronMovimiento(nuevo + 100, celdas({1}), celdas({1}), 1, false, db_), Guardado::Fallo);
  db_.vRollBackTrans();
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_Patrones_A")), 0);

  // A kind outside 1 to 3 is refused too.
  mensajes_.limpiar();
  EXPECT_EQ(p.GuardarPatronMovimiento(mov_, celdas({1}), celdas({1}), 4, false, db_), Guardado::Fallo);

  // With the table gone neither the delete nor the read can run.
  sql(QStringLiteral("ALTER TABLE MovimientoInventario_Patrones_A RENAME TO CeldasAparte"));
  mensajes_.limpiar();
  EXPECT_EQ(p.GuardarPatronMovimiento(mov_, celdas({1}, QString()), celdas({}), 1, false, db_), Guardado::Fallo);
  DatosPatron d = celdas({7});
  QString texto = QStringLiteral("antes");
  EXPECT_FALSE(Patrones::CargarPatronMovimiento(mov_, d, texto, db_));
  EXPECT_TRUE(d.idPatron.isEmpty());
  EXPECT_EQ(d.celda(1), 0);
  EXPECT_TRUE(texto.isEmpty());
}

TEST_P(CeldasMovimiento, LasCeldasSeVanConSuMovimiento) {
  Patrones p(db_);
  const qint32 otro = movimiento();
  for (qint32 m : {mov_, otro})
    for (int tipo : {1, 2, 3})
      ASSERT_EQ(p.GuardarPatronMovimiento(m, celdas({1}), celdas({1}), tipo, false, db_), Guardado::Escrito);
  sql(QStringLiteral("DELETE FROM MovimientoInventario_A WHERE idMovimientoInventario = %1").arg(mov_));
  EXPECT_EQ(filasCeldas(mov_), 0);
  EXPECT_EQ(filasCeldas(otro), 3);
}

TEST_P(CeldasMovimiento, ElLibroNumeraSinReusar) {
  const qint32 segundo = movimiento();
  EXPECT_GT(segundo, mov_);
  sql(QStringLiteral("DELETE FROM MovimientoInventario_A WHERE idMovimientoInventario = %1").arg(segundo));
  EXPECT_GT(movimiento(), segundo);
}

TEST_P(CeldasMovimiento, ClavesDePatronYDeItem) {
  struct Caso {
    const char* nombre;
    const char* sentencia;
    bool aceptada;
  };
  // Each case on the fixture's rows: pattern TALLAS used by item A, which
  // has one movement.
  const QList<Caso> casos = {
      {"an item with an unknown pattern", "UPDATE Items SET idPatron = 'NOHAY' WHERE idItem = 'A'", false},
      {"an item without pattern", "UPDATE Items SET idPatron = NULL WHERE idItem = 'A'", true},
      {"deleting a pattern in use", "DELETE FROM CantidadesPatrones WHERE idPatron = 'TALLAS'", false},
      {"a movement of an unknown item",
       "INSERT INTO MovimientoInventario_A (Inv, Tipo, idItem) VALUES ('DEF', 0, 'NOHAY')", false},
      {"deleting an item with movements", "DELETE FROM Items WHERE idItem = 'A'", false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    ASSERT_TRUE(db_.vBeginTrans());
    QSqlQuery q(db());
    EXPECT_EQ(q.exec(QString::fromLatin1(k.sentencia)), k.aceptada) << q.lastError().text().toStdString();
    db_.vRollBackTrans();
  }
  // Renaming a pattern or an item is one statement: their users follow.
  sql(QStringLiteral("UPDATE CantidadesPatrones SET idPatron = 'TALLAS2' WHERE idPatron = 'TALLAS'"));
  EXPECT_EQ(valor(QStringLiteral("SELECT idPatron FROM Items WHERE idItem = 'A'")).toString(), "TALLAS2");
  sql(QStringLiteral("UPDATE Items SET idItem = 'A2' WHERE idItem = 'A'"));
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idItem = 'A2'")), 1);
  // A pattern nobody uses may go.
  sql(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo, Renglones) VALUES ('LIBRE', 'Libre', 1)"));
  sql(QStringLiteral("DELETE FROM CantidadesPatrones WHERE idPatron = 'LIBRE'"));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CeldasMovimiento);

// Change tracking: the row each save or removal leaves in CambiosDB, on both
// engines, with the keys stored exactly and blanks as NULL.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include "PruebaServiciosDB.h"
#include "cambios/TraqueoCambios.h"
#include "cambios/UsuarioActual.h"

namespace {

class PruebaTraqueo : public PruebaServiciosDB {
 protected:
  void SetUp() override {
    PruebaServiciosDB::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ejecutar(QStringLiteral(
        "CREATE TABLE CambiosDB (Usuario VARCHAR(50) NULL, Sistema BOOLEAN NOT NULL DEFAULT 0, Operacion INT NOT NULL, "
        "Tabla VARCHAR(50) NOT NULL, Clave1String VARCHAR(50) NULL, Clave2String VARCHAR(50) NULL, "
        "Clave3String VARCHAR(50) NULL, Clave1Int INT NULL, Clave2Int INT NULL, Clave3Int INT NULL)"));
    UsuarioActual::establecer(QStringLiteral("ana"));
  }
  void TearDown() override {
    UsuarioActual::establecer(QString());
    PruebaServiciosDB::TearDown();
  }

  // The only row of CambiosDB.
  QSqlRecord fila() {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM CambiosDB")));
    EXPECT_TRUE(q.next());
    QSqlRecord r = q.record();
    EXPECT_FALSE(q.next()) << "more than one row";
    return r;
  }
};

TEST_P(PruebaTraqueo, AddedItemIsOperationThreeWithOnlyItsCodeAndTheUserInUpperCase) {
  ASSERT_TRUE(TraqueoCambios::RegistrarCambioRegistro(dbv, QStringLiteral("Items"), true, QStringLiteral("A1")));
  const QSqlRecord r = fila();
  EXPECT_EQ(r.value("Usuario").toString(), QStringLiteral("ANA"));
  EXPECT_EQ(r.value("Sistema").toInt(), 0);
  EXPECT_EQ(r.value("Operacion").toInt(), 3);
  EXPECT_EQ(r.value("Tabla").toString(), QStringLiteral("Items"));
  EXPECT_EQ(r.value("Clave1String").toString(), QStringLiteral("A1"));
  for (const char* c : {"Clave2String", "Clave3String", "Clave1Int", "Clave2Int", "Clave3Int"})
    EXPECT_TRUE(r.isNull(c)) << c;
  // The Boolean goes in as the dialect's literal.
  EXPECT_TRUE(TraqueoCambios::SentenciaCambio(dbv, QStringLiteral("Items"), 3, false, QStringLiteral("A1"), {}, {}, 0,
                                              0, 0)
                  .contains(QStringLiteral("'ANA', 0, 3, 'Items', 'A1', Null, Null, NULL, NULL, NULL)")));
}

TEST_P(PruebaTraqueo, ChangedRecordIsOperationZero) {
  ASSERT_TRUE(TraqueoCambios::RegistrarCambioRegistro(dbv, QStringLiteral("Monedas"), false, QStringLiteral("USD")));
  EXPECT_EQ(fila().value("Operacion").toInt(), 0);
}

TEST_P(PruebaTraqueo, KeysAreStoredExactlyAndBlanksOrZerosBecomeNull) {
  struct Caso {
    const char* nombre;
    QString usuario, c1, c2, c3;
    qint32 n1, n2, n3;
  };
  const Caso casos[] = {
      {"apostrophe", QStringLiteral("o'neil"), QStringLiteral("D'ARCY"), QStringLiteral("A1"), QStringLiteral("UND"), 0, 0, 0},
      {"backslash", QStringLiteral("x"), QStringLiteral("C:\\tmp\\'"), QStringLiteral("\\"), QStringLiteral("%_"), 0, 0, 0},
      {"blank keys", QStringLiteral("   "), QStringLiteral("   "), QString(), QStringLiteral(" b "), 0, 0, 0},
      {"number keys", QStringLiteral("x"), QString(), QString(), QString(), 17, -4, 2147483647},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ejecutar(QStringLiteral("DELETE FROM CambiosDB"));
    UsuarioActual::establecer(c.usuario);
    ASSERT_TRUE(TraqueoCambios::RegistrarCambio(dbv, QStringLiteral("Precios"), 0, false, c.c1, c.c2, c.c3, c.n1, c.n2,
                                                c.n3));
    const QSqlRecord r = fila();
    auto texto = [&](const char* col, const QString& esperado) {
      if (esperado.trimmed().isEmpty())
        EXPECT_TRUE(r.isNull(col)) << col;
      else
        EXPECT_EQ(r.value(col).toString(), esperado) << col;
    };
    texto("Usuario", c.usuario.toUpper());
    texto("Clave1String", c.c1);
    texto("Clave2String", c.c2);
    texto("Clave3String", c.c3);
    auto numero = [&](const char* col, qint32 esperado) {
      if (esperado == 0)
        EXPECT_TRUE(r.isNull(col)) << col;
      else
        EXPECT_EQ(r.value(col).toInt(), esperado) << col;
    };
    numero("Clave1Int", c.n1);
    numero("Clave2Int", c.n2);
    numero("Clave3Int", c.n3);
  }
}

TEST_P(PruebaTraqueo, DeletedPurchaseIsRolledBackWhenItsTrackingRowFails) {
  ejecutar(QStringLiteral("CREATE TABLE Compras (idCompra INT NOT NULL PRIMARY KEY)"));
  ejecutar(QStringLiteral("INSERT INTO Compras (idCompra) VALUES (7)"));
  ejecutar(QStringLiteral("DROP TABLE CambiosDB"));

  ASSERT_TRUE(dbv.vBeginTrans());
  ASSERT_TRUE(dbv.EjecutarSQL(QStringLiteral("DELETE FROM Compras WHERE idCompra = 7")));
  const bool ok = TraqueoCambios::RegistrarCambio(dbv, QStringLiteral("Compras"), TraqueoCambios::opEliminado, false,
                                                  {}, {}, {}, 7, 0, 0);
  EXPECT_FALSE(ok);
  // Shown, but only once the transaction has ended.
  EXPECT_TRUE(mensajes->preguntas().empty());
  if (!ok) dbv.vRollBackTrans();
  EXPECT_FALSE(mensajes->preguntas().empty()) << "the failure is shown";
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Compras")), 1);
}

VELMORA_EN_CADA_MOTOR(PruebaTraqueo);

}  // namespace

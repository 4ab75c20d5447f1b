// The rate table (made here with the columns the loader reads) and a sale
// line's tax rows on a database made from the shipped scripts, on each engine: the rows come back with the amounts they
// were stored with, and they go with their ledger row.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
TasaImpuesto T(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }

class AlmacenImpuestosPrueba : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* s : {
             "CREATE TABLE Impuestos (idImpuesto VARCHAR(12) NOT NULL PRIMARY KEY, Siglas VARCHAR(12) NULL, "
             "Alicuota DECIMAL(19,8) NOT NULL DEFAULT 0, Visible INT NOT NULL DEFAULT 1, Clase VARCHAR(50) NULL, "
             "IndiceClase INT NOT NULL DEFAULT 0, Activo INT NOT NULL DEFAULT 1, "
             "DesglosarAdicional DECIMAL(19,8) NOT NULL DEFAULT 0, DenominacionDesgloseAdicional VARCHAR(50) NULL)",
             "INSERT INTO Items (idItem, Descripcion) VALUES ('A1', 'a')",
             "INSERT INTO MovimientoInventario_A (idItem, Cant) VALUES ('A1', 3)",
             "INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) "
             "VALUES ('IVA_16.0', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)",
             "INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) "
             "VALUES ('IVA_12.5', 'IVA', 0.125, 'ALICUOTA REDUCIDA', 1, 1)",
             "INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo, DesglosarAdicional, "
             "DenominacionDesgloseAdicional) VALUES ('IVA_31.0', 'IVA', 0.31234567, 'ALICUOTA GENERAL MAS ADICIONAL', "
             "2, 1, 0.1, 'IMPUESTO AL LUJO')",
         }) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(QString::fromLatin1(s))) << s << ": " << q.lastError().text().toStdString();
    }
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A")) && q.next());
    idMov_ = q.value(0).toInt();
  }
  qint64 filas(const QString& donde) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_Impuestos_A ") + donde));
    return q.next() ? q.value(0).toLongLong() : -1;
  }
  qint32 idMov_ = 0;
};

TEST_P(AlmacenImpuestosPrueba, TablaConTasasExactas) {
  clsImpuesto m;
  ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, m));
  EXPECT_EQ(m.NumeroImpuestos(), 3);
  EXPECT_EQ(m.AlicuotaPredeterminada(1), T("0.125"));
  EXPECT_EQ(m.AlicuotaPredeterminada(2), T("0.31234567"));
  const ImpuestoDocumento* lujo = m.Posicion(m.UbicarIndiceImpuestoPorID(QStringLiteral("IVA_31.0")));
  ASSERT_NE(lujo, nullptr);
  EXPECT_EQ(lujo->fila.desglosarAdicional, T("0.1"));
  EXPECT_EQ(lujo->fila.denominacionDesgloseAdicional, QStringLiteral("IMPUESTO AL LUJO"));
}

TEST_P(AlmacenImpuestosPrueba, RenglonIdaYVueltaYCascada) {
  struct Caso {
    qint32 clase;
    bool exento;
    const char* precio;
    const char* impuesto;
  };
  for (const Caso& c : {Caso{0, false, "10.0001", "4.8"}, Caso{1, false, "0.0003", "0.0001"},
                        Caso{2, false, "7", "6.5593"}, Caso{0, true, "9", "0"}}) {
    SCOPED_TRACE(c.clase);
    clsImpuesto m;
    ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, m));
    ASSERT_TRUE(m.AgregarEditarDatos_Item(false, M(c.precio), M("3"), 1, c.exento, c.clase).has_value());
    ASSERT_TRUE(db_.vBeginTrans());
    ASSERT_TRUE(AlmacenImpuestos::GuardarRenglon(db_, m, 1, idMov_));
    ASSERT_TRUE(db_.vCommitTrans());

    clsImpuesto cargado;
    ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, cargado));
    ASSERT_TRUE(AlmacenImpuestos::CargarRenglon(db_, cargado, 5, idMov_, M("3")));
    ASSERT_TRUE(AlmacenImpuestos::CargarRenglon(db_, cargado, 5, idMov_, M("3")));  // twice: not doubled
    ASSERT_TRUE(cargado.Totalizar());
    EXPECT_EQ(cargado.TotalImpuestoPorRenglon(5), M(c.impuesto));
    EXPECT_EQ(cargado.TotalImpuestoGlobal(), M(c.impuesto));
    EXPECT_EQ(cargado.TotalBaseImponibleGlobal() + cargado.TotalExentoGlobal(), M(c.precio) * M("3"));
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM MovimientoInventario_Impuestos_A")));
  }
}

TEST_P(AlmacenImpuestosPrueba, LasFilasVanConSuRenglonYUnFalloNoDejaNada) {
  clsImpuesto m;
  ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, m));
  ASSERT_TRUE(m.AgregarEditarDatos_Item(false, M("10"), M("1"), 1, false, 0).has_value());
  // A line that names no stored ledger row fails and the caller's rollback leaves nothing.
  ASSERT_TRUE(db_.vBeginTrans());
  EXPECT_FALSE(AlmacenImpuestos::GuardarRenglon(db_, m, 1, idMov_ + 1000));
  db_.vRollBackTrans();
  EXPECT_EQ(filas(QString()), 0);

  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(AlmacenImpuestos::GuardarRenglon(db_, m, 1, idMov_));
  ASSERT_TRUE(db_.vCommitTrans());
  EXPECT_EQ(filas(QString()), 1);
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM MovimientoInventario_A")));
  EXPECT_EQ(filas(QString()), 0);
}

VELMORA_EN_CADA_MOTOR(AlmacenImpuestosPrueba);

}  // namespace

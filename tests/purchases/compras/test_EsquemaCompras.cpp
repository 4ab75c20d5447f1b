// The purchases' table on each engine: one booking per fiscal document of a
// company, supplier and kind; the supplier as a key that follows a new code
// and keeps a supplier with purchases; the goods links and taxes going with
// their purchase; the import header's eight-decimal rates. A database of
// the layout before them upgraded keeps every purchase (an old document
// booked twice stays twice, the later booking without the key), and ends
// with the very tables, columns, keys, indexes and triggers of a new one.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <functional>

#include "UltimaVersionEsquema.h"
#include "EjecutorAccionesSQL.h"
#include "PruebaEsquemaMotor.h"
#include "UbicacionScripts.h"
#include "numeros/TasaImpuesto.h"

namespace {

class EsquemaCompras : public PruebaEsquemaMotor {
 protected:
  // A database as the scripts made it at version 14: purchases without
  // their exit, classification, import header, supplier key, branch index
  // and document key.
  void crearAnterior() {
    const QString c = copiarGuiones();
    cambiar("schema_14h_compras.cm", [](QString& t) {
      EXPECT_TRUE(quitar(t, R"(\t\[idSalida\].*?\[DocumentoFiscal\][^\n]*\n)"));
      EXPECT_TRUE(quitar(t, R"(,\n\tCONSTRAINT \[FK_Compras_Proveedores\][^\n]*\n[^\n]*)"));
      EXPECT_TRUE(quitar(t, R"(CREATE INDEX \[IX_Compras_CompaniaSede\][^\n]*\nGO\n)"));
      EXPECT_TRUE(quitar(t, R"(CREATE UNIQUE INDEX \[UX_Compras_DocumentoFiscal\][^\n]*\nGO\n)"));
    });
    cambiar("defaults.cm", [](QString& t) {
      EXPECT_TRUE(quitar(t, R"(N'DBVERSION', 1, \d+\))", QStringLiteral("N'DBVERSION', 1, 14)")));
    });
    if (HasFailure()) return;
    creador_ = ejecutor(c);
    QString descripcion;
    ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
    ASSERT_FALSE(db().record(QStringLiteral("Compras")).contains(QStringLiteral("idSalida")));
  }

  void proveedor(const char* codigo) {
    sql(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('%1', '%1')").arg(QLatin1String(codigo)));
  }
  // A purchase row as the posting writes it.
  bool compra(int id, const char* proveedor, int fiscal, int tipo, const char* documento,
              const char* compania = "C1") {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO Compras (idCompra, idCompania, idSedeCompania, idProveedor, Fiscal, "
                             "TipoDocumento, Documento, Total) VALUES (?, ?, 'S1', ?, ?, ?, ?, 10)"));
    q.addBindValue(id);
    q.addBindValue(QString::fromUtf8(compania));
    q.addBindValue(proveedor ? QVariant(QString::fromUtf8(proveedor)) : QVariant(QMetaType(QMetaType::QString)));
    q.addBindValue(fiscal);
    q.addBindValue(tipo);
    q.addBindValue(documento ? QVariant(QString::fromUtf8(documento)) : QVariant(QMetaType(QMetaType::QString)));
    return q.exec();
  }

  // What the keys and the stamp do, on the database at hand; the purchase
  // numbers given start at `desde`.
  void compruebaReglas(int desde) {
    proveedor("R1");
    proveedor("R2");
    const int a = desde, b = desde + 1;
    ASSERT_TRUE(compra(a, "R1", 1, 0, "FAC-1"));
    struct Caso {
      const char* proveedor;
      int fiscal;
      int tipo;
      const char* documento;
      const char* compania;
      bool entra;
      const char* porque;
    };
    const Caso casos[] = {
        {"R1", 1, 0, "FAC-1", "C1", false, "the same document again"},
        {"R1", 1, 0, "fac-1", "C1", false, "codes compare without regard to case"},
        {"R1", 0, 0, "FAC-1", "C1", true, "an expense is no fiscal document"},
        {"R1", 1, 6, "FAC-1", "C1", true, "another kind of document"},
        {"R2", 1, 0, "FAC-1", "C1", true, "another supplier"},
        {"R1", 1, 0, "FAC-1", "C2", true, "another company"},
        {"R1", 1, 0, nullptr, "C1", true, "a document without number"},
        {"R1", 1, 0, nullptr, "C1", true, "and another one"},
        {"R9", 1, 0, "FAC-9", "C1", false, "a supplier not on file"},
    };
    int id = desde + 10;
    for (const Caso& c : casos)
      EXPECT_EQ(compra(++id, c.proveedor, c.fiscal, c.tipo, c.documento, c.compania), c.entra) << c.porque;
    EXPECT_EQ(texto(QStringLiteral("SELECT DocumentoFiscal FROM Compras WHERE idCompra = %1").arg(a).toUtf8()), "FAC-1");
    // Out of the purchase book, the number is free again.
    sql(QStringLiteral("UPDATE Compras SET Fiscal = 0 WHERE idCompra = %1").arg(a));
    EXPECT_EQ(texto(QStringLiteral("SELECT DocumentoFiscal FROM Compras WHERE idCompra = %1").arg(a).toUtf8()), "NULL");
    EXPECT_TRUE(compra(b, "R1", 1, 0, "FAC-1"));
    EXPECT_FALSE(intentar(QStringLiteral("UPDATE Compras SET Fiscal = 1 WHERE idCompra = %1").arg(a)));

    // Every change moves the stamp.
    const int sello = texto(QStringLiteral("SELECT RWVS FROM Compras WHERE idCompra = %1").arg(b).toUtf8()).toInt();
    sql(QStringLiteral("UPDATE Compras SET Descripcion = 'X' WHERE idCompra = %1").arg(b));
    EXPECT_EQ(texto(QStringLiteral("SELECT RWVS FROM Compras WHERE idCompra = %1").arg(b).toUtf8()).toInt(), sello + 1);

    // The import header keeps eight decimals in its rates and factors.
    sql(QStringLiteral("UPDATE Compras SET Imp_PctArancel = 0.12345678, Ext_FactorCambioDEF = 36.12345678, "
                       "Imp_ValorAduana = 1234.5678 WHERE idCompra = %1")
            .arg(b));
    EXPECT_EQ(TasaImpuesto::desdeVariant(valor(QStringLiteral("SELECT Imp_PctArancel FROM Compras WHERE idCompra = %1")
                                                   .arg(b)
                                                   .toUtf8()))
                  .value_or(TasaImpuesto())
                  .toString(),
              QStringLiteral("0.12345678"));
    EXPECT_EQ(TasaImpuesto::desdeVariant(valor(QStringLiteral("SELECT Ext_FactorCambioDEF FROM Compras WHERE idCompra = %1")
                                                   .arg(b)
                                                   .toUtf8()))
                  .value_or(TasaImpuesto())
                  .toString(),
              QStringLiteral("36.12345678"));

    // Links and taxes go with their purchase.
    sql(QStringLiteral("INSERT INTO ComprasInventario (idCompra, idMovimiento, Tipo) VALUES (%1, 77, 0)").arg(b));
    sql(QStringLiteral("INSERT INTO Compras_Impuestos (idCompra, idImpuesto) VALUES (%1, 'IVA')").arg(b));
    sql(QStringLiteral("DELETE FROM Compras WHERE idCompra = %1").arg(b));
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM ComprasInventario WHERE idCompra = %1").arg(b).toUtf8()), "0");
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM Compras_Impuestos WHERE idCompra = %1").arg(b).toUtf8()), "0");

    // A supplier's new code follows onto its purchases; a supplier with
    // purchases stays until a merge has moved them.
    sql("UPDATE Proveedores SET idProveedor = 'R3' WHERE idProveedor = 'R2'");
    EXPECT_EQ(texto("SELECT COUNT(*) FROM Compras WHERE idProveedor = 'R3'"), "1");
    EXPECT_FALSE(intentar("DELETE FROM Proveedores WHERE idProveedor = 'R3'"));
    sql("UPDATE Compras SET idProveedor = 'R1' WHERE idProveedor = 'R3'");
    sql("DELETE FROM Proveedores WHERE idProveedor = 'R3'");
    EXPECT_EQ(texto("SELECT COUNT(*) FROM Proveedores WHERE idProveedor = 'R3'"), "0");
    // The branch's list has its index.
    if (motor() == MotorPrueba::SQLite)
      EXPECT_EQ(filas("SELECT name FROM pragma_index_info('IX_Compras_CompaniaSede') ORDER BY seqno"),
                (QStringList{"idCompania", "idSedeCompania"}));
    else
      EXPECT_EQ(filas("SELECT COLUMN_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() AND "
                      "TABLE_NAME = 'Compras' AND INDEX_NAME = 'IX_Compras_CompaniaSede' ORDER BY SEQ_IN_INDEX"),
                (QStringList{"idCompania", "idSedeCompania"}));
  }

};

TEST_P(EsquemaCompras, UnaBaseNuevaRegistraCadaDocumentoFiscalUnaVez) {
  crearNueva();
  if (HasFatalFailure()) return;
  // The built-in supplier of plain expenses is on file for the key.
  EXPECT_TRUE(compra(1, "DEF", 0, 0, nullptr));
  compruebaReglas(100);
}

TEST_P(EsquemaCompras, LaActualizacionConservaCadaCompraYDejaLaEstructuraDeUnaNueva) {
  crearAnterior();
  if (HasFatalFailure()) return;
  proveedor("P1");
  // An old database may hold a document twice, in any case, and name
  // suppliers that are not on file or blank.
  ASSERT_TRUE(compra(1, "P1", 1, 0, "F1"));
  ASSERT_TRUE(compra(2, "P1", 1, 0, "F1"));
  ASSERT_TRUE(compra(3, "P1", 1, 0, "f1"));
  ASSERT_TRUE(compra(4, "P1", 0, 0, "F1"));
  ASSERT_TRUE(compra(5, "PX", 1, 0, "F2"));
  ASSERT_TRUE(compra(6, "", 0, 0, nullptr));
  ASSERT_TRUE(compra(7, "P1", 1, 0, "F3"));
  sql("UPDATE Compras SET NumeroControl = 'NC-2', SubTotal = 8.5, Impuesto = 1.5, RWVS = 4 WHERE idCompra = 2");
  sql("INSERT INTO ComprasInventario (idCompra, idMovimiento, Tipo) VALUES (1, 11, 0)");
  sql("INSERT INTO ComprasInventario (idCompra, idMovimiento, Tipo) VALUES (2, 12, 1)");
  sql("INSERT INTO Compras_Impuestos (idCompra, idImpuesto, BaseImponible, Impuesto, Alicuota) VALUES (2, 'IVA', 8.5, 1.5, 0.16)");
  const QString columnas = QStringLiteral(
      "SELECT idCompra, idProveedor, Fiscal, Documento, NumeroControl, SubTotal, Impuesto, Total FROM Compras "
      "ORDER BY idCompra");
  auto normalizar = [](QStringList l) {
    // Amounts as numbers, whatever text each engine gives them.
    for (QString& f : l) {
      QStringList c = f.split(u'|');
      for (int i = 5; i < c.size(); ++i) c[i] = QString::number(c[i].toDouble(), 'f', 4);
      f = c.join(u'|');
    }
    return l;
  };
  QStringList antes = normalizar(filas(columnas));
  antes[5].replace(QStringLiteral("6||"), QStringLiteral("6|NULL|"));
  actualizar();
  if (HasFatalFailure()) return;

  EXPECT_EQ(normalizar(filas(columnas)), antes);
  EXPECT_EQ(filas("SELECT idCompra, RepetidoAlActualizar, DocumentoFiscal FROM Compras ORDER BY idCompra"),
            (QStringList{"1|0|F1", "2|1|NULL", "3|1|NULL", "4|0|NULL", "5|0|F2", "6|0|NULL", "7|0|F3"}));
  EXPECT_EQ(texto("SELECT RWVS FROM Compras WHERE idCompra = 2"), "4");
  EXPECT_EQ(texto("SELECT Descripcion FROM Proveedores WHERE idProveedor = 'PX'"), "PX");
  EXPECT_EQ(filas("SELECT idCompra, idMovimiento, Tipo FROM ComprasInventario ORDER BY idCompra"),
            (QStringList{"1|11|0", "2|12|1"}));
  EXPECT_EQ(texto("SELECT COUNT(*) FROM Compras_Impuestos WHERE idCompra = 2 AND idImpuesto = 'IVA'"), "1");
  // The key holds from now on, and new purchases are numbered after the old.
  EXPECT_FALSE(intentar("INSERT INTO Compras (idCompania, idProveedor, Fiscal, TipoDocumento, Documento) VALUES "
                        "('C1', 'P1', 1, 0, 'F1')"));
  sql("INSERT INTO Compras (idCompania, idProveedor, Fiscal, TipoDocumento, Documento) VALUES ('C1', 'P1', 1, 0, 'F4')");
  // (MariaDB spends a number on the refused row.)
  EXPECT_GT(texto("SELECT idCompra FROM Compras WHERE Documento = 'F4'").toInt(), 7);

  // Running the version again finds everything in place and keeps it.
  const QStringList una = estructura(false);
  const QStringList datos = filas("SELECT * FROM Compras ORDER BY idCompra");
  sql("UPDATE Valores SET ValorLargo = 14 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(estructura(false), una);
  EXPECT_EQ(filas("SELECT * FROM Compras ORDER BY idCompra"), datos);
  EXPECT_EQ(filas("SELECT idCompra, idMovimiento, Tipo FROM ComprasInventario ORDER BY idCompra"),
            (QStringList{"1|11|0", "2|12|1"}));
  compruebaReglas(100);

  const QStringList actualizada = estructura(false);
  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura(false);
  EXPECT_GT(nueva.size(), 100);
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i) {
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(EsquemaCompras);

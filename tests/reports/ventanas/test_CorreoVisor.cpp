/*
 * Runs CorreoVisor's two static calls on each database engine: one reads the mail data from a
 * report's open rows, the other writes a stored XML document to a folder. The first test feeds it
 * recordsets built from literal SELECTs and so needs no table. The second creates and fills its
 * own table, then checks the path returned and the file on disk. An empty path is the answer when
 * there is no document to give.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "engine/CorreoVisor.h"
#include "PruebaServiciosDB.h"
#include "clsRecordset.h"

namespace {

class CorreoVisorPrueba : public PruebaServiciosDB {
 protected:
  // The report's rows as the data builders give them.
  std::unique_ptr<clsRecordset> filas(const QString& sql) {
    auto rs = std::make_unique<clsRecordset>();
    EXPECT_TRUE(dbv.AbrirRsParam(*rs, sql, {})) << sql.toStdString();
    // After the run the data stand at their end.
    while (!rs->Eof()) rs->MoveNext();
    // Handed over past its last row, so LeerDatos has to go back to the first one by itself to
    // find anything.
    return rs;
  }
  // One row with the six cpoEmail_ columns, to be joined to others with UNION ALL. The id also
  // goes into subject and body: "C001" gives 'Asunto C001' and 'Cuerpo C001'. Values are pasted
  // into the SQL as text, so they must hold no quote and no % marker.
  static QString fila(int tipo, const char* id, int numero, const char* doc) {
    return QStringLiteral("SELECT %1 AS cpoEmail_Tipo, '%2' AS cpoEmail_ID, 'Cuerpo %2' AS cpoEmail_Contenido, "
                          "'Asunto %2' AS cpoEmail_Titulo, %3 AS cpoEmail_NumeroDocumento, '%4' AS "
                          "cpoEmail_TipoDocumento")
        .arg(tipo)
        .arg(QString::fromLatin1(id))
        .arg(numero)
        .arg(QString::fromLatin1(doc));
  }
};

// Rows count as one document when number and type both agree: 7/FAC twice is one, 7/FAC with 7/NDC
// is two. More than one gives the defaults: type 1, no code, number 0. Columns are read one by
// one, so a query with only type and id still gives 3 and "P9".
TEST_P(CorreoVisorPrueba, UnDocumentoDaSusDatosYVariosDocumentosNinguno) {
  struct Caso {
    const char* que;
    QString sql;
    int tipo;
    const char* codigo;
    qint64 numero;
  } casos[] = {
      {"una fila", fila(2, "C001", 7, "FAC"), 2, "C001", 7},
      {"varias filas de un documento", fila(2, "C001", 7, "FAC") + " UNION ALL " + fila(2, "C001", 7, "FAC"), 2,
       "C001", 7},
      {"dos documentos", fila(2, "C001", 7, "FAC") + " UNION ALL " + fila(2, "C002", 8, "FAC"), 1, "", 0},
      {"un número en dos tipos", fila(2, "C001", 7, "FAC") + " UNION ALL " + fila(2, "C001", 7, "NDC"), 1, "", 0},
      {"sin columnas de correo", QStringLiteral("SELECT 1 AS Codigo"), 1, "", 0},
      {"columnas a medias", QStringLiteral("SELECT 3 AS cpoEmail_Tipo, 'P9' AS cpoEmail_ID"), 3, "P9", 0},
  };
  for (const auto& c : casos) {
    auto rs = filas(c.sql);
    const CorreoVisor::Datos d = CorreoVisor::LeerDatos(rs.get());
    EXPECT_EQ(d.tipoDestinatario, c.tipo) << c.que;
    EXPECT_EQ(d.codigoDestinatario, QString::fromLatin1(c.codigo)) << c.que;
    EXPECT_EQ(d.numeroDocumento, c.numero) << c.que;
    // Only the cases with a full document have a number above 0; the half-filled one must also
    // come back without subject or body.
    if (c.numero > 0) {
      EXPECT_EQ(d.asunto, QStringLiteral("Asunto ") + QString::fromLatin1(c.codigo)) << c.que;
    } else {
      EXPECT_TRUE(d.asunto.isEmpty()) << c.que;
      EXPECT_TRUE(d.cuerpo.isEmpty()) << c.que;
    }
  }
  EXPECT_EQ(CorreoVisor::LeerDatos(nullptr).tipoDestinatario, 1);
}

// The name joins the issue date, the rif passed in and the row's identifier, less the characters
// that could form a path: 2026-03-04, "J-123/45" and "{AB-12/../x}" give
// 20260304_J-12345_AB-12x.xml.
TEST_P(CorreoVisorPrueba, ExtraeElXMLDelDocumentoConNombreLimpio) {
  const QString blob = motor() == MotorPrueba::MariaDB ? QStringLiteral("LONGBLOB") : QStringLiteral("BLOB");
  ejecutar(QStringLiteral("CREATE TABLE DocumentosExt (idFactura INTEGER, Tipo VARCHAR(20), ValorBinario %1, "
                          "IdentificadorFiscal VARCHAR(60), FechaExpedicion DATETIME)")
               .arg(blob));
  QSqlQuery q(db());
  ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO DocumentosExt VALUES (?, ?, ?, ?, ?)")));
  struct Fila {
    int id;
    const char* tipo;
    const char* xml;
    const char* uuid;
    bool fecha;
  } filas[] = {
      {7, "FAC", "<cfdi>siete</cfdi>", "{AB-12/../x}", true},
      {8, "FAC", "<cfdi>ocho</cfdi>", "{CD-34}", false},  // never issued
      {9, "O'Hara", "<cfdi>nueve</cfdi>", "EF-56", true},
  };
  for (const auto& f : filas) {
    q.bindValue(0, f.id);
    q.bindValue(1, QString::fromLatin1(f.tipo));
    q.bindValue(2, QByteArray(f.xml));
    q.bindValue(3, QString::fromLatin1(f.uuid));
    // An invalid QVariant is bound as NULL, which leaves document 8 without an issue date.
    q.bindValue(4, f.fecha ? QVariant(QDateTime(QDate(2026, 3, 4), QTime(10, 0))) : QVariant());
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  QTemporaryDir carpeta;
  const QString dir = carpeta.path() + QLatin1Char('/');
  const QString rif = QStringLiteral("J-123/45");

  const QString siete = CorreoVisor::ExtraerDocumentoXML(dbv, 7, QStringLiteral("FAC"), dir, rif);
  EXPECT_EQ(siete, dir + QStringLiteral("20260304_J-12345_AB-12x.xml"));
  QFile f(siete);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("<cfdi>siete</cfdi>"));
  // Nothing written outside the folder.
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files).size(), 1);

  // Document 8 exists but has no date, and number 7 exists but not as NDC; each gives an empty
  // path.
  EXPECT_TRUE(CorreoVisor::ExtraerDocumentoXML(dbv, 8, QStringLiteral("FAC"), dir, rif).isEmpty());
  EXPECT_TRUE(CorreoVisor::ExtraerDocumentoXML(dbv, 7, QStringLiteral("NDC"), dir, rif).isEmpty());
  // A kind with a quote is a value, not SQL.
  EXPECT_FALSE(CorreoVisor::ExtraerDocumentoXML(dbv, 9, QStringLiteral("O'Hara"), dir, rif).isEmpty());
  EXPECT_EQ(mensajes->preguntas().size(), 0u);
}

// TEST_P bodies do not run until their suite is instantiated.
VELMORA_EN_CADA_MOTOR(CorreoVisorPrueba);

}  // namespace

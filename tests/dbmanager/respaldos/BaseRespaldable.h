/*
 * Builds the same small database on either engine and condenses its contents into a comparable
 * fingerprint. A test calls crearBaseRespaldable, takes huellaDe before and after an operation and
 * compares the two maps. Statements go through ejecutarPrueba, which reports a failure to the
 * running test and lets it continue.
 */
#pragma once
// A small database of this system's shape on either engine (Valores with
// its DBVERSION, two tables joined by a foreign key, money, text that needs
// escaping, binary data and a view), with a fingerprint of every table and
// view: row count and a digest of every value, in key order.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

struct HuellaTabla {
  int filas = 0;
  QByteArray resumen;
  bool operator==(const HuellaTabla& o) const { return filas == o.filas && resumen == o.resumen; }
};
using Huella = QMap<QString, HuellaTabla>;

// Found through HuellaTabla, the map's value type, so a failed comparison prints names, row counts
// and the first 6 digest bytes as 12 hex digits.
inline void PrintTo(const Huella& h, std::ostream* os) {
  for (auto it = h.begin(); it != h.end(); ++it)
    *os << it.key().toStdString() << ":" << it.value().filas << ":" << it.value().resumen.left(6).toHex().toStdString()
        << " ";
}

// Values are bound in order to the question marks in the statement. A failure is recorded with its
// SQL but does not stop the caller.
inline bool ejecutarPrueba(const QSqlDatabase& db, const QString& sql, const QVariantList& valores = {}) {
  QSqlQuery q(db);
  q.prepare(sql);
  for (const QVariant& v : valores) q.addBindValue(v);
  if (!q.exec()) {
    ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
    return false;
  }
  return true;
}

inline void crearBaseRespaldable(const QSqlDatabase& db, int filasGrandes = 0) {
  ejecutarPrueba(db, QStringLiteral("CREATE TABLE Valores (idVariable VARCHAR(50) NOT NULL PRIMARY KEY, "
                                    "Tipo INT NOT NULL DEFAULT 0, ValorTexto TEXT NULL, ValorLargo INT NOT NULL DEFAULT 0)"));
  ejecutarPrueba(db, QStringLiteral("CREATE TABLE Clientes (Codigo VARCHAR(20) NOT NULL PRIMARY KEY, "
                                    "Nombre VARCHAR(100) NOT NULL)"));
  // Created and filled after Clientes, since its foreign key needs the parent table and rows to
  // exist first.
  ejecutarPrueba(db, QStringLiteral("CREATE TABLE Ventas (Id INT NOT NULL PRIMARY KEY, Cliente VARCHAR(20) NOT NULL, "
                                    "Total DECIMAL(19,4) NOT NULL, Foto LONGBLOB NULL, "
                                    "FOREIGN KEY (Cliente) REFERENCES Clientes (Codigo))"));
  ejecutarPrueba(db, QStringLiteral("CREATE VIEW VistaVentas AS SELECT v.Id, c.Nombre, v.Total FROM Ventas v "
                                    "JOIN Clientes c ON c.Codigo = v.Cliente"));
  ejecutarPrueba(db, QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES ('DBVERSION', 1, 120)"));
  const QStringList nombres{QStringLiteral("Ñandú Pérez"), QStringLiteral("O'Brien \\ barra"),
                            QStringLiteral("%1 no es un marcador")};
  // Gives the codes C0, C1 and C2, which the Ventas rows below refer to. The names are bound, so
  // their quote, backslash and percent sign reach the table unchanged.
  for (int i = 0; i < nombres.size(); ++i)
    ejecutarPrueba(db, QStringLiteral("INSERT INTO Clientes (Codigo, Nombre) VALUES (?, ?)"),
                   {QStringLiteral("C%1").arg(i), nombres[i]});
  QByteArray bytes;
  // Every byte value from 0 to 255, including zero, quotes and backslash, which a text dump has to
  // escape.
  for (int b = 0; b < 256; ++b) bytes.append(char(b));
  ejecutarPrueba(db, QStringLiteral("INSERT INTO Ventas (Id, Cliente, Total, Foto) VALUES (1, 'C0', '12345.6789', ?)"),
                 {bytes});
  ejecutarPrueba(db, QStringLiteral("INSERT INTO Ventas (Id, Cliente, Total, Foto) VALUES (2, 'C1', '-0.0001', NULL)"));
  // Enough pages for a restore that takes several steps.
  const QByteArray grande(64 * 1024, 'x');
  // Ids start at 100 to stay clear of rows 1 and 2. Each photo is 64 KiB plus its row number, so
  // no two are equal; 10 rows add about 640 KiB.
  for (int i = 0; i < filasGrandes; ++i)
    ejecutarPrueba(db, QStringLiteral("INSERT INTO Ventas (Id, Cliente, Total, Foto) VALUES (?, 'C2', '1', ?)"),
                   {100 + i, grande + QByteArray::number(i)});
}

inline Huella huellaDe(const QSqlDatabase& db) {
  Huella h;
  QStringList objetos = db.tables(QSql::Tables) + db.tables(QSql::Views);
  for (const QString& t : objetos) {
    // SQLite's own tables are bookkeeping and no part of the data being compared.
    if (t.startsWith(QLatin1String("sqlite_"))) continue;
    QSqlQuery q(db);
    // The first column is the key in each of these tables and the sale's Id in the view, so the
    // row order, and with it the digest, is repeatable.
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM ") + t + QStringLiteral(" ORDER BY 1"))) << t.toStdString();
    QCryptographicHash sha(QCryptographicHash::Sha256);
    HuellaTabla ht;
    while (q.next()) {
      ++ht.filas;
      for (int c = 0; c < q.record().count(); ++c) {
        const QVariant v = q.value(c);
        // NULL gets its own mark so that it differs from an empty value, and the separator keeps
        // the pair ab, c from hashing like a, bc.
        sha.addData(v.isNull() ? QByteArray("<null>") : v.toByteArray());
        sha.addData(QByteArray("|", 1));
      }
    }
    ht.resumen = sha.result();
    // Lower-case keys let fingerprints match when a server changes the case of table names.
    h.insert(t.toLower(), ht);
  }
  return h;
}

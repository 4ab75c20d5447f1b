/*
 * Seeds a database with companies MX1 and MX2, both with branch S1, and leaves certificates,
 * provider rows and documents for a test to add through the helpers. Writes go through Sql and
 * reads through Valor, both with bound values on the connection that db() gives. A failed write
 * ends only the helper it happened in, so the caller runs on unless it checks HasFatalFailure.
 * Documento chains three inserts, as the document needs the id of the sale and the CFDI record the
 * id of the document.
 */
#pragma once
// Two Mexican companies on a database made from the shipped scripts, each
// with its branch, its certificate (CSD) and its stamping providers, and
// issued documents with their CFDI records.
#include <QSqlError>
#include <QSqlQuery>

#include "CFDIDePrueba.h"
#include "CSDDePrueba.h"
#include "EsquemaDePrueba.h"
#include "cifrado/SecretosInstalacion.h"

class EmpresasCFDIDePrueba : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so without this
    // check the inserts would run on a database that may not be there.
    if (IsSkipped() || HasFatalFailure()) return;
    // The branches below name DEF in Inv, so it has to exist first; the count keeps it from being
    // added twice.
    if (Contar(QStringLiteral("SELECT COUNT(*) FROM Inventarios WHERE idInventario = 'DEF'")) == 0)
      Sql(QStringLiteral("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('DEF', 'Principal')"));
    for (const char* c : {"MX1", "MX2"}) {
      const QString id = QString::fromLatin1(c);
      Sql(QStringLiteral("INSERT INTO Companias (idCompania, Descripcion, RIF, idPais) VALUES ('%1', 'Empresa %1', "
                         "'AAA010101AAA', 'MX')")
              .arg(id));
      Sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('%1', 'S1', 'DEF')")
              .arg(id));
    }
  }

  void Sql(const QString& s, const QVariantList& v = {}) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant& x : v) q.addBindValue(x);
    ASSERT_TRUE(q.exec()) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // First column of the first row, or an invalid QVariant when no row comes back, which Contar
  // turns into 0.
  QVariant Valor(const QString& s, const QVariantList& v = {}) {
    QSqlQuery q(db());
    q.prepare(s);
    for (const QVariant& x : v) q.addBindValue(x);
    EXPECT_TRUE(q.exec()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.next() ? q.value(0) : QVariant();
  }
  qint64 Contar(const QString& s, const QVariantList& v = {}) { return Valor(s, v).toLongLong(); }

  // The branch's certificate, its key and the key's password (sealed
  // unless `claveTal` gives the stored text).
  void CSD(const QString& compania, const CSDDePrueba& csd, const QString& claveTal = {}) {
    const QString sql = QStringLiteral(
        "INSERT INTO ValoresCompaniaSede (idCompania, idSedeCompania, idVariable, Tipo, ValorTexto, ValorLargo, "
        "ValorBinario) VALUES (?, 'S1', ?, ?, ?, 0, ?)");
    // Typed nulls bind as NULL and still tell the driver whether the parameter is text or bytes.
    const QVariant sinTexto(QMetaType::fromType<QString>());
    const QVariant sinBytes(QMetaType::fromType<QByteArray>());
    Sql(sql, {compania, QStringLiteral("CFDI_CER"), 3, sinTexto, csd.cer});
    Sql(sql, {compania, QStringLiteral("CFDI_KEY"), 3, sinTexto, csd.key});
    Sql(sql, {compania, QStringLiteral("CFDI_PWKEY"), 0,
              claveTal.isEmpty() ? SecretosInstalacion::sellar(csd.clave) : claveTal, sinBytes});
  }
  void PAC(const QString& compania, qint32 idPAC, bool activo, qint32 peso, const QString& usuario,
           const QString& claveAlmacenada) {
    Sql(QStringLiteral("INSERT INTO MXPAC (idCompania, idSedeCompania, idPAC, Activo, Peso, Usuario, Clave) VALUES "
                       "(?, 'S1', ?, ?, ?, ?, ?)"),
        {compania, idPAC, activo ? 1 : 0, peso, usuario, claveAlmacenada});
  }
  // An issued document of a sale of the company with its CFDI record; its
  // idFactura.
  qint32 Documento(const QString& compania, const QByteArray& cfdi, bool anulada = false) {
    Sql(QStringLiteral("INSERT INTO Ventas (idCompania, idSedeCompania, Anulado) VALUES (?, 'S1', ?)"),
        {compania, anulada ? 1 : 0});
    // The highest id is that of the row just inserted, as long as nothing else adds sales in
    // between.
    const qint32 venta = Valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
    Sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, idCompania, idSedeCompania) VALUES (?, 0, ?, "
                       "?, 'S1')"),
        {venta, ++numero_, compania});
    const qint32 id = Valor(QStringLiteral("SELECT MAX(idFactura) FROM Documentos")).toInt();
    Sql(QStringLiteral("INSERT INTO DocumentosExt (idFactura, Tipo, ValorBinario) VALUES (?, 'CFDIV32', ?)"),
        {id, cfdi});
    return id;
  }
  // The column name is joined into the SQL because an identifier cannot be bound; pass only fixed
  // names.
  QVariant Columna(qint32 idFactura, const QString& columna) {
    return Valor(QStringLiteral("SELECT ") + columna +
                     QStringLiteral(" FROM DocumentosExt WHERE idFactura = ? AND Tipo = 'CFDIV32'"),
                 {idFactura});
  }

 private:
  // Raised before use, so the first document is number 1; both companies share the count.
  qint32 numero_ = 0;
};

#pragma once
// The banks and their cheque layouts on a fresh database of each engine
// made from the shipped scripts: the built-in bank "DEF" and "BANSUR".
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "EsquemaDePrueba.h"

class PruebaBancosCheques : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Whatever the seed calls it, the tests know it by this.
    sql(QStringLiteral("UPDATE Bancos SET Descripcion = 'BANCO PREDETERMINADO', Direccion = NULL, Telefonos = NULL "
                       "WHERE idBanco = 'DEF'"));
    sql(QStringLiteral("INSERT INTO Bancos (idBanco, Descripcion, Direccion, Telefonos) VALUES ('BANSUR', "
                       "'BANCO DEL SUR', 'AV. BOLIVAR', '0212-5550101')"));
  }

  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  int cuantos(const QString& desde) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + desde).toInt(); }
  // One stored field row of a bank.
  void fila(const QString& banco, int campo, int x, int y, int ancho, const char* fuente, double tamano) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO FormatosCheques (idBanco, idCampo, X, Y, Ancho, NombreFuente, TamanoFuente) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant& v : {QVariant(banco), QVariant(campo), QVariant(x), QVariant(y), QVariant(ancho),
                              fuente ? QVariant(QString::fromUtf8(fuente)) : QVariant(QMetaType(QMetaType::QString)),
                              QVariant(tamano)})
      q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  // The bank's stored rows as "campo:X,Y,Ancho,fuente,tamaño" in field order.
  QStringList filas(const QString& banco) {
    QStringList r;
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT idCampo, X, Y, Ancho, NombreFuente, TamanoFuente FROM FormatosCheques WHERE "
                             "idBanco = ? ORDER BY idCampo"));
    q.addBindValue(banco);
    if (!q.exec()) return {QStringLiteral("error")};
    while (q.next())
      r << QStringLiteral("%1:%2,%3,%4,%5,%6")
               .arg(q.value(0).toInt())
               .arg(q.value(1).toInt())
               .arg(q.value(2).toInt())
               .arg(q.value(3).toInt())
               .arg(q.value(4).isNull() ? QStringLiteral("NULL") : q.value(4).toString())
               .arg(static_cast<float>(q.value(5).toDouble()));
    return r;
  }
};

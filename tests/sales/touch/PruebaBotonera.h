#pragma once
// A fresh database from the shipped scripts with a panel written by hand:
// rows of one or more ambients, each with its folder, order key and item.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include "EsquemaDePrueba.h"

class PruebaBotonera : public PruebaConEsquema {
 protected:
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const QString& texto, const QVariantList& v = {}) {
    QSqlQuery q(db());
    q.prepare(texto);
    for (const auto& x : v) q.addBindValue(x);
    if (!q.exec() || !q.next()) return {};
    return q.value(0);
  }
  int cuantos(const QString& desde) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + desde).toInt(); }
  // A row with its key given; item empty = folder.
  void fila(int id, const char* amb, int padre, const QString& orden, const char* item = "", bool activo = true,
            const char* nombre = nullptr) {
    QSqlQuery q(db());
    q.prepare(
        QStringLiteral("INSERT INTO Pos03Botones (idCategoria, idAmbiente, Padre, Nombre, Descripcion, Activo, "
                       "idItem, Cant, Orden, idRama) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QString n = nombre ? QString::fromUtf8(nombre) : QStringLiteral("B%1").arg(id);
    const bool carpeta = QByteArray(item).isEmpty();
    for (const QVariant& x :
         QVariantList{id, QString::fromLatin1(amb), padre, n, n, activo,
                      carpeta ? QVariant(QMetaType(QMetaType::QString)) : QVariant(QString::fromLatin1(item)),
                      carpeta ? QVariant(QMetaType(QMetaType::Int)) : QVariant(1), orden, 1})
      q.addBindValue(x);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  // The next insert into the table whose column holds the value fails, as a
  // lost link or a full disk would make it fail half-way.
  void fallarAlInsertar(const char* tabla, const char* columna, const char* valor) {
    const QString t = QString::fromLatin1(tabla), c = QString::fromLatin1(columna), v = QString::fromUtf8(valor);
    if (motor() == MotorPrueba::SQLite)
      sql(QStringLiteral("CREATE TRIGGER falla_%1 BEFORE INSERT ON %1 WHEN NEW.%2 = '%3' BEGIN SELECT RAISE(ABORT, "
                         "'falla'); END")
              .arg(t, c, v));
    else
      sql(QStringLiteral("CREATE TRIGGER falla_%1 BEFORE INSERT ON %1 FOR EACH ROW BEGIN IF NEW.%2 = '%3' THEN "
                         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falla'; END IF; END")
              .arg(t, c, v));
  }
  static QString pos(int n) { return QStringLiteral("%1.").arg(n, 6, 10, QLatin1Char('0')); }
  QString orden(int id) {
    return valor(QStringLiteral("SELECT Orden FROM Pos03Botones WHERE idCategoria = ?"), {id}).toString();
  }
};

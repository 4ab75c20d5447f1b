#pragma once
// The commission schemes on a fresh database of each engine made from the
// shipped scripts, written through a station of their own (the program's
// daily login on MariaDB, another connection to the file on SQLite), with
// two price lists and two payment forms, and steps that can be made to fail.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "MensajesGuionados.h"
#include "clsDB.h"

class PruebaTablasComisiones : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("DELETE FROM ListaDePrecios");
    sql("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('DETAL', 'PRECIO DETAL')");
    sql("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('MAYOR', 'PRECIO MAYOR')");
    sql("DELETE FROM FormasDePago WHERE idFormaDePago IN ('EFE', 'TDC')");
    sql("INSERT INTO FormasDePago (idFormaDePago, Descripcion) VALUES ('EFE', 'EFECTIVO')");
    sql("INSERT INTO FormasDePago (idFormaDePago, Descripcion) VALUES ('TDC', 'TARJETA')");
    QSqlDatabase q;
    QString error;
    ASSERT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("tablas"), q, error))
        << error.toStdString();
    estacion_.Conexion(q);
  }
  void TearDown() override {
    estacion_.Conexion(QSqlDatabase());
    diaria_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QStringList filas(const QString& consulta) {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(consulta)) << consulta.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next()) {
      QStringList f;
      for (int i = 0; i < q.record().count(); ++i) {
        const QVariant v = q.value(i);
        // Decimals come back as "0.02000000" or "0.02" depending on the engine.
        f << (v.isNull() ? QStringLiteral("NULL") : QString::number(v.toString().toDouble(), 'g', 12));
      }
      r << f.join(u'|');
    }
    return r;
  }
  // Every stored row of the schemes, their segments and their lines.
  QStringList huella() {
    QStringList r;
    r << filas(QStringLiteral("SELECT idTablaComision, AplicaComisionPorRangoVentas, AplicaComisionPorUtilidadVentas, "
                              "AplicaComisionPorRangoCobranzas, AplicaRebajaComisionPorDiasCobranza FROM "
                              "TablaComisiones ORDER BY idTablaComision"));
    r << textos(QStringLiteral("SELECT idTablaComision, Descripcion FROM TablaComisiones ORDER BY idTablaComision"));
    r << segmentos(QString());
    r << filas(QStringLiteral("SELECT Porcentaje FROM TablaComisiones_Precios ORDER BY idTablaComision, idLista"));
    r << filas(QStringLiteral("SELECT Porcentaje FROM TablaComisiones_Pagos ORDER BY idTablaComision, idFormaDePago"));
    return r;
  }
  QStringList textos(const QString& consulta) {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(consulta));
    while (q.next()) r << q.value(0).toString() + u'|' + q.value(1).toString();
    return r;
  }
  // The stored segments as "tipo:orden:porcentaje:desde-hasta=valor".
  QStringList segmentos(const QString& tabla) {
    QStringList r;
    QSqlQuery q(db());
    const QString filtro = tabla.isEmpty() ? QString() : QStringLiteral(" WHERE idTablaComision = '%1'").arg(tabla);
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT idTablaComision, Tipo, Orden, EsPorcentaje, Desde, Hasta, Valor FROM "
                                      "TablaComisiones_Rangos") +
                       filtro + QStringLiteral(" ORDER BY idTablaComision, Tipo, Orden")));
    while (q.next())
      r << (tabla.isEmpty() ? q.value(0).toString() + u':' : QString()) +
               QStringLiteral("%1:%2:%3:%4-%5=%6")
               .arg(q.value(1).toInt())
               .arg(q.value(2).toInt())
               .arg(q.value(3).toInt())
               .arg(QString::number(q.value(4).toString().toDouble(), 'f', 4))
               .arg(QString::number(q.value(5).toString().toDouble(), 'f', 4))
               .arg(QString::number(q.value(6).toString().toDouble(), 'f', 4));
    return r;
  }

  enum class Evento { Insertar, Actualizar, Borrar };
  // The next statement of that kind on the table fails (only the rows
  // matching `cuando`, an SQL condition on NEW, when given), as a lost link
  // or a full disk would make it fail half-way.
  void fallar(const char* nombre, const char* tabla, Evento evento, const char* cuando = nullptr) {
    const QString ev = evento == Evento::Insertar ? QStringLiteral("INSERT")
                       : evento == Evento::Actualizar ? QStringLiteral("UPDATE")
                                                     : QStringLiteral("DELETE");
    const QString t = QString::fromLatin1(tabla), n = QString::fromLatin1(nombre);
    const QString c = cuando ? QString::fromLatin1(cuando) : QStringLiteral("1 = 1");
    if (motor() == MotorPrueba::SQLite)
      sql(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 WHEN %4 BEGIN SELECT RAISE(ABORT, 'falla'); END")
              .arg(n, ev, t, c));
    else
      sql(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW BEGIN IF %4 THEN SIGNAL SQLSTATE '45000' "
                         "SET MESSAGE_TEXT = 'falla'; END IF; END")
              .arg(n, ev, t, c));
  }
  void quitarFalla(const char* nombre) { sql(QStringLiteral("DROP TRIGGER %1").arg(QString::fromLatin1(nombre))); }

  EstacionDiaria diaria_;
  clsDB estacion_;
  MensajesGuionados mensajes_;
};

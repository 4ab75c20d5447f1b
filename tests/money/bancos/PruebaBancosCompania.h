#pragma once
// A fresh database of the shipped scripts on each engine, with two
// companies (C1, the session's, and OTRA) and a few helpers to read back
// what the bank set-up wrote.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "EsquemaDePrueba.h"
#include "bancos/ConfiguracionBancosCompania.h"
#include "caja/SesionCaja.h"
#include "numeros/TasaImpuesto.h"

class PruebaBancosCompania : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* c : {"C1", "OTRA"})
      sql(QStringLiteral("INSERT INTO Companias (idCompania, Descripcion, Activo) VALUES ('%1', 'COMPANIA %1', 1)")
              .arg(QLatin1String(c)));
  }

  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    if (!q.exec(s) || !q.next()) return {};
    return q.value(0);
  }
  // Every row of a query, its columns joined by "|", NULL as "~".
  QStringList filas(const QString& s) {
    QStringList r;
    QSqlQuery q(db());
    if (!q.exec(s)) {
      ADD_FAILURE() << s.toStdString() << ": " << q.lastError().text().toStdString();
      return r;
    }
    while (q.next()) {
      QStringList c;
      for (int i = 0; i < q.record().count(); ++i)
        c << (q.value(i).isNull() ? QStringLiteral("~") : q.value(i).toString());
      r << c.join(QLatin1Char('|'));
    }
    return r;
  }
  QString tasa(const QVariant& v) {
    const auto t = TasaImpuesto::desdeVariant(v);
    return t ? t->toString() : QStringLiteral("?");
  }

  // What the set-up may have written: banks, accounts and terminals.
  QString huella() {
    return filas(QStringLiteral("SELECT idBanco FROM Bancos ORDER BY idBanco")).join(u',') + QLatin1Char('/') +
           filas(QStringLiteral("SELECT idCB, idCompania FROM CuentasBancos ORDER BY idCB")).join(u',') +
           QLatin1Char('/') + filas(QStringLiteral("SELECT idPunto FROM PuntosDePago ORDER BY idPunto")).join(u',');
  }
  QStringList cuentas() {
    return filas(QStringLiteral("SELECT idCB, idCompania, idBanco FROM CuentasBancos ORDER BY idCB"));
  }
  // idPunto, device, payment form, account, hours, brand, active.
  QStringList puntos() {
    return filas(QStringLiteral("SELECT idPunto, DescripcionMaquina, idFormaDePago, idCBDestino, "
                                "HorasDisponibleCuenta, idTarjeta, Activo FROM PuntosDePago ORDER BY idPunto"));
  }
  QString comision(const QString& idPunto) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT Comision FROM PuntosDePago WHERE idPunto = ?"));
    q.addBindValue(idPunto);
    if (!q.exec() || !q.next()) return QStringLiteral("?");
    return tasa(q.value(0));
  }

  SesionCaja sesion(const QString& compania = QStringLiteral("C1")) {
    SesionCaja s;
    s.idCompania = compania;
    s.idSedeCompania = QStringLiteral("DEF");
    s.usuario = QStringLiteral("DEF");
    return s;
  }
  static TasaImpuesto T(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }
};

/*
 * Gives ledger tests a database seeded with customers, a supplier and an employee, plus helpers to
 * run SQL, read a single value and add account movements. The base fixture's setup runs first, and
 * the seed rows go in only if it succeeded. A test then writes its rows and reads results back
 * through texto or monto.
 */
#pragma once
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "caja/SesionCaja.h"
#include "numeros/Monto.h"
#include "IdentificadoresReales.h"

// A fresh database of the shipped scripts with a customer, a supplier and
// a member of staff, and the session of company "DEF", branch "DEF".
class PruebaLibro : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'CLIENTE 1'), ('C2', 'CLIENTE 2')");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P1', 'PROVEEDOR 1')");
    sql("INSERT INTO Personal (idPersonal, Descripcion, Nombre) VALUES ('E1', 'EMPLEADO 1', 'EMPLEADO 1')");
  }

  SesionCaja sesion(const QDateTime& ahora = QDateTime(QDate(2026, 5, 10), QTime(15, 30))) const {
    SesionCaja s;
    s.idEstacion = reales::Estacion();
    s.idCompania = QStringLiteral("DEF");
    s.idSedeCompania = QStringLiteral("DEF");
    s.usuario = reales::Usuario();
    // The time is captured by value, so every reading of this session's clock gives the same
    // instant.
    s.ahora = [ahora] { return ahora; };
    s.loteAbierto = [](clsDB&) { return 7; };
    return s;
  }

  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QString texto(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    // SQL NULL comes back as the word NULL, which tells it apart from an empty string.
    return q.value(0).isNull() ? QStringLiteral("NULL") : q.value(0).toString();
  }
  QString texto(const char* s) { return texto(QString::fromUtf8(s)); }
  Monto monto(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    // A value that can't be converted becomes Monto::minimo(), so it isn't mistaken for a zero
    // amount.
    return Monto::desdeVariant(q.value(0)).value_or(Monto::minimo());
  }
  Monto monto(const char* s) { return monto(QString::fromUtf8(s)); }
  static Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

  // A movement of the company and branch of the session; the key.
  qint32 movimiento(const QString& columnas, const QString& valores) {
    // Columns and values are pasted in as SQL, so text needs its own quotes: "idCuenta, Monto"
    // with "'CXCOBRAR', -100" gives VALUES ('DEF', 'DEF', 'CXCOBRAR', -100).
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCompania, idSedeCompania, ") + columnas +
        QStringLiteral(") VALUES ('DEF', 'DEF', ") + valores + u')');
    // Taking the highest key as the new row's relies on growing keys and no other insert in
    // between.
    return texto("SELECT MAX(idMovimientoCuenta) FROM MovimientoCuenta").toInt();
  }

  MensajesGuionados mensajes_;
};

#pragma once
// A fresh database of the shipped scripts with a workstation, two cash
// boxes (the first with its bank account CB-1) and a session of its own (company and branch DEF, a fixed server
// clock and an upload lot the test sets), on each engine.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "caja/CacheCaja.h"
#include "caja/SesionCaja.h"
#include "IdentificadoresReales.h"

class PruebaCaja : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB-1', 'DEF')");
    sql("INSERT INTO Cajas (idCaja, Descripcion, CuentaBancariaEfectivo, RecibeEfectivo) VALUES ('C1', 'CAJA 1', "
        "'CB-1', 1)");
    sql("INSERT INTO Cajas (idCaja, Descripcion, CuentaBancariaEfectivo, RecibeEfectivo) VALUES ('C2', 'CAJA 2', "
        "NULL, 0)");
    sql(QStringLiteral("INSERT INTO EstacionesDeTrabajo (idEstacion, Nombre, idCaja) VALUES ('%1', 'ESTACION 1', 'C1')")
            .arg(reales::Estacion(1)));
    sesion_.idEstacion = reales::Estacion();
    sesion_.idCompania = QStringLiteral("DEF");
    sesion_.idSedeCompania = QStringLiteral("DEF");
    sesion_.usuario = QStringLiteral("CAJERO");
    sesion_.ahora = [this] { return reloj_; };
    sesion_.loteAbierto = [this](clsDB&) { return lote_; };
  }

  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.value(0);
  }
  // A code as a statement's text: quoted, or NULL when empty (a movement
  // names no empty kind, form or register).
  static QString codigoONulo(const char* c) {
    return c && *c ? u'\'' + QString::fromUtf8(c) + u'\'' : QStringLiteral("NULL");
  }
  // Shift `id` as a closed row of a register, for the movements a test
  // stamps with that number; nothing when it is there already.
  void asegurarJornada(qint32 id, const char* caja = "C1") {
    if (id <= 0 || valor(QStringLiteral("SELECT COUNT(*) FROM JornadaCaja WHERE idJornada = %1").arg(id)).toInt() > 0)
      return;
    sql(QStringLiteral("INSERT INTO JornadaCaja (idJornada, idCaja, idCompania, idSedeCompania) VALUES (%1, '%2', "
                       "'DEF', 'DEF')")
            .arg(QString::number(id), QLatin1String(caja)));
  }
  qint32 cuenta(const QString& tabla) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabla).toInt(); }
  // A movement of an operation in a box (none: a sale's), of the
  // session's company and branch unless told otherwise; its key.
  qint32 movimiento(const char* caja, const char* operacion, const char* compania = "DEF", const char* sede = "DEF") {
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idCompania, idSedeCompania, Monto, Fecha) "
                       "VALUES ('%1', %2, '%3', '%4', 10, '2026-05-01 08:00:00')")
            .arg(QLatin1String(caja), codigoONulo(operacion), QLatin1String(compania), QLatin1String(sede)));
    return valor(QStringLiteral("SELECT MAX(idMovimiento) FROM MovimientoCaja")).toInt();
  }

  // The boxes C1 and C2 open for the writers of money (their lock rows),
  // without a movement.
  void abrirCajas() {
    for (const char* c : {"C1", "C2"})
      sql(QStringLiteral("INSERT INTO CajasEstado (idCompania, idSedeCompania, idCaja, Abierta, RWVS) VALUES ('DEF', "
                         "'DEF', '%1', 1, 0)")
              .arg(QLatin1String(c)));
  }

  MensajesGuionados guion_;
  CacheCaja cache_;
  SesionCaja sesion_;
  QDateTime reloj_ = QDateTime(QDate(2026, 5, 2), QTime(9, 15, 30));
  qint32 lote_ = 0;
};

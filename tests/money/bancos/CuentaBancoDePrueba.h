#pragma once
// A fresh database of the shipped scripts (the seven bank operations come
// with them) with the company DEF's accounts CB-1 (active), CB-2 (active)
// and CB-3 (inactive), an account of another company and a session with a
// fixed server clock, on each engine.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "EsquemaDePrueba.h"
#include "caja/SesionCaja.h"
#include "numeros/Monto.h"

class PruebaCuentaBanco : public PruebaConEsquema {
 protected:
  // The base SetUp has to run first, since it provides the database that sql() writes to. When it
  // skips or fails fatally there is nothing to insert into, hence the early return.
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // DEF is not inserted here but is used by the rows below; only the second company has to be
    // added, ahead of its account.
    sql("INSERT INTO Companias (idCompania) VALUES ('OTRA')");
    sql("INSERT INTO CuentasBancos (idCB, idCompania, Activo) VALUES ('CB-1', 'DEF', 1)");
    sql("INSERT INTO CuentasBancos (idCB, idCompania, Activo) VALUES ('CB-2', 'DEF', 1)");
    sql("INSERT INTO CuentasBancos (idCB, idCompania, Activo) VALUES ('CB-3', 'DEF', 0)");
    sql("INSERT INTO CuentasBancos (idCB, idCompania, Activo) VALUES ('CB-OTRA', 'OTRA', 1)");
    sesion_.idEstacion = reales::Estacion();
    sesion_.idCompania = QStringLiteral("DEF");
    sesion_.idSedeCompania = QStringLiteral("DEF");
    sesion_.usuario = QStringLiteral("ANA");
    // The lambda reads reloj_ at each call, so a test that changes reloj_ moves the session's time
    // without setting the session up again.
    sesion_.ahora = [this] { return reloj_; };
  }

  // ASSERT_TRUE leaves only this function. The caller goes on to its next statement, with the
  // fatal failure already recorded.
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  // Returns the first column of the first row. A value is returned, so EXPECT is used instead of
  // ASSERT; after a failed query or an empty result the test is marked failed and the caller gets
  // an invalid QVariant.
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.value(0);
  }

  // Builds an SQL literal: "A1" becomes 'A1' with its quotes, an empty text becomes '' and a null
  // pointer becomes the bare word NULL.
  static QString texto(const char* t) {
    return t ? QStringLiteral("'") + QString::fromUtf8(t) + QStringLiteral("'") : QStringLiteral("NULL");
  }
  // Cuts the time to whole seconds; an invalid date becomes NULL without quotes.
  static QString fecha(const QDateTime& f) {
    return f.isValid() ? QStringLiteral("'") + f.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral("'")
                       : QStringLiteral("NULL");
  }
  // One movement; the fields a case does not give take the usual values.
  struct Mov {
    // id and monto have no default, so each case gives them; the sign of monto also sets the
    // direction of the movement.
    qint32 id;
    const char* monto;
    QDateTime fecha = QDateTime(QDate(2026, 5, 1), QTime(10, 0));
    const char* cuenta = "CB-1";
    const char* operacion = nullptr;
    // Invalid: released at once (the same as Fecha).
    QDateTime liberacion;
    bool conciliado = false;
    bool ventana = false;
    bool anulado = false;
    // Zero stands for no closing and is stored as NULL.
    qint32 jornada = 0;
    const char* documento = nullptr;
    const char* info = nullptr;
    const char* beneficiario = nullptr;
    const char* comision = nullptr;
    const char* retencion = nullptr;
  };
  // Only the sign decides Entrada: "-25" gives 0 and operation RET, while "25" or "0" gives 1 and
  // DEPEFE. An explicit operacion replaces the code but leaves Entrada as the sign set it.
  void mov(const Mov& m) {
    const bool entrada = !QString::fromLatin1(m.monto).startsWith(QLatin1Char('-'));
    const char* op = m.operacion ? m.operacion : entrada ? "DEPEFE" : "RET";
    // A null text is bound as a typed null, so the column receives NULL and not an empty string.
    const auto textoONulo = [](const char* t) { return t ? QVariant(QString::fromUtf8(t)) : QVariant(QMetaType(QMetaType::QString)); };
    const auto fechaTexto = [](const QDateTime& f) {
      return QVariant(f.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    };
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(QStringLiteral(
        "INSERT INTO MovimientoBancos (idMovimiento, idCB, idOperacionBanco, Entrada, Monto, Fecha, "
        "FechaLiberacion, Documento, Beneficiario, InfoAdic, MontoComision, Retencion, Conciliado, "
        "DiferenciaConciliado, Ventana, RealizadoPor, idCompania, idSedeCompania, idJornada, Anulado) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, 'ANA', 'DEF', 'DEF', ?, ?)")))
        << q.lastError().text().toStdString();
    // Values are bound by position and must follow the order of the question marks. Amounts travel
    // as text, so they never pass through a double. A missing commission or retention is stored as
    // 0, whereas a missing document, beneficiary or info is stored as NULL.
    for (const QVariant& v :
         {QVariant(m.id), QVariant(QString::fromLatin1(m.cuenta)), QVariant(QString::fromLatin1(op)),
          QVariant(entrada ? 1 : 0), QVariant(QString::fromLatin1(m.monto)), fechaTexto(m.fecha),
          fechaTexto(m.liberacion.isValid() ? m.liberacion : m.fecha), textoONulo(m.documento), textoONulo(m.beneficiario),
          textoONulo(m.info), QVariant(QString::fromLatin1(m.comision ? m.comision : "0")),
          QVariant(QString::fromLatin1(m.retencion ? m.retencion : "0")), QVariant(m.conciliado ? 1 : 0),
          QVariant(m.ventana ? 1 : 0), m.jornada ? QVariant(m.jornada) : QVariant(QMetaType(QMetaType::Int)),
          QVariant(m.anulado ? 1 : 0)})
      q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  // saldoFinal goes into the statement without quotes, so it must be written as an SQL number such
  // as "150.25". The opening balance is 0 in every row.
  void jornada(qint32 id, const char* cuenta, const char* saldoFinal, bool valido = true) {
    sql(QStringLiteral("INSERT INTO JornadaBancos (idJornada, idCB, Fecha, RealizadoPor, SaldoInicial, SaldoFinal, "
                       "Valido) VALUES (%1, '%2', '2026-04-01 09:00:00', 'ANA', 0, %3, %4)")
            .arg(QString::number(id), QLatin1String(cuenta), QLatin1String(saldoFinal), QString::number(valido)));
  }
  // donde is the bare condition, for example idCB = 'CB-1' AND Anulado = 0. A query that fails
  // also yields 0, but valor() has then marked the test as failed.
  qint32 cuenta(const QString& donde) {
    return valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoBancos WHERE ") + donde).toInt();
  }
  // The text must be one that leerInvariante can read, because its result is dereferenced at once.
  static Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

  SesionCaja sesion_;
  // Later than the default movement date of 1 May, so a movement with default dates is already
  // released by this clock.
  QDateTime reloj_ = QDateTime(QDate(2026, 5, 10), QTime(12, 0));
};

#include <vector>

#include "bancos/INuevoMovimientoBancoCuenta.h"
#include "clsDB.h"
#include "IdentificadoresReales.h"

// The bank movement builder as a test stands it in: every request kept,
// and the movement written as the builder would (reconciled, the window's
// own), with the next number, or nothing when the test says the user
// cancelled.
class NuevoMovimientoDePrueba : public INuevoMovimientoBancoCuenta {
 public:
  explicit NuevoMovimientoDePrueba(clsDB& db) : db_(db) {}
  std::vector<SolicitudMovimientoBancoCuenta> pedidos;
  bool cancelar = false;
  bool disponible = true;
  // The amount written comes from here, not from the request; a leading minus makes the row an
  // outgoing one.
  QString monto = QStringLiteral("-25");

  bool Disponible() const override { return disponible; }
  // The request is kept before cancelar is looked at, so a cancelled one still counts in pedidos.
  // Zero means that nothing was written, whether by cancellation or by a database error.
  // disponible is not consulted here.
  qint32 Agregar(const SolicitudMovimientoBancoCuenta& s) override {
    pedidos.push_back(s);
    if (cancelar) return 0;
    QSqlQuery q(db_.Conexion());
    if (!q.exec(QStringLiteral("SELECT COALESCE(MAX(idMovimiento), 0) + 1 FROM MovimientoBancos")) || !q.next())
      return 0;
    // One above the highest number in the table: with movements 1 and 7 the new one is 8, and in
    // an empty table it is 1.
    const qint32 id = q.value(0).toInt();
    q.prepare(QStringLiteral("INSERT INTO MovimientoBancos (idMovimiento, idCB, idOperacionBanco, Entrada, Monto, "
                             "Fecha, FechaLiberacion, Conciliado, DiferenciaConciliado, Ventana, Anulado, "
                             "idCompania, idSedeCompania) VALUES (?, ?, ?, ?, ?, '2026-05-09 08:00:00', "
                             "'2026-05-09 08:00:00', ?, 0, ?, 0, 'DEF', 'DEF')"));
    for (const QVariant& v : {QVariant(id), QVariant(s.idCB), QVariant(s.CodigoOperacion),
                              QVariant(monto.startsWith(QLatin1Char('-')) ? 0 : 1), QVariant(monto),
                              QVariant(s.Conciliado ? 1 : 0), QVariant(s.Ventana ? 1 : 0)})
      q.addBindValue(v);
    return q.exec() ? id : 0;
  }

 private:
  clsDB& db_;
};

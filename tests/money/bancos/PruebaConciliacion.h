#pragma once
// The company accounts of a reconciliation test on each engine: two
// accounts of the session's company (CB-1, CB-2) and one of another
// company (CB-X), bank movements the test writes row by row, the bank
// movements' right granted unless the test takes it away, and prompts the
// test scripts or interleaves with another station's work.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "../../sales/caja/FixtureCaja.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "mensajes/ServicioMensajes.h"

// The security service as these tests need it: every right but those taken.
class SeguridadConciliacion : public ServiciosSeguridad {
 public:
  std::set<qint32> negados;
  std::vector<qint32> pedidos;
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString* autorizadoPor) override {
    if (autorizadoPor) autorizadoPor->clear();
    pedidos.push_back(permiso);
    return negados.count(permiso) == 0;
  }
};

// Prompts answered Yes (or as the test says); the first question may run
// another station's work first, as a user thinking it over while another
// station goes on.
class MensajesIntercalados : public IServicioMensajes {
 public:
  MensajesIntercalados() : previo_(&ServicioMensajes::actual()) { ServicioMensajes::establecer(this); }
  ~MensajesIntercalados() override { ServicioMensajes::establecer(previo_); }
  std::function<void()> antes;
  int respuesta = vb::Yes;
  std::vector<QString> textos;
  int MsgBox(const QString& texto, int, const QString&) override {
    textos.push_back(texto);
    if (antes) std::exchange(antes, nullptr)();
    return respuesta;
  }
  bool InputBox(const QString&, const QString&, QString&) override { return false; }

 private:
  IServicioMensajes* previo_;
};

class PruebaConciliacion : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (valor("SELECT COUNT(*) FROM Companias WHERE idCompania = 'OTRA'").toInt() == 0)
      sql("INSERT INTO Companias (idCompania) VALUES ('OTRA')");
    // CB-1 is the cash fixture's register account.
    sql("INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB-2', 'DEF')");
    sql("INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB-X', 'OTRA')");
    seguridad_ = std::make_shared<SeguridadConciliacion>();
    RegistroServicios::Instalar<ServiciosSeguridad>(seguridad_);
    sesion_.usuario = QStringLiteral("ana");
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaCaja::TearDown();
  }

  // One bank movement of the test; its key.
  struct Mov {
    qint32 id;
    const char* cuenta = "CB-1";
    const char* monto = "10";
    bool conciliado = false;
    bool anulado = false;
    qint32 jornada = 0;
    const char* operacion = "DEPEFE";
    const char* documento = nullptr;
    const char* compania = "DEF";
  };
  qint32 mov(const Mov& m) {
    const auto t = [](const char* s) {
      return s ? QStringLiteral("'") + QString::fromUtf8(s) + QStringLiteral("'") : QStringLiteral("NULL");
    };
    sql(QStringLiteral("INSERT INTO MovimientoBancos (idMovimiento, idCB, idOperacionBanco, Entrada, Monto, Fecha, "
                       "FechaLiberacion, Documento, Conciliado, Anulado, idJornada, idCompania, idSedeCompania, "
                       "RealizadoPor) VALUES (%1, '%2', '%3', %4, %5, '2026-05-01 10:00:00', '2026-05-01 10:00:00', "
                       "%6, %7, %8, %9, '%10', 'DEF', 'CAJERO')")
            .arg(QString::number(m.id), QLatin1String(m.cuenta), QLatin1String(m.operacion),
                 QString::number(QString::fromLatin1(m.monto).startsWith(QLatin1Char('-')) ? 0 : 1),
                 QLatin1String(m.monto), t(m.documento), QString::number(m.conciliado ? 1 : 0),
                 QString::number(m.anulado ? 1 : 0), m.jornada ? QString::number(m.jornada) : QStringLiteral("NULL"),
                 QLatin1String(m.compania)));
    return m.id;
  }
  // A closing written as if made before, valid or not; its number.
  qint32 jornadaPrevia(const char* cuenta, const char* inicial, const char* final, bool valido = true) {
    sql(QStringLiteral("INSERT INTO JornadaBancos (idCB, Fecha, RealizadoPor, SaldoInicial, SaldoFinal, Valido) "
                       "VALUES ('%1', '2026-04-01 08:00:00', 'LUIS', %2, %3, %4)")
            .arg(QLatin1String(cuenta), QLatin1String(inicial), QLatin1String(final), QString::number(valido ? 1 : 0)));
    return valor("SELECT MAX(idJornada) FROM JornadaBancos").toInt();
  }
  // Everything reconciliation, closings and slips could change.
  QString huella() {
    QSqlQuery q(db());
    QString h;
    EXPECT_TRUE(
        q.exec("SELECT idMovimiento, Documento, Conciliado, ConciliadoPor, FechaConciliado, idJornada, "
               "idLoteTransporte, SI, SF FROM MovimientoBancos ORDER BY idMovimiento"));
    while (q.next())
      for (int i = 0; i < 9; ++i) h += q.value(i).toString() + QLatin1Char('|');
    EXPECT_TRUE(q.exec("SELECT idJornada, idCB, SaldoInicial, SaldoFinal, Valido FROM JornadaBancos ORDER BY 1"));
    while (q.next())
      for (int i = 0; i < 5; ++i) h += q.value(i).toString() + QLatin1Char('|');
    EXPECT_TRUE(q.exec("SELECT idCB, RWVS FROM CuentasBancos ORDER BY idCB"));
    while (q.next()) h += q.value(0).toString() + QLatin1Char('=') + q.value(1).toString() + QLatin1Char('|');
    return h;
  }
  // The movements of a closing, in order, as "id id ...".
  QString estampados(qint32 jornada) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(
        QStringLiteral("SELECT idMovimiento FROM MovimientoBancos WHERE idJornada = %1 ORDER BY 1").arg(jornada)));
    QStringList ids;
    while (q.next()) ids << q.value(0).toString();
    return ids.join(QLatin1Char(' '));
  }
  qint32 version(const char* cuenta) {
    return valor(QStringLiteral("SELECT RWVS FROM CuentasBancos WHERE idCB = '%1'").arg(QLatin1String(cuenta))).toInt();
  }

  std::shared_ptr<SeguridadConciliacion> seguridad_;
};

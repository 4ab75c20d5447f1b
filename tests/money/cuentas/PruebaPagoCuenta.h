#pragma once
// A fresh database of the shipped scripts with the register's boxes open,
// a customer, a supplier and an employee, and the means to post payments
// on account: ledger rows of a party, the payment's lines made without
// interaction, its money in cash, and the rights the user holds.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "../../sales/caja/FixtureCaja.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "RegistroServicios.h"
#include "cuentas/CreditoPagoCuenta.h"
#include "cuentas/PosteoPagoCuenta.h"
#include "cuentas/clsRenglonPagoACuenta.h"
#include "pagos/clsRenglonFormaDePago.h"
#include "taxes/ICalculadoraRetencionISLR.h"
#include "taxes/clsRenglonRetencionesISLR.h"

inline Monto M(double v) { return Monto::desdeDiezmilesimas(qRound64(v * 10000)); }

// The withholding calculator answering with the withholding it is given.
class CalculadoraFija : public ICalculadoraRetencionISLR {
 public:
  std::optional<typeRetencionISLR> r;
  std::optional<typeRetencionISLR> Calcular(const PedidoRetencionISLR&) override { return r; }
};

// The rights the user holds, and each right asked with whether a
// transaction was open then. Stations posting at once in their own threads
// ask it together.
class DerechosPagoGrabados : public ServiciosSeguridad {
 public:
  explicit DerechosPagoGrabados(clsDB& db) : db_(db) { PrestarServicio<ServiciosSeguridad>(this); }
  ~DerechosPagoGrabados() override { PrestarServicio<ServiciosSeguridad>(nullptr); }
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    const std::lock_guard<std::mutex> cerrojo(mutex_);
    preguntas.push_back({permiso, db_.NivelTransaccion() > 0});
    return propios.count(permiso) > 0;
  }
  struct Pregunta {
    qint32 permiso;
    bool enTransaccion;
  };
  std::set<qint32> propios;
  std::vector<Pregunta> preguntas;

 private:
  clsDB& db_;
  std::mutex mutex_;
};

class PruebaPagoCuenta : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    abrirCajas();
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('CLI-1', 'CLIENTE UNO')");
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('CLI-2', 'CLIENTE DOS')");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('PRV-1', 'PROVEEDOR UNO')");
    sql("INSERT INTO Personal (idPersonal, Nombre) VALUES ('EMP-1', 'EMPLEADO UNO')");
    lote_ = 7;
    seguridad_ = std::make_unique<DerechosPagoGrabados>(db_);
    seguridad_->propios = {570, 571, 572, 573, 574, 575, 25031, 560, 565};
  }
  void TearDown() override {
    RegistroServicios::Retirar<ICalculadoraRetencionISLR>();
    seguridad_.reset();
    PruebaCaja::TearDown();
  }

  // Cash in C1's drawer, which the payments going out are paid from.
  void fondo(const char* monto = "1000") {
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idCompania, idSedeCompania, idFormaDePago, "
                       "idOperacionCaja, Monto, Entrada, Fecha) VALUES ('C1', 'DEF', 'DEF', 'EFECTIVO', 'APERTURA', "
                       "%1, 0, '2026-04-01 08:00:00')")
            .arg(QLatin1String(monto)));
  }
  // A ledger row of the account; its key. `monto` is signed: below 0 a
  // charge, above 0 a credit.
  qint32 movimiento(const char* cuenta, const char* columna, const char* parte, double monto,
                    const char* vence = "2026-04-01 10:00:00", const char* origen = "VENTA",
                    const char* compania = "DEF") {
    const bool cargo = monto < 0;
    const double a = cargo ? -monto : monto;
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, %1, Fecha, Vencimiento, Concepto, "
                       "idOrigenMovimientoCuenta, Monto, MontoBruto, Debe, Haber, Cancelado, Valido, idCompania, "
                       "idSedeCompania) VALUES ('%2', '%3', '%4', '%4', 'MOV %5', '%6', %7, %7, %8, %9, 0, 1, '%10', "
                       "'DEF')")
            .arg(QLatin1String(columna), QLatin1String(cuenta), QLatin1String(parte), QLatin1String(vence),
                 QString::number(monto), QLatin1String(origen), M(monto).toStringFijo(),
                 M(cargo ? a : 0).toStringFijo(), M(cargo ? 0 : a).toStringFijo())
            .arg(QLatin1String(compania)));
    return valor("SELECT MAX(idMovimientoCuenta) FROM MovimientoCuenta").toInt();
  }
  qint32 cargo(double monto, const char* vence = "2026-04-01 10:00:00") {
    return movimiento("CXCOBRAR", "idCliente", "CLI-1", -monto, vence);
  }
  qint32 anticipo(double monto, const char* vence = "2026-03-01 10:00:00") {
    return movimiento("CXCOBRAR", "idCliente", "CLI-1", monto, vence, "ADELANTO");
  }

  static clsRenglonPagoACuenta lineasDe(const char* cuenta, const char* columna, const char* parte) {
    clsRenglonPagoACuenta l;
    l.SetActor(QString::fromLatin1(columna));
    l.SetCuenta(QString::fromLatin1(cuenta));
    l.SetidActor(QString::fromLatin1(parte));
    return l;
  }
  static clsRenglonPagoACuenta lineasCliente() { return lineasDe("CXCOBRAR", "idCliente", "CLI-1"); }
  // One line on the movement: its whole balance, or at most `hasta`.
  void pagar(clsDB& db, clsRenglonPagoACuenta& l, qint32 id, std::optional<double> hasta = std::nullopt) {
    const auto r = l.FormAgregarPago(db, sesion_, nullptr, hasta.has_value(), M(hasta.value_or(0)), id, true);
    ASSERT_EQ(r, clsRenglonPagoACuenta::Agregado::Agregado) << "movement " << id;
  }

  // The money of the payment in cash.
  std::unique_ptr<clsRenglonFormaDePago> efectivo(double monto) {
    auto f = std::make_unique<clsRenglonFormaDePago>();
    f->SetSesion(sesion_);
    f->SetCacheCaja(&cache_);
    f->SetMontoAPagar(M(monto));
    ValoresLineaFormaDePago v = ValoresLineaFormaDePago::Efectivo(M(monto));
    f->Agregar(v);
    return f;
  }

  PosteoPagoCuenta::Resultado postear(clsDB& db, PosteoPagoCuenta::Pago p, qint32& id, QString& motivo,
                                      bool enTransaccion = false,
                                      std::function<bool(PosteoPagoCuenta::Paso, qint32)> alPaso = {},
                                      std::function<void()> antes = {}) {
    PosteoPagoCuenta posteo(db, sesion_);
    posteo.AlPaso = std::move(alPaso);
    posteo.AntesDeComenzar = std::move(antes);
    if (!p.fecha.isValid()) p.fecha = fechaPago_;
    if (p.cobrador.isEmpty()) p.cobrador = QStringLiteral("DEF");
    return posteo.Postear(p, enTransaccion, id, motivo);
  }

  // Everything a payment could write.
  QString huella() {
    return valor("SELECT COUNT(*) FROM PagosCuenta").toString() + QLatin1Char('|') +
           valor("SELECT COUNT(*) FROM PagosCuenta_Detalle").toString() + QLatin1Char('|') +
           valor("SELECT COUNT(*) FROM MovimientoCaja").toString() + QLatin1Char('|') +
           valor("SELECT COUNT(*) FROM PagosCuentaRetenciones").toString() + QLatin1Char('|') +
           valor("SELECT COALESCE(SUM(RWVS), 0) FROM MovimientoCuenta").toString() + QLatin1Char('|') +
           valor("SELECT COALESCE(SUM(Cancelado), 0) FROM MovimientoCuenta").toString();
  }
  Monto montoDe(const QString& consulta) { return Monto::desdeVariant(valor(consulta)).value_or(Monto::maximo()); }
  Monto columnaMovimiento(const char* columna, qint32 id) {
    return montoDe(QStringLiteral("SELECT %1 FROM MovimientoCuenta WHERE idMovimientoCuenta = %2")
                       .arg(QLatin1String(columna))
                       .arg(id));
  }
  Monto abierto(qint32 id) { return columnaMovimiento("Monto", id) + columnaMovimiento("Cancelado", id); }

  std::unique_ptr<DerechosPagoGrabados> seguridad_;
  QDateTime fechaPago_ = QDateTime(QDate(2026, 5, 2), QTime(8, 0, 0));
};

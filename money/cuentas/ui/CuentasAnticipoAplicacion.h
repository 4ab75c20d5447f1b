#pragma once
#include "anticipos/ICuentasAnticipo.h"

class QWidget;

// The accounts' side of an advance as the program runs it: on the
// application's connection and session, with the program's questions,
// over the given window (may be null).
class CuentasAnticipoAplicacion : public ICuentasAnticipo {
 public:
  explicit CuentasAnticipoAplicacion(QWidget* dueno = nullptr) : dueno_(dueno) {}

  AdelantoCuenta AdelantoCliente(const QString& cliente, const Monto& monto, const QString& concepto) override;
  AdelantoCuenta AdelantoPersonal(const QString& empleado, const Monto& monto, const QString& concepto) override;
  AdelantoCuenta AdelantoClienteVinculado(const QString& cliente, const Monto& monto, const QString& concepto,
                                          const std::function<bool(clsDB&, qint32)>& dentro) override;

 private:
  QWidget* dueno_;
};

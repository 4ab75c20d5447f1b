#pragma once
#include "anticipos/ICuentasAnticipo.h"

class IDialogosCaja;

// Until the accounts install their payment window for advances: the
// cashier is told it is not available, and nothing is written.
class CuentasAnticipoSinInstalar : public ICuentasAnticipo {
 public:
  explicit CuentasAnticipoSinInstalar(IDialogosCaja& dialogos) : dialogos_(dialogos) {}

  void AdelantoCliente(const QString& cliente, const Monto& monto, const QString& concepto) override;
  void AdelantoPersonal(const QString& empleado, const Monto& monto, const QString& concepto) override;

  static QString Texto();

 private:
  IDialogosCaja& dialogos_;
};

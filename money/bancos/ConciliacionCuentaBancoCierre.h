#pragma once
#include "bancos/CierreBancos.h"
#include "bancos/IConciliacionCuentaBanco.h"

// The movements window's reconciliation and closing, done by the bank
// closings (CierreBancos) on the window's connection and session; their
// prompts and messages carry the window's caption.
class ConciliacionCuentaBancoCierre : public IConciliacionCuentaBanco {
 public:
  ConciliacionCuentaBancoCierre(clsDB& db, SesionCaja sesion, QString titulo);

  bool Disponible() const override { return true; }
  void ConciliarMovimiento(qint32 idMovimiento, bool& estado, QString& referencia) override;
  ResultadoCierre CerrarJornada(const QString& idCB) override;
  QString ElegirJornada(const QString& idCB, bool soloUltima) override;
  bool PrepararSaldosJornadaAbierta() override;

  CierreBancos& Cierre() { return cierre_; }

 private:
  CierreBancos cierre_;
  QString titulo_;
};

#pragma once
#include "caja/IDialogosCaja.h"

// The register's questions as the running program asks them: the rights of
// security, the amount prompt of the sale's dialogs, the shared message
// boxes, the drawer and the display of the peripherals.
class DialogosCajaAplicacion : public IDialogosCaja {
 public:
  bool Permitido(qint32 permiso, bool avisar) override;
  bool PedirMonto(const QString& texto, const Monto& predeterminado, Monto& monto) override;
  bool Confirmar(const QString& texto, const QString& titulo, bool error) override;
  void Avisar(const QString& texto, const QString& titulo) override;
  void Informar(const QString& texto, const QString& titulo) override;
  void AbrirGaveta() override;
  void ActualizarVisor() override;
};

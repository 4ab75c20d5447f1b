#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// What the shift operations ask of the person at the register and of the
// devices beside it: a right, an amount, a yes or no, a message, the cash
// drawer and the customer display. They ask it before their transaction
// begins or after it has ended, never while it is open. The application's
// answers come from DialogosCajaAplicacion; tests give their own.
class IDialogosCaja {
 public:
  virtual ~IDialogosCaja() = default;

  // Whether the current user holds the right; with `avisar` a refusal is
  // told (another user may authorise where the system allows it).
  virtual bool Permitido(qint32 permiso, bool avisar) = 0;
  // The amount prompt with its text and a default; false when cancelled.
  virtual bool PedirMonto(const QString& texto, const Monto& predeterminado, Monto& monto) = 0;
  // A Yes/No question, No preselected; `error` shows the error icon instead
  // of the warning one. True for Yes.
  virtual bool Confirmar(const QString& texto, const QString& titulo, bool error) = 0;
  virtual void Avisar(const QString& texto, const QString& titulo) = 0;
  virtual void Informar(const QString& texto, const QString& titulo) = 0;
  virtual void AbrirGaveta() = 0;
  virtual void ActualizarVisor() = 0;
};

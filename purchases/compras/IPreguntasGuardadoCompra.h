#pragma once
#include <QString>
#include <QtGlobal>

// What posting a purchase asks and tells: the payment form before the
// transaction, the messages and offers after it.
class IPreguntasGuardadoCompra {
 public:
  virtual ~IPreguntasGuardadoCompra() = default;

  // "Seleccionar forma de pago": 1 payables (preselected), 2 cash; 0 when
  // none was chosen. devolucion: the document brings money back, its cash
  // comes into the register (PosteoCompra::TextosFormaPago).
  virtual qint32 ElegirFormaPago(bool devolucion) = 0;
  // Yes/No with the question icon, No preselected when asked; true on Yes.
  virtual bool PreguntarSiNo(const QString& texto, const QString& titulo, bool noPredeterminado) = 0;
  virtual void Informar(const QString& texto, const QString& titulo) = 0;
  virtual void Avisar(const QString& texto, const QString& titulo) = 0;
};

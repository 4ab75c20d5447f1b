#pragma once
#include <QString>
#include <QtGlobal>

// What entering lines asks of a serial set (IRenglonSeriales) besides its
// own members: the entries of a new line and of each component of a
// composite line, and an edit that carries the serial read. A serial set
// that does not offer it cannot take serialised lines: they are refused.
class IEntradaSerialesRenglon {
 public:
  virtual ~IEntradaSerialesRenglon() = default;

  // The entries of a new line `renglon` (or of one component of it,
  // esComponente), with the serial read for it when one was. False when
  // refused.
  virtual bool AgregarRenglon(const QString& idItem, qint32 renglon, const QString& descripcion, qint32 cantidad,
                              const QString& deposito, const QString& serial, bool esComponente) = 0;
  // The line's entries for a new quantity, with the serial read for it (a
  // merged line), or those of one component item of a composite line
  // (idItemComponente not empty).
  virtual bool EditarRenglonSerial(qint32 renglon, qint32 cantidad, const QString& deposito, const QString& serial,
                                   bool quitarNumeroMI, const QString& idItemComponente) = 0;
};

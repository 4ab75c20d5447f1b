#pragma once
#include <QString>
#include <QtGlobal>

// The printed slips of a restaurant account that the touch window asks
// for once its work is committed: the pro-forma bill (with or without
// amounts, on the fiscal printer when the workstation says so) and the
// annulment slip. The restaurant's printing installs its own; until then
// each slip says it is not available and nothing is printed.
class IComprobantesCuentaPos03 {
 public:
  virtual ~IComprobantesCuentaPos03() = default;

  static QString NoDisponible(const QString& que);

  // False with the reason when nothing was printed.
  virtual bool ImprimirProforma(qint32 idVenta, bool enImpresoraFiscal, bool sinMontos, QString& motivo);
  virtual bool ImprimirAnulacion(qint32 idVenta, QString& motivo);
};

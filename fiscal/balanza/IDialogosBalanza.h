#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

#include "medidas/DatosModoCantidad.h"
#include "numeros/Monto.h"

// What the quantity modes ask the user: the scale window, the grams when
// no scale is configured, and the two lengths of an area. The windows
// install it; every answer that is a dismissal is "no quantity", never a
// weight of 0 or the last one shown. Where no windows are installed (a
// batch run) nobody answers, which is no quantity as well.
class IDialogosBalanza {
 public:
  virtual ~IDialogosBalanza() = default;
  // The scale window on that port: the grams the user accepted (above 0),
  // nothing when the window was cancelled or closed.
  virtual std::optional<qint32> LeerBalanza(const QString&) { return std::nullopt; }
  // "Favor introduzca el peso en gramos": nothing when cancelled.
  virtual std::optional<qint32> PedirGramos() { return std::nullopt; }
  // The two lengths in millimetres: true with mode 4, its lengths and the
  // square metres when accepted; untouched otherwise.
  virtual bool PedirArea(DatosModoCantidad&, Monto&) { return false; }
};

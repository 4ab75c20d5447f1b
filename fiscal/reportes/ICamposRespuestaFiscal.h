#pragma once
#include <QString>
#include <QtGlobal>

// What the Epson / PnP driver offers beyond the common contract for the
// reports: the fields of the printer's last reply, as the printer sent
// them (the Z totals read from the fiscal memory come in these). Reached
// by dynamic_cast from the common driver.
class ICamposRespuestaFiscal {
 public:
  virtual ~ICamposRespuestaFiscal() = default;

  // The text of field numero (1 based) of the last reply; empty when the
  // reply had no such field.
  virtual QString CampoRespuesta(qint32 numero) = 0;
};

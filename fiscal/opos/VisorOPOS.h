#pragma once
#include <QString>

#include "opos/ControlOPOS.h"

// The customer display control ("OPOS.LineDisplay") on a serial line: two
// lines framed in the display's command set (CD5220 unless the logical
// name says "escpos").
class VisorOPOS : public ControlOPOS {
 public:
  explicit VisorOPOS(FabricaPuerto puertos);

  int Columnas() const { return 20; }
  int DisplayText(const QString& linea1, const QString& linea2);
  int ClearText();
};

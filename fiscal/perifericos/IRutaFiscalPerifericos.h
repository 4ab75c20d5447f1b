#pragma once
#include <QString>

// The drawer and the display that hang on the fiscal printer, as the
// devices reach them (the fiscal printing controller in the program, a
// recording stand-in in the tests). Called on the till's thread: the
// controller talks to the printer on its own worker while this thread
// keeps serving its events.
class IRutaFiscalPerifericos {
 public:
  virtual ~IRutaFiscalPerifericos() = default;
  virtual bool SoportaGaveta() = 0;
  virtual bool SoportaDisplay() = 0;
  virtual int ColumnasDisplay() = 0;
  virtual void AperturaGaveta() = 0;
  virtual bool MensajeDisplay(const QString& linea1, const QString& linea2) = 0;
};

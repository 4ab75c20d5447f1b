#pragma once
#include "reportes/IDialogosReportesFiscales.h"

// The reports' dialogs as windows: the date range with two calendars and
// the whole number in a spin box, over the active window.
class DialogosReportesFiscalesQt : public IDialogosReportesFiscales {
 public:
  bool RangoFechas(const QString& titulo, QDate& desde, QDate& hasta) override;
  bool NumeroEntero(const QString& texto, qint32& valor) override;
};

#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class clsTextoPlanoLongitudFija;

// The questions of the fiscal reports that a message box cannot ask: one
// choice among a few, a range of dates, a whole number, and the text copy
// of a report read from the printer's memory. The windows install the real
// dialogs; until then (a batch run, a service) nothing is chosen, so no
// report is sent on a guess. Always asked on the controller's thread,
// before the printer is touched.
class IDialogosReportesFiscales {
 public:
  virtual ~IDialogosReportesFiscales() = default;

  // 1 to the number of options, 0 when cancelled. predeterminada is 1 based.
  virtual qint32 Opciones(const QString& titulo, const QStringList& opciones, qint32 predeterminada);
  // False when cancelled; desde and hasta come in as the defaults.
  virtual bool RangoFechas(const QString& titulo, QDate& desde, QDate& hasta);
  // False when cancelled; valor comes in as the default.
  virtual bool NumeroEntero(const QString& texto, qint32& valor);
  // Previews or prints the text as the report's configuration says.
  virtual bool MostrarTexto(clsTextoPlanoLongitudFija& texto, const QString& titulo, qint32 numeroReporte);
};

/*
 * Gives the answers used when no window overrides them: dates and numbers are refused with a
 * notice, while options and text go to the installed prompt and to the text's own report.
 */
#include "reportes/IDialogosReportesFiscales.h"

#include "ServicioVecino.h"
#include "dialogos/DialogosInstalados.h"
#include "nucleo/Core.h"
#include "reportestemp/clsTextoPlanoLongitudFija.h"

// The prompt takes four texts, so a shorter list is padded with empty ones and its real size is
// passed beside them.
qint32 IDialogosReportesFiscales::Opciones(const QString& titulo, const QStringList& opciones, qint32 predeterminada) {
  const auto op = [&](int i) { return i < opciones.size() ? opciones.at(i) : QString(); };
  return DialogosInstalados::PromptOpciones(false, static_cast<qint32>(opciones.size()), predeterminada, titulo, op(0),
                                            op(1), op(2), op(3));
}

bool IDialogosReportesFiscales::RangoFechas(const QString&, QDate&, QDate&) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La selección de fechas"));
  return false;
}

bool IDialogosReportesFiscales::NumeroEntero(const QString&, qint32&) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La solicitud de números"));
  return false;
}

bool IDialogosReportesFiscales::MostrarTexto(clsTextoPlanoLongitudFija& texto, const QString& titulo,
                                             qint32 numeroReporte) {
  // Without an application database the answer is false and the text is not reported.
  clsDB* db = Core::BaseDatosAplicacion();
  return db && texto.Reportar(*db, titulo, QString(), numeroReporte);
}

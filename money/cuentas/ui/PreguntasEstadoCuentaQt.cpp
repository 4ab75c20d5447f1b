/*
 * Puts the statement's questions in the program's option box, filling the places of absent options
 * with empty texts.
 */
#include "cuentas/ui/PreguntasEstadoCuentaQt.h"

#include "ui/DialogoOpciones.h"

qint32 PreguntasEstadoCuentaQt::ElegirOpcion(const QString& titulo, const QStringList& opciones,
                                             qint32 predeterminada) {
  auto o = [&](int i) { return i < opciones.size() ? opciones[i] : QString(); };
  const qint32 r = DialogoOpciones::PromptOpciones(false, static_cast<qint32>(opciones.size()), predeterminada, titulo,
                                                   o(0), o(1), o(2), o(3));
  // Answers below 1 become 0, the single value for no choice.
  return r < 1 ? 0 : r;
}

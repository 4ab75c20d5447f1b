#pragma once
#include "ZelVuzazirExport.h"

#include <QString>
#include <QStringList>

// Asks the user to choose one of one to four numbered alternatives in a
// small modal window and returns the number chosen (1 to 4), or 0 when the
// user cancelled or the arguments are not usable (fewer than 1 or more than
// 4 alternatives, or no text for the first one). Touch stations get large
// buttons, the others option buttons. Unattended instances never show it
// and get 0.
class ZEL_VUZAZIR_EXPORT DialogoOpciones {
 public:
  static qint32 PromptOpciones(bool soportaTouch, const qint32& NumeroOpciones = 1,
                               const qint32& OpcionPredeterminada = 0, const QString& Titulo = QString(),
                               const QString& strOpcion1 = QString(), const QString& strOpcion2 = QString(),
                               const QString& strOpcion3 = QString(), const QString& strOpcion4 = QString());
  // The same question with its alternatives as a list, of one to eight.
  static qint32 PromptOpciones(bool soportaTouch, qint32 OpcionPredeterminada, const QString& Titulo,
                               const QStringList& opciones);

 private:
  static qint32 PromptOpcionesTouch(qint32 OpcionPredeterminada, const QString& Titulo, const QStringList& opciones);
};

#pragma once
#include "ZelVuzazirExport.h"

#include <QString>
#include <QtGlobal>

// The few dialogs that code without windows may still need: choosing one of
// up to four alternatives, and waiting for the program's other instances to
// close. The widget library installs the real dialogs when it is loaded; a
// process without it (a batch run, a service) gets the unattended answers:
// no alternative chosen, nothing waited for.
class ZEL_VUZAZIR_EXPORT DialogosInstalados {
 public:
  using FuncionOpciones = qint32 (*)(bool soportaTouch, qint32 numeroOpciones, qint32 opcionPredeterminada,
                                     const QString& titulo, const QString& opcion1, const QString& opcion2,
                                     const QString& opcion3, const QString& opcion4);
  using FuncionEsperar = bool (*)();

  static void InstalarOpciones(FuncionOpciones funcion);
  static void InstalarEsperarACerrar(FuncionEsperar funcion);

  // 0 when cancelled or when no dialog can be shown, else the alternative (1 based).
  static qint32 PromptOpciones(bool soportaTouch, qint32 numeroOpciones, qint32 opcionPredeterminada,
                               const QString& titulo, const QString& opcion1, const QString& opcion2 = {},
                               const QString& opcion3 = {}, const QString& opcion4 = {});
  // True when the other instances closed; false without a dialog.
  static bool EsperarACerrar();
};

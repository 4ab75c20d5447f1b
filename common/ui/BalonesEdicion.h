#pragma once
#include "ZelVuzazirExport.h"

#include <QString>

class QWidget;

// Validation messages pointed at an edit box: a balloon tip on the box where
// the system offers them, a message box otherwise.
class ZEL_VUZAZIR_EXPORT BalonesEdicion {
 public:
  // Balloon icons, numbered as the edit boxes' balloon tips number them.
  enum Icono : int { Informacion = 1, Advertencia = 2, Error = 3 };

  // Shows Texto in a balloon on the edit box C with the title and the icon
  // of MsgBoxValores (48 warning, 16 error, anything else information),
  // without waiting; on a control that is not an edit box nothing is shown.
  // Without balloons (balonesDisponibles false: an old system or the
  // development environment) a message box with the style MsgBoxValores is
  // shown instead, when MostrarMsgBoxSiNoEsXP. An empty Titulo becomes the
  // product name, which the caller's variable receives.
  static void XP_MessageBoxBalon(QWidget* C, const QString& Texto, QString& Titulo, int MsgBoxValores = 48,
                                 bool MostrarMsgBoxSiNoEsXP = true, bool balonesDisponibles = true);
  static void XP_MessageBoxBalon(QWidget* C, const QString& Texto, const QString& Titulo = QString(),
                                 int MsgBoxValores = 48, bool MostrarMsgBoxSiNoEsXP = true,
                                 bool balonesDisponibles = true);

  static Icono iconoDeEstilo(int MsgBoxValores);
  // Line edits, combo boxes and text editors take balloons.
  static bool esCuadroEdicion(const QWidget* C);
  // The balloon's rich text: icon and title on top, the message below.
  static QString textoBalon(const QString& titulo, const QString& texto, Icono icono);
  // How long a balloon stays when the user does nothing, in milliseconds.
  static constexpr int kDuracionMs = 10000;
};

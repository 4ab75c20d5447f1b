#pragma once
#include "ZelVuzazirExport.h"

#include <QString>

class QWidget;
class clsFileLog;

// Appends lines to an on-screen log box (QPlainTextEdit, QTextEdit or
// QLineEdit) and, when given, to a text log file. A box of another kind is
// left alone.
class ZEL_VUZAZIR_EXPORT CajaLog {
 public:
  // prefijoFecha is what goes before the text when AgregarFecha is set (the
  // caller's date prefix for log lines). With LanzarDoEvents pending events
  // are processed before returning, unless this is already running inside
  // such a call.
  static void AgregarLog(QWidget* TextBox, const QString& Texto, bool NuevaLinea = true,
                         clsFileLog* FileLog = nullptr, bool AgregarFecha = false, bool LanzarDoEvents = true,
                         const QString& prefijoFecha = QString());
};

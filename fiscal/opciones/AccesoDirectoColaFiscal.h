#pragma once
#include <QString>

// The desktop launcher "COLA IMPRESION FISCAL" that starts this program as
// the fiscal print queue server: a freedesktop entry whose Exec runs the
// program file itself with the one argument "--colafiscal" (an argument
// list, quoted, never through a shell).
class AccesoDirectoColaFiscal {
 public:
  static inline const QString kNombre = QStringLiteral("COLA IMPRESION FISCAL");
  static inline const QString kArgumento = QStringLiteral("--colafiscal");

  // The running program file by default.
  static QString Programa();
  static QString Contenido(const QString& programa);
  // In the user's desktop folder; false when it could not be written.
  static bool Crear(const QString& programa = Programa());
  static QString Ruta();
};

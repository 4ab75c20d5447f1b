#pragma once
#include "ZelVuzazirExport.h"

class QCoreApplication;
class QTranslator;

// Qt's own texts (the standard buttons "Aceptar", "Cancelar", "Sí", "No", the
// file dialogs, the context menus) in Spanish, from the translations that
// come with Qt, so that they read as the rest of the program.
class ZEL_VUZAZIR_EXPORT TraduccionQt {
 public:
  // Installs Qt's Spanish translation on the application, which owns it.
  // Null (and Qt stays in English) when the translation is not installed.
  static QTranslator* Instalar(QCoreApplication& app);
};

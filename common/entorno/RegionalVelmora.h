#pragma once
#include "ZelVuzazirExport.h"

#include <QLocale>

// The regional settings the program formats and reads numbers and dates with.
// Spanish (Venezuela) unless VELMORA_LOCALE names another (for example
// "en_US"), or a caller sets one; process-wide.
class ZEL_VUZAZIR_EXPORT RegionalVelmora {
 public:
  static QLocale locale();
  static void establecer(const QLocale& locale);
  // Back to the default (VELMORA_LOCALE or es_VE).
  static void restablecer();

  static QChar separadorDecimal();
  // Empty when the locale groups without a separator.
  static QString separadorMiles();
};

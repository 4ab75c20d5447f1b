#pragma once
#include <QString>

// Where the public registry of reported phones is asked: the setting
// "Direccion" of section "Verificacion IMEI" ("https://host[:port]"),
// over TLS unless the setting itself says "http://". A bare host name is
// asked over TLS.
struct DireccionRegistroIMEI {
  static inline const QString kSeccion = QStringLiteral("Verificacion IMEI");
  static inline const QString kValor = QStringLiteral("Direccion");
  static inline const QString kPredeterminada = QStringLiteral("https://www.imeicolombia.com.co");

  QString servidor;
  int puerto = 443;
  bool ssl = true;

  static DireccionRegistroIMEI Desde(const QString& direccion);
  // The workstation's setting.
  static DireccionRegistroIMEI Leer();
  bool Valida() const { return !servidor.isEmpty(); }
};

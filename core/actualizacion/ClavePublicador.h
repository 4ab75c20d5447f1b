#pragma once
#include <QByteArray>
#include <QString>

class clsZelVuzazir;

// The publisher key against which every program and help package is
// checked. The program ships with it; an installation may name another in
// the registry value "ClavePublicaActualizaciones" (base64, machine hive,
// under the program's key), for instance while a key is being replaced.
class ClavePublicador {
 public:
  static const QString kValorRegistro;  // "ClavePublicaActualizaciones"

  // The key the program ships with, as base64 text. The only place it is
  // written down.
  static QString PredeterminadaBase64();

  // The key to check against: the setting when there is one, else the
  // shipped key. A setting that is not a key gives an empty result, so
  // nothing verifies until it is mended: a broken setting never falls back
  // silently to another key.
  static QByteArray Actual(const clsZelVuzazir& zel);

  // 32 bytes from base64 text; empty when the text is not such a key.
  static QByteArray Decodificar(const QString& base64);
};

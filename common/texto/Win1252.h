#pragma once
#include "ZelVuzazirExport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Single-byte Windows-1252 text, as the cipher, the digests, files for other
// parties and device protocols expect. Qt's Latin-1 differs at 0x80-0x9F, so
// the table is ours. The five bytes 1252 leaves undefined map to the C1 code
// points of the same value, as Windows does, so every byte round-trips.
class ZEL_VUZAZIR_EXPORT Win1252 {
 public:
  // Characters 1252 cannot hold become '?'.
  static QByteArray aBytes(QStringView texto);
  static QString aTexto(QByteArrayView bytes);

  // Text downloaded from other systems: UTF-8, each byte that does not
  // start a valid UTF-8 sequence (a shop or a page that still writes
  // Windows-1252) taken as its 1252 character.
  static QString utf8ConRespaldo(QByteArrayView bytes);

  // One character; false in *ok (when given) when 1252 cannot hold it.
  static char aByte(QChar c, bool* ok = nullptr);
  static QChar aCaracter(unsigned char b);
};

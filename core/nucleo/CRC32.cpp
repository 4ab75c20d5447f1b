#include "nucleo/CRC32.h"

#include "errores/ErrorVB.h"
#include "texto/Win1252.h"

#include <QString>

CRC32::CRC32() {
  for (quint32 n = 0; n < 256; ++n) {
    quint32 c = n;
    for (int i = 0; i < 8; ++i) c = (c & 1U) ? (c >> 1) ^ 0xEDB88320U : (c >> 1);
    tabla_[n] = c;
  }
}

qint32 CRC32::GetByteArrayCrc32(QByteArrayView bytes) const {
  quint32 crc = 0xFFFFFFFFU;
  for (char b : bytes) crc = (crc >> 8) ^ tabla_[(crc ^ static_cast<quint8>(b)) & 0xFFU];
  return static_cast<qint32>(crc ^ 0xFFFFFFFFU);
}

qint32 CRC32::GetStringCrc32(QStringView texto) const {
  QByteArray bytes;
  bytes.reserve(texto.size());
  for (QChar c : texto) {
    bool ok = false;
    const char b = Win1252::aByte(c, &ok);
    if (!ok)
      throw ErrorVB(ErrorVB::kDesbordamiento, QStringLiteral("CRC32"),
                    QStringLiteral("Desbordamiento: carácter fuera de la página de códigos"));
    bytes.append(b);
  }
  return GetByteArrayCrc32(bytes);
}

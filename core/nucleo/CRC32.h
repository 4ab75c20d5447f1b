#pragma once
#include <QByteArrayView>
#include <QStringView>
#include <QtGlobal>

#include <array>

// The standard CRC-32 (ISO-HDLC, as zip and zlib compute it). Batch barcodes
// are derived from it, so the value must match what other installations and
// the printed labels already carry: text is hashed as its Windows-1252 bytes.
// Results are the 32 bits as a signed number, so values with the top bit set
// are negative.
class CRC32 {
 public:
  CRC32();

  // One Windows-1252 byte per character; empty text gives 0. A character
  // 1252 cannot hold throws ErrorVB (overflow) rather than hash a guess.
  qint32 GetStringCrc32(QStringView texto) const;
  qint32 GetByteArrayCrc32(QByteArrayView bytes) const;

 private:
  std::array<quint32, 256> tabla_{};
};

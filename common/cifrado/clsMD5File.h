#pragma once
#include "ZelVuzazirExport.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// The MD5 digest the system stores and compares: program update files
// against the digest published with them, imported items against the key kept
// on them. Its closing differs from RFC 1321 for some lengths (see MD5Final),
// and those digests are already out there, so this class must keep giving
// exactly the same values; it is not a general-purpose MD5.
class ZEL_VUZAZIR_EXPORT clsMD5File {
 public:
  clsMD5File();

  // State words as signed decimal text.
  QString RegisterA() const;
  QString RegisterB() const;
  QString RegisterC() const;
  QString RegisterD() const;

  // 32 capital hexadecimal digits. Missing or unreadable files raise
  // ErrorVB (53, 75).
  QString DigestFileToHexStr(const QString& FileName);
  // The text is taken as its Windows-1252 bytes.
  QString DigestStrToHexStr(const QString& SourceString);
  QString GetValues() const;

  void MD5Init();
  // Adds the first InputLen bytes of InputBuffer (all of them when it holds
  // fewer).
  void MD5Update(qint64 InputLen, const QByteArray& InputBuffer);
  void MD5Final();

 private:
  void agregar(const unsigned char* datos, qint64 n);
  void transformar(const unsigned char* bloque);

  std::array<std::uint32_t, 4> estado_{};
  qint64 contador_ = 0;
  std::array<unsigned char, 64> bloque_{};
};

#pragma once
// Library-internal: not exported.
#include <QByteArrayView>
#include <QString>

// MD5 digests as the system stores and compares them: 32 capital hex digits,
// and the final-block rules of the digests already kept in databases and
// published with update files (for some lengths those differ from RFC 1321,
// and a file whose length is a positive multiple of 64 leaves its last block
// out). Both raise ErrorNumerado: 6 when the length does not fit the 32-bit
// bit count, 53/75 when the file cannot be opened.
namespace digesto_md5 {
QString deBytes(QByteArrayView bytes);
QString deArchivo(const QString& ruta, const QString& fuente);
}  // namespace digesto_md5

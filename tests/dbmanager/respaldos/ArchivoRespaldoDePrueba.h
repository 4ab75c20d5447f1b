#pragma once
// A backup archive written by hand from its two parts, the manifest and
// the dump, as the backup writes them: for tests that give a restore an
// archive it did not make (a dump cut short, another company's).
#include <QByteArray>
#include <QString>

#include <cstring>

#include "ArchivoZip.h"

inline int EscribirArchivoRespaldo(const QString& ruta, const QByteArray& manifiesto, const QByteArray& volcado) {
  const auto lector = [](const QByteArray& datos) -> ArchivoZip::Lector {
    return [datos, pos = qint64(0)](char* b, qint64 maximo) mutable -> qint64 {
      const qint64 n = qMin(maximo, qint64(datos.size()) - pos);
      std::memcpy(b, datos.constData() + pos, size_t(n));
      pos += n;
      return n;
    };
  };
  ArchivoZip zip;
  return zip.Comprimir(ruta, {{QStringLiteral("Respaldo.ini"), QString(), lector(manifiesto)},
                              {QStringLiteral("RespaldoDB.sql"), QString(), lector(volcado)}});
}

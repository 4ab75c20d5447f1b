#pragma once
#include <QByteArray>

typedef struct _FpPrint FpPrint;

// The stored form of a fingerprint template: libfprint's own serialization
// of a print. The bytes come back from the database, so reading them
// refuses anything that is not such a print instead of trusting it.
class PlantillaHuella {
 public:
  // Templates above this size are refused unread.
  static constexpr qsizetype kTamanoMaximo = 4 * 1024 * 1024;

  // The print the bytes hold (the caller unrefs it), or null when they are
  // empty, too large or no serialized print.
  static FpPrint* Leer(const QByteArray& bytes);
  // The bytes are a template that reads.
  static bool Valida(const QByteArray& bytes);
  // The print's bytes into bytes; false (bytes emptied) when libfprint could
  // not serialize it.
  static bool Serializar(FpPrint* huella, QByteArray& bytes);
};

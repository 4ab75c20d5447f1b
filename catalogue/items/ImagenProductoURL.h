#pragma once
#include <QString>
#include <QtGlobal>

// Which picture addresses of an online product result the item card hands
// to the image store: only http and https addresses of a named host, and
// only pictures up to a size cap, so that a result can neither make the
// program read a local file or another scheme nor fill the store with a
// huge download.
class ImagenProductoURL {
 public:
  enum class Veredicto { Admitida, Vacia, Invalida, EsquemaNoPermitido, SinServidor };
  // 5 MB: far above any product picture.
  static constexpr qint64 kMaximoBytesPredeterminado = 5 * 1024 * 1024;

  static Veredicto Revisar(const QString& url);
  static bool Admitida(const QString& url) { return Revisar(url) == Veredicto::Admitida; }
  // A size announced or received so far; unknown (-1) passes until the
  // bytes themselves say otherwise.
  static bool TamanoAdmitido(qint64 bytes, qint64 maximo = kMaximoBytesPredeterminado);
};

#pragma once
#include "actualizacion/IDescargador.h"

// Downloads over HTTP(S) with Qt Network. Certificates are always
// verified: a bad one ends the download, it is never accepted silently.
// Redirects are followed only when they keep the same or a safer scheme.
// The file is written to the temporary folder and appears there only
// complete.
class DescargadorHTTP : public IDescargador {
 public:
  static constexpr int kEsperaMs = 120000;  // without any data for this long, the download fails

  // silencioso: failures are not shown (unattended runs log them only).
  explicit DescargadorHTTP(bool silencioso = false, int esperaMs = kEsperaMs);

  bool Descargar(const QUrl& url, const QString& titulo, QString& rutaArchivoDescargado) override;

  // The reason of the last failure, in the users' words.
  const QString& UltimoError() const { return error_; }

 private:
  bool fallar(const QString& titulo, const QString& motivo);

  bool silencioso_;
  int esperaMs_;
  QString error_;
};

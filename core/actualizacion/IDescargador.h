#pragma once
#include <QString>
#include <QUrl>

// One GET of a file of the maker's download site into a local file. The
// downloader reports its own failures to the user (through the prompt
// service); its callers add no message of their own.
class IDescargador {
 public:
  virtual ~IDescargador();

  // True with the path of the downloaded file, which the caller then owns.
  // titulo names the download in progress and error messages.
  virtual bool Descargar(const QUrl& url, const QString& titulo, QString& rutaArchivoDescargado) = 0;
};

#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

// Diagnostic copies of the exchange's requests and answers: in the folder
// "XMLVWEB" of the program's data folder, only for the owner (0700, files
// 0600), off unless asked. Names "C yyyymmdd hhnnss.xml" for requests and
// "R ..." for answers; a copy never overwrites another (a second one within
// the same second takes " (2)", " (3)"...). Secrets are masked by the
// caller. Writing a copy never fails the exchange.
class CopiasXMLVWEB {
 public:
  // The data folder's "XMLVWEB".
  static QString CarpetaPredeterminada();

  bool Activas() const { return activas_; }
  void EstablecerActivas(bool v) { activas_ = v; }
  QString Carpeta() const { return carpeta_; }
  void EstablecerCarpeta(const QString& c) { carpeta_ = c; }

  // Writes the copy; its path, empty when it was not written.
  QString Guardar(const QString& prefijo, const QByteArray& contenido,
                  const QDateTime& momento = QDateTime::currentDateTime()) const;

 private:
  bool activas_ = false;
  QString carpeta_ = CarpetaPredeterminada();
};

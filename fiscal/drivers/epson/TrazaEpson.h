#pragma once
#include <QString>
#include <QStringList>

// The Epson driver's trace: every line reaches the file as it is written,
// so a program that dies mid-document leaves the exchange up to that point
// on disk. A file grown past the restart size is started afresh when the
// trace opens. Frames of this family carry no key or password; nothing
// secret is written.
class TrazaEpson {
 public:
  static constexpr qint64 kTamanoReinicio = 409600;

  // An empty path keeps the lines in memory only.
  explicit TrazaEpson(QString ruta);

  // The user's documents folder, the product name and "_EPSONTRACE.txt".
  static QString RutaPredeterminada();

  // One line: CRLF, date and time, " -- " and the text.
  void Agregar(const QString& texto);

  const QString& ruta() const { return ruta_; }
  // The texts written by this object, without date and time.
  const QStringList& textos() const { return textos_; }

 private:
  void Escribir(const QByteArray& bytes);

  QString ruta_;
  bool abierta_ = false;
  QStringList textos_;
};

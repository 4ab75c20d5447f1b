#pragma once
#include <QString>
#include <QStringList>

// A fiscal printer driver's trace: every line reaches the file as it is
// written, in UTF-8, so a program that dies mid-document leaves the
// exchange up to that point on disk. A file grown past the restart size is
// started afresh when the trace opens; one an earlier version left in
// Latin-1 is kept, in UTF-8. Secrets handed to Ocultar never reach a line (a
// cashier's key travels in a frame; the trace shows stars instead).
class TrazaImpresoraFiscal {
 public:
  static constexpr qint64 kTamanoReinicio = 409600;

  // An empty path keeps the lines in memory only.
  explicit TrazaImpresoraFiscal(QString ruta);

  // The user's documents folder, the product name and `sufijo`
  // ("_EPSONTRACE.txt", "_BMCTRACE.txt", ...).
  static QString RutaEnDocumentos(const QString& sufijo);

  void Ocultar(const QString& secreto);
  // One line: CRLF, date and time, " -- " and the text.
  void Agregar(const QString& texto);

  const QString& ruta() const { return ruta_; }
  // The texts written by this object, without date and time.
  const QStringList& textos() const { return textos_; }

 private:
  void Escribir(const QByteArray& bytes);

  QString ruta_;
  bool abierta_ = false;
  QStringList secretos_;
  QStringList textos_;
  // The last second's date and time as the lines show it: a document of
  // many lines formats it once a second, not once a line.
  qint64 segundo_ = -1;
  QString fechaHora_;
};

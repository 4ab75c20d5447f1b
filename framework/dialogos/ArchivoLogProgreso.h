#pragma once
#include <QDateTime>
#include <QString>

// The copy of a progress window's log saved as a text file in the common
// data folder's "Logs" folder, named after the moment and the task's title:
// "20250203140509_Conteo 15.txt" for "Conteo 1.5" at 14:05:09 on 3 February
// 2025. The file is single-byte text with carriage-return and line-feed
// pairs, as other programs read it.
class ArchivoLogProgreso {
 public:
  // Four-digit year, then month, day, hour, minute and second, two digits each.
  static QString MarcaTiempo(const QDateTime& momento);
  // The title without ".", made a valid file name (spaces kept).
  static QString ParteNombre(const QString& titulo);
  // The common data folder's "Logs" folder, ending in "/"; not created here.
  static QString Carpeta();
  static QString Ruta(const QString& titulo, const QDateTime& momento);
  // The database server's date and time, the machine's when it cannot be told.
  static QDateTime MomentoServidor();

  // Writes the log, creating the "Logs" folder when it is missing; true
  // when the file was written (its path in *ruta when given).
  static bool Guardar(const QString& log, const QString& titulo, const QDateTime& momento, QString* ruta = nullptr);
};

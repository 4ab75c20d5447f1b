#pragma once
#include <QDate>
#include <QString>

#include "numeros/Monto.h"

class clsDB;
class clsImpExp;

// The daily sales file for the firm Ferrow: one record with the store code,
// the day's sales total without taxes, the end of the sales day and the
// report date, written in Windows-1252 into the configured folder and, when
// asked, mailed through the utility's SMTP account.
//
// The sales are those of the current company and branch only. The file is
// written whole into a temporary file beside it and moved over the old one
// only when complete, so a failed run leaves the previous file as it was.
// Nothing here shows a box: every failure comes back as the error text.
class ExportacionFerrow {
 public:
  // The utility's settings, the database, the current company and branch.
  ExportacionFerrow(clsImpExp& impexp, clsDB& db, const QString& compania, const QString& sede);

  // The day's total of completed, not annulled sales validated from its
  // midnight to just before the next one; with ConImpuestos the grand total,
  // without it the grand total less the taxes. Added up in fixed point.
  // False, with the reason in `error`, when the sales cannot be read (the
  // total is then not to be used).
  bool TotalVentasDia(const QDate& dia, Monto& total, bool ConImpuestos, QString& error);

  // Writes the file (and mails it when option 7 is set). Interactive runs
  // take the report date of options 1 to 3; unattended runs the day before
  // the database server's date. New lines are appended to `error`.
  void Exp_Micros_01(bool Interactivo, QString& error, bool& exito);

  // Mails the file to the address through the account of options 16 to 21.
  // An empty path or address fails.
  bool EnviarArchivoEmail(const QString& ruta, const QString& para, const QString& nombre, QString& error);

  // --- The file's pieces.
  // The total as a whole number, halves away from zero, no grouping.
  static QString FormatoTotal(const Monto& total);
  static QString Registro(const QString& tienda, const Monto& total, int horas, int minutos, const QDate& fecha,
                          bool comillas);
  // The forced name as typed, else yyMMdd.txt of the date.
  static QString NombreArchivo(const QDate& fecha, const QString& forzado);
  // Writes the bytes to the path through a temporary file moved into place.
  static bool EscribirArchivo(const QString& ruta, const QByteArray& bytes, QString& detalle);

 private:
  bool FechaServidor(QDate& hoy, QString& error);

  clsImpExp& impexp_;
  clsDB& db_;
  QString compania_;
  QString sede_;
};

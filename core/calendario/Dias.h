#pragma once
#include <QDate>

class clsDB;

// The calendar table ecDias: one row a day from 1 January 2007, filled once
// per database and marked done by the database variable "DIASLLENADO".
// Start-up calls LlenarTablaDias and then VerificarTablaDias, and ends the
// program when the latter says no.
class Dias {
 public:
  Dias() = delete;

  static constexpr int kUltimoDesplazamiento = 10950;
  static constexpr int kFilas = kUltimoDesplazamiento + 1;
  static QDate PrimerDia() { return QDate(2007, 1, 1); }
  static QDate UltimoDia() { return PrimerDia().addDays(kUltimoDesplazamiento); }

  // Fills the table unless the variable says it is complete; the whole fill
  // is one transaction, so a failure never leaves part of a calendar.
  static void LlenarTablaDias(clsDB& db);
  // True when the last LlenarTablaDias left the calendar complete; otherwise
  // tells the user that the program cannot go on.
  static bool VerificarTablaDias();
};

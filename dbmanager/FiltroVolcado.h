#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QByteArray>

// What a restore writes to the mariadb client passes through here first.
//
// A dump names the login that made each trigger, view and routine
// (DEFINER=`who`@`where`); only an administrator may create objects on
// behalf of another login, so a restore by the program's own logins would
// stop at the first one. The clauses are taken out, and the objects
// belong to the login that restores; views turn to SQL SECURITY INVOKER,
// so whoever reads one needs the rights on its tables, whoever made it.
// Only the versioned-comment lines of the dump's DDL are touched; rows
// (one INSERT a line, their texts escaped) pass as they come.
//
// It also tells whether the text reached the line mariadb-dump writes
// last: a dump cut short loads without any error up to where it was cut.
class ZEL_DBCNXMANAGER_EXPORT FiltroVolcado {
 public:
  // The text to write for the next piece of the dump (a line cut between
  // two pieces is kept until its end arrives).
  QByteArray Filtrar(const char* datos, qint64 n);
  // What is left after the last piece.
  QByteArray Terminar();
  // After Terminar: the dump ended with its closing line.
  bool Completo() const { return completo_; }

  static QByteArray FiltrarLinea(const QByteArray& linea);

 private:
  void finDeLinea();
  void anotar(const char* datos, qsizetype n);

  // The start of the current line, up to where it can be told whether it
  // is DDL; the whole line when it is.
  QByteArray linea_;
  bool pasando_ = false;  // the current line is not DDL: it passes as it comes
  bool completo_ = false;
  // The start of the current line and of the last line that was not blank.
  QByteArray inicio_;
  QByteArray ultimaLinea_;
};

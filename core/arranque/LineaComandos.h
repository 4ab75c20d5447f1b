#pragma once
#include <QString>
#include <QStringList>

#include "arranque/AccionLineaComandos.h"
#include "arranque/ModoLote.h"

// The program's command line: one item, either a switch or the path of a
// transport package or command file. Reading it touches nothing but the
// file system's "does this file exist", so the start-up can tell a batch
// run from an interactive one before anything else (no window, no
// database) exists.
class LineaComandos {
 public:
  LineaComandos() = default;

  // Classifies a command line as the program receives it.
  static LineaComandos analizar(const QString& lineaCruda);

  // The command line from the program's arguments (without the program
  // itself): the shell has already split it, so the items are joined again
  // with one blank; a path with blanks given unquoted reads as one path.
  static QString unir(const QStringList& argumentos);
  static QString desdeArgv(int argc, const char* const* argv);

  // True when the command line, as received, begins with "/reportar"
  // (compared exactly); the connection manager opens the database without
  // questions then.
  static bool EsModoReportar(const QString& lineaCruda);

  // The command line of this process, once the start-up has read it.
  static void fijarActual(const QString& lineaCruda);
  static const LineaComandos& actual();
  static bool EsModoReportar() { return EsModoReportar(actual().lineaCruda()); }

  AccionLineaComandos accion() const { return accion_; }
  ModoLote modoLote() const { return modo_; }
  // The command line, trimmed and without double quotes; emptied when it
  // named a file of no kind the program takes.
  const QString& texto() const { return texto_; }
  const QString& lineaCruda() const { return cruda_; }
  // The company code behind "/reportarventas" or "/reportarventas2";
  // empty means every company.
  const QString& parametroLote() const { return parametro_; }
  // The package or command file, or the update script of "/actualizardb",
  // as an absolute path without links; empty when there is none.
  const QString& archivo() const { return archivo_; }

  bool modoColaFiscal() const { return accion_ == AccionLineaComandos::ColaFiscal; }
  bool modoShell() const { return accion_ == AccionLineaComandos::Shell; }
  // The program runs one job and ends instead of starting for a person.
  bool esLote() const;
  // False when the start-up ends right after the command line: the
  // database update and the maintenance runs. A command file also ends it,
  // unless the backup it asks for fails.
  bool continuaArranque() const;
  // The switch as it is written ("/tomarinventario", ".velcmd" for a
  // command file); empty for an interactive start.
  QString interruptor() const;

 private:
  AccionLineaComandos accion_ = AccionLineaComandos::Interactivo;
  ModoLote modo_ = ModoLote::Ninguno;
  QString cruda_;
  QString texto_;
  QString parametro_;
  QString archivo_;
};

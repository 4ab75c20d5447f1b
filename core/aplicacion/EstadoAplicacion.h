#pragma once
#include <QString>

#include "arranque/ModoLote.h"

// The process-wide state of the main program that the start-up sets and
// many parts read: the command line and its batch mode, dedicated mode, the
// fiscal print queue, the seller of the session user and the main window's
// Control-key latch. One user-interface thread reads and writes it.
class EstadoAplicacion {
 public:
  EstadoAplicacion() = delete;

  // The command line, trimmed and without double quotes (LineaComandos).
  static QString lineaComandos();
  static void establecerLineaComandos(const QString& v);
  static ModoLote modoLote();
  static void establecerModoLote(ModoLote v);
  // The company code behind "/reportarventas"; empty means every company.
  static QString parametroLote();
  static void establecerParametroLote(const QString& v);
  static bool modoColaFiscal();
  static void establecerModoColaFiscal(bool v);
  static bool modoShell();
  static void establecerModoShell(bool v);
  // Dedicated mode that powers the computer off when the program ends.
  static bool apagarAlSalir();
  static void establecerApagarAlSalir(bool v);
  // The database update script of this run, empty when none.
  static QString archivoActualizacionDB();
  static QString& archivoActualizacionDBMutable();
  // The program never runs inside a development environment: always false.
  static bool enEntornoDesarrollo() { return false; }

  // Back to a fresh process (the start-up does this for its own fields).
  static void reiniciar();
};

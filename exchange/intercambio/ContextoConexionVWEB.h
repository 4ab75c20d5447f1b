#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

class clsDB;

// What an exchange client takes from the program that runs it: the
// session's company, branch and inventory (the point it works for unless
// told otherwise), what every request's header carries about this database
// and this program, the company code given on the command line of a batch
// transmission, and whether the program runs in development mode. The
// program fills it from its session; a test fills it by hand.
struct ContextoConexionVWEB {
  QString compania;
  QString sede;
  QString inventario;
  // The company selected in the session (it enters each request's check
  // value).
  QString companiaActual;
  // The database's identifier (table InstanciaDB).
  QString instanciaDB;
  qint16 major = 0;
  qint16 minor = 0;
  qint16 revision = 0;
  // The default tax rate.
  Monto iva;
  QString producto = QStringLiteral("Velmora");
  // The id of the session's user.
  QString usuario;
  // The company code after the transmission switch of the command line;
  // empty when none was given.
  QString companiaLote;
  // Development mode: the transmission guard counts as obtained.
  bool modoDesarrollo = false;
  // Where the exchange log goes; empty: "VelmoraCloud_Log.txt" in the
  // user's documents folder.
  QString archivoLog;

  // The running program's session: its company, branch and inventory, the
  // database's identifier, the program's version and default tax rate, its
  // user and the company code of a "/reportarventas" command line.
  static ContextoConexionVWEB DeLaSesion(clsDB& db);
};

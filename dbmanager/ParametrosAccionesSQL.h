#pragma once
#include <QSqlDatabase>
#include <QString>

// What a caller asks of one run of the SQL actions, and what it learns back.
struct ParametrosAccionesSQL {
  // The open connection to work on; never opened or closed by the run.
  QSqlDatabase Conexion;
  // Database to create or update (a server database name; empty on SQLite).
  QString NombreDB;
  bool NombreDado = false;
  bool EsDatabaseMSJET = false;
  bool CerrarAlSalir = false;
  bool NoConfirmar = false;
  bool SoloActualizarDB = false;
  int ContadorActDB = 0;
  bool SoloRealizarMantenimiento = false;
  bool Interactivo = false;
  QString RutaExe;
  bool DatabaseEstaCreadaYEnBlanco = false;
  // Runs without showing the window (unattended runs, first start).
  bool SinMostrar = false;
  // Scripts folder; empty takes UbicacionScripts::Carpeta().
  QString CarpetaScripts;

  // Out.
  bool HuboComandoEjecutado = false;
  bool CerradoSinIniciar = false;
  bool ApagarEquipo = false;
  QString Log;
  QString UltimoError;
};

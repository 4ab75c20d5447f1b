#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "computed/OpcionesReporteTemporal.h"

class clsDB;
class ProgresoReporteTemporal;

// Everything a table builder works with. The window fills it on its own
// thread before the run (the application's values are read there, the
// user's questions asked there); the builder then runs on the worker with
// the worker's database object and never reaches the application or a
// window.
struct ContextoReporteTemporal {
  clsDB& db;                          // the worker's own connection
  ProgresoReporteTemporal& progreso;  // queued to the window
  QString IdInstancia;                // the run's id, drawn by the opener
  QString TablaTemporal;              // the table the opener named (may be empty)
  OpcionesReporteTemporal opciones;

  // Read from the application before the run.
  QString Inventario;    // Compania_Inventario
  QString Compania;      // Compania_Codigo
  QDateTime Ahora;       // the local clock when OK was pressed
  QString MascaraFecha;  // the common date mask, for descriptors

  // Answers of the questions asked before the run (Preparar), by builder:
  // the movement summary's chosen snapshot code, for one.
  QString Eleccion;

  // Out: the readable description of the options, and the database errors
  // met (shown by the window once the run is over, never on the worker).
  QString Descriptor;
  QStringList Errores;

  ContextoReporteTemporal(clsDB& d, ProgresoReporteTemporal& p) : db(d), progreso(p) {}

  // Every value of another context, its connection and progress aside: the
  // worker's context takes what the window's thread filled and answered. A
  // value added above is copied here too.
  void CopiarValores(const ContextoReporteTemporal& o) {
    IdInstancia = o.IdInstancia;
    TablaTemporal = o.TablaTemporal;
    opciones = o.opciones;
    Inventario = o.Inventario;
    Compania = o.Compania;
    Ahora = o.Ahora;
    MascaraFecha = o.MascaraFecha;
    Eleccion = o.Eleccion;
    Descriptor = o.Descriptor;
    Errores = o.Errores;
  }
};

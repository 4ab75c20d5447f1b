/*
 * Puts a process body on a worker thread with its own connection when the context's database
 * allows one, and otherwise calls it directly; either way the body sees only a connection and a
 * progress to report to.
 */
#include "sincronizacion/ProgresoEnHilo.h"

#include "TrabajoConexionPropia.h"
#include "clsDB.h"
#include "sincronizacion/ContextoProceso.h"
#include "sincronizacion/IProgresoProceso.h"
#include "sincronizacion/ProgresoEntreHilos.h"

bool ProgresoEnHilo::Ejecutar(ContextoProceso& contexto, const QString& nombre, const Trabajo& trabajo) {
  const QString cadena = TrabajoConexionPropia::CadenaPara(contexto.Local);
  if (cadena.isEmpty()) return trabajo(contexto.Local, contexto.Progreso);
  ProgresoEntreHilos progreso(contexto.Progreso);
  // The worker's result arrives here by reference; it stays false unless trabajo runs, and it is
  // returned only when the connection opened.
  bool ok = false;
  QString motivo;
  // The window stays responsive: its close box only hides it while the
  // work goes on.
  const bool abierta = TrabajoConexionPropia::Ejecutar(
      cadena, nombre,
      [&](clsDB& db) {
        db.ErroresSinMostrar(true);
        ok = trabajo(db, progreso);
      },
      false, &motivo);
  if (!abierta) {
    contexto.Progreso.AgregarLog(QStringLiteral("No se pudo abrir la conexión: ") + motivo);
    contexto.Progreso.LogOK(false);
    return false;
  }
  return ok;
}

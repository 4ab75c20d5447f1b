/*
 * Answers permission questions from a set the test fills and passes events on to the real
 * BitacoraEventos, so tests can check both the questions asked and the rows stored. One mutex
 * guards the recorded state in both methods.
 */
#pragma once
// Rights granted by number and the event log written through the caller's
// database object, unless told to fail; records what it was asked.
#include <mutex>
#include <set>
#include <vector>

#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "seguridad/BitacoraEventos.h"

struct SeguridadOficinaPrueba : ServiciosSeguridad {
  std::mutex m;
  std::set<qint32> concedidos;
  std::vector<qint32> preguntados;
  bool fallarEvento = false;
  int eventosEnTransaccion = 0;
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString* autorizadoPor) override {
    std::lock_guard<std::mutex> l(m);
    // Recorded before the answer is known, so refused rights are listed too.
    preguntados.push_back(permiso);
    if (autorizadoPor) *autorizadoPor = QStringLiteral("SUPERVISOR");
    return concedidos.count(permiso) > 0;
  }
  bool RegistrarEvento(qint32 tipo, const QString& corto, const QString& descripcion, qint32 numerico,
                       const QString& cadena, qint32 peligrosidad, clsDB* db, const QString& autorizadoPor) override {
    {
      // The inner block releases the mutex before the event is written to the database.
      std::lock_guard<std::mutex> l(m);
      if (fallarEvento || !db) return false;
      // Counted before the write, so an event whose write then fails is included.
      if (db->NivelTransaccion() > 0) ++eventosEnTransaccion;
    }
    BitacoraEventos::Evento e;
    e.Tipo = tipo;
    e.NombreCorto = corto;
    e.Descripcion = descripcion;
    e.CodigoRegistroNumerico = numerico;
    e.CodigoRegistroCadena = cadena;
    e.PeligrosidadEvento = peligrosidad;
    e.AutorizadoPor = autorizadoPor;
    return BitacoraEventos(*db).RegistrarEvento(e, db);
  }
};

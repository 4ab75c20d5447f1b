#pragma once
// The security service's event log as the restaurant's saves reach it: the
// row is written through the caller's connection, so it commits or rolls
// back with the caller's transaction; it can be made to fail.
#include <QDateTime>

#include <atomic>

#include "ServiciosSeguridad.h"
#include "clsDB.h"

class SeguridadEventosMesas : public ServiciosSeguridad {
 public:
  std::atomic<bool> fallar{false};
  bool RegistrarEvento(qint32 tipo, const QString& nombreCorto, const QString& descripcion, qint32 codigo,
                       const QString& cadena, qint32, clsDB* db, const QString&) override {
    if (fallar || !db) return false;
    return db->EjecutarSQLParam(
        QStringLiteral("INSERT INTO Eventos (Fecha, Tipo, NombreCorto, Descripcion, CodigoRegistroNumerico, "
                       "CodigoRegistroCadena, PeligrosidadEvento) VALUES (?, ?, ?, ?, ?, ?, 0)"),
        nullptr, {QDateTime::currentDateTime(), tipo, nombreCorto, descripcion, codigo, cadena},
        {.avisarError = false});
  }
};

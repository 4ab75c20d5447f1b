#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

// One person of the staff as the staff card shows and stores it. The
// states are 0 "N/A", 1 "Activo", 2 "Inactivo", 3 "Suspendido".
struct DatosPersonal {
  QString idPersonal;
  QString Nombre;
  // Kept as read: the card has no box for them, and a save never changes them.
  QString Direccion;
  QString TablaComisionServicio;
  QString Telefonos;
  QString Cargo;
  QString email;
  QString Cedula;
  std::optional<qint32> Numero;
  qint32 EstadoVenta = 0;
  qint32 EstadoServicio = 0;
  QString TablaComisionVenta;
  QString RutaAsignada;
  // The fingerprint reference, without the person's code.
  QString CodigoHuella;
  bool Oculto = false;
};

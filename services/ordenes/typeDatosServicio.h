#pragma once
#include <QString>
#include <QtGlobal>

#include "ordenes/DatosOrdenServicio.h"

// The header of the order an order window shows: what the order's save
// writes (DatosOrdenServicio, so the window hands it to the save whole and
// nothing it holds is lost on the way) and what the windows and the shared
// order operations read besides. Filled by CargarDatosServicio.
struct typeDatosServicio : DatosOrdenServicio {
  // Worked out by the line collection when it loads the lines; false
  // right after the header is loaded.
  bool TieneCuotasFacturadas = false;
  bool TieneCuotasAbonadas = false;
  bool TieneInsumosCostoPorDefinir = false;
  // Abierto as it was when the row was read.
  bool AbiertoAlCargar = false;
  // PuedeReAbrir of the row.
  bool SePuedeReAbrir = false;
  // A sale invoiced the whole order: idVenta is that sale's key.
  bool EstaFacturado = false;
  qint32 idVenta = 0;
  bool TieneEstadoActual = false;
  qint32 ServicioAbiertoEstadoActual = 0;
  QString TituloEstadoActual;

  qint32 idServicio() const { return idOrden; }
  // The clinical history code, as text.
  const QString& idHistoria() const { return Historia; }
};

#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "cambios/clsRegTS.h"
#include "numeros/Monto.h"

// The header of a service order as the order windows hold it, each field
// named by the OrdenServicios column it feeds. A saved order carries back
// its key, its number and the stamp its row holds after the save.
struct DatosOrdenServicio {
  // 0 for an order never stored.
  qint32 idOrden = 0;
  // The order's code within its day. A new order saved with a code above
  // 0 takes the day's next one when it is saved; 0: none.
  qint32 CodigoDia = 0;
  QString idCliente;
  QString idPersonal;
  QDateTime FechaCreacion;
  bool Valido = false;
  bool Abierto = false;
  bool Cerrado = false;
  bool FacturarSimple = false;
  bool Agenda = false;
  bool AgendaFin = false;
  bool EsGarantia = false;
  QDateTime AgendaFecha;
  QDateTime AgendaFinFecha;
  QDateTime FechaVisitaADomicilio;
  QString Referencia;
  QString idPaciente;
  // The clinical history number as typed; stored only when numeric.
  QString Historia;
  QString Descripcion;
  QString TiempoDeEntrega;
  QString PieDocumento;
  QString Observaciones;
  QString ServidorAsignadoVisitaDomicilio;
  QString NumeroGarantia;
  qint32 ADomicilio = 0;
  // The fraction of the total asked as down payment: above 0, at most 1.
  Monto PctAbono = Monto(1);

  // The order's number (prefix and number), given when it was first saved.
  QString Correlativo;
  // The row version read with the order; a stored order is saved only while
  // its row still carries it.
  clsRegTS Sello;
};

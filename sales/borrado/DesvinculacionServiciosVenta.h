#pragma once
#include <QString>
#include <QtGlobal>

#include "venta/IPosteoVenta.h"

class clsDB;

// Lets go of the service orders and instalments a sale invoiced, when the
// sale is annulled, deleted or returned: they keep their data and lose
// their sale, their from-a-sale mark and their generated commission. Runs
// inside the caller's transaction, never asks; the release is written to
// the event log in the same transaction.
class DesvinculacionServiciosVenta {
 public:
  // The workstation's way of closing schedules is read here.
  explicit DesvinculacionServiciosVenta(clsDB& db);

  // The workstation closes the orders' schedules by hand: an order opened
  // again keeps its schedule's end.
  void SetAgendaManual(bool v) { agendaManual_ = v; }

  // idVentaDevolucion: the return being saved, 0 for an annulment or a
  // deletion. Nothing to do for a sale below 1.
  ResultadoPasoVenta DesvincularServiciosVenta(qint32 idVenta, qint32 idVentaDevolucion = 0);
  // For return idVentaDevolucion being saved: the services of the sale it
  // affects, read from the return's row. A return whose affected invoice
  // is a typed number (not a sale of this database) or that names none
  // lets nothing go: that number may well be the key of some other sale.
  ResultadoPasoVenta DesvincularServiciosDevolucion(qint32 idVentaDevolucion);

  // What the last release touched.
  qint32 Ordenes() const { return ordenes_; }
  qint32 Cuotas() const { return cuotas_; }

  static QString DescripcionEvento(qint32 idVenta, qint32 idVentaDevolucion, qint32 ordenes, qint32 cuotas);

 private:
  clsDB& db_;
  qint32 ordenes_ = 0;
  qint32 cuotas_ = 0;
  bool agendaManual_ = false;
};

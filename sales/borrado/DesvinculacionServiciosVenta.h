#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

#include "venta/IPosteoVenta.h"

class clsDB;
struct LineaVenta;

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

  // What a sale line bills of a service order: the order, its line and the
  // instalment (-1: all of the line's instalments).
  struct EnlaceServicio {
    qint32 idOrden = 0;
    qint32 idOrdenServicioDetalle = 0;
    qint32 idCuota = -1;
  };

  // idVentaDevolucion: the return being saved, 0 for an annulment or a
  // deletion. Nothing to do for a sale below 1. With `solo` only those
  // services of the sale go: the instalments of the order lines named,
  // and an order named once none of its instalments is billed by the sale
  // any more.
  ResultadoPasoVenta DesvincularServiciosVenta(qint32 idVenta, qint32 idVentaDevolucion = 0,
                                               const std::vector<EnlaceServicio>* solo = nullptr);
  // For return idVentaDevolucion being saved: the services of the sale it
  // affects, read from the return's row. A return whose affected invoice
  // is a typed number (not a sale of this database) or that names none
  // lets nothing go: that number may well be the key of some other sale.
  // Without its lines the return is taken to take the rest of the sale:
  // every service of it goes.
  ResultadoPasoVenta DesvincularServiciosDevolucion(qint32 idVentaDevolucion);
  // The same given the return's lines: one that takes the last of the sale
  // lets go of all its services; one that leaves some of it lets go only
  // of the services its lines give back, as their links to the orders say
  // (a line without one lets nothing go). `tomaLoUltimo`, when the caller
  // already knows it from what the sale had left before this return, says
  // whether it takes the rest; else it is read here.
  ResultadoPasoVenta DesvincularServiciosDevolucion(qint32 idVentaDevolucion, const std::vector<LineaVenta>& lineas,
                                                    std::optional<bool> tomaLoUltimo = std::nullopt);

  // What the last release touched.
  qint32 Ordenes() const { return ordenes_; }
  qint32 Cuotas() const { return cuotas_; }

  static QString DescripcionEvento(qint32 idVenta, qint32 idVentaDevolucion, qint32 ordenes, qint32 cuotas);

 private:
  ResultadoPasoVenta devolucion(qint32 idVentaDevolucion, const std::vector<LineaVenta>* lineas,
                                std::optional<bool> tomaLoUltimo);

  clsDB& db_;
  qint32 ordenes_ = 0;
  qint32 cuotas_ = 0;
  bool agendaManual_ = false;
};

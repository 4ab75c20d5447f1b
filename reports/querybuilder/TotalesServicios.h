#pragma once
#include <QString>
#include <QtGlobal>

#include "querybuilder/EntornoTotales.h"

// Total columns that the service-order and kitchen-ticket prints place in
// their select lists: the order's totals from its lines, and the sum of
// price and tax of the lines a kitchen area receives.
class TotalesServicios {
 public:
  explicit TotalesServicios(const EntornoTotales& entorno) : e_(entorno) {}

  // The columns cpo_TotalServicio (with taxes), cpo_TotalServicioCosto and
  // cpo_TotalServicioSinIVA of a service order, each NULL on its own when
  // the order's lines give it no value (no line, or the query failed: the
  // database object has told the user).
  QString Srv_TotalesServicios(qint32 idOrden) const;

  // The column cpoSUMAPRECIOFULL of a kitchen ticket into texto: the price
  // and tax of the lines of the order (or of every order of the sale, with
  // esVenta) not removed, sent to the area and ordered from a workstation
  // that exists; "0" when none. False when the sum could not be read.
  bool CampoTotalComanda(QString& texto, qint32 id, const QString& area, bool esVenta) const;

 private:
  EntornoTotales e_;
};

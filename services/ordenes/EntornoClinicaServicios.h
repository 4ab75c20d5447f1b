#pragma once
#include <QString>
#include <QtGlobal>

#include "ordenes/EntornoServicios.h"

class QObject;

// What the service history and the customer and patient pickers reach
// beyond the order operations: the customer searches, the clinic's windows
// (new history, clinical record) and the order windows opened from the
// history. The clinic is not part of this installation yet: its windows
// tell the user they are not available, and the defaults here say so.
// The windows' layer and tests give their own.
class EntornoClinicaServicios : public EntornoServicios {
 public:
  // What the simplified order window brought back.
  struct ResultadoServicioSimplificado {
    bool abierto = false;  // the user could open the window
    qint32 servicio = 0;   // the order it showed when it closed
    qint32 venta = 0;      // the sale of that order or of the instalment paid
    qint32 abono = 0;      // the receipt of the instalment paid
  };

  // The touch search of customers: the customer and patient chosen.
  virtual bool BuscarClienteTouch(QString& idCliente, QString& idPaciente, QObject* dueno);
  // The customers' card, to pick or add one; its key comes back.
  virtual bool AbrirFichaClientes(QString& idCliente, QObject* dueno);
  // The new-history dialog for the customer and patient; the history's
  // customer and patient come back when the user accepts one.
  virtual bool SolicitarHistoriaPaciente(QString& idCliente, QString& idPaciente);
  // The clinical record of the patient, modal over dueno.
  virtual void MostrarHistorialClinico(const QString& idCliente, const QString& idPaciente, QObject* dueno);
  // The service order card on order idOrden, modal over dueno.
  virtual bool AbrirFichaServicio(qint32 idOrden, QObject* dueno);
  // A new instance of the simplified order window, shown modally: for a
  // new order of the customer and patient (nuevo) or for finishing order
  // idOrden (the instalment paid is what it reports). The lines added in
  // it propose `servidor` as their staff member (empty: the item's own).
  virtual ResultadoServicioSimplificado AbrirServicioSimplificado(const QString& idCliente, const QString& idPaciente,
                                                                  bool nuevo, qint32 idOrden, const QString& servidor,
                                                                  QObject* dueno);
};

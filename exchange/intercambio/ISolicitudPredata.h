#pragma once
#include <QDate>
#include <QString>

#include <pugixml.hpp>

#include "intercambio/OpcionesRegistro.h"

class clsRecordset;

// What the point's daily activity needs of one request of the exchange: its
// predata node, the record writer that admits a row through the request's
// duplicate memory, the memory's look-up, the post and its activity text.
// The request object of the exchange implements it; the exchange client
// hands one, already given the run's shared duplicate memory and started
// for the day, to each day's upload.
class ISolicitudPredata {
 public:
  virtual ~ISolicitudPredata() = default;

  virtual pugi::xml_node NodoPreData() = 0;
  // The record set's current row as a record named `nombre` under `padre`,
  // left out when the duplicate memory already holds it. False only when
  // the row could not be written.
  virtual bool XMLAgregarRegistro(pugi::xml_node padre, clsRecordset& rs, const QString& nombre,
                                  const OpcionesRegistro& opciones) = 0;
  // True when no record of that table with that single key value was
  // admitted yet; admits nothing.
  virtual bool VerificarElementoDuplicadoOK(const QString& tabla, const QString& valorClave) = 0;
  // Posts the request and applies the answer; the answer tells whether the
  // service wants another day, and which.
  virtual bool ProcesarConsulta(bool& HayMas, QDate& HayMasFecha) = 0;
  // The request's activity text.
  virtual QString UC() const = 0;
};

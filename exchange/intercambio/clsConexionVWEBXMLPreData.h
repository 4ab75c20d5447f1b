#pragma once
#include <QSet>
#include <QString>

#include <pugixml.hpp>

#include "intercambio/clsConexionVWEBXMLPreDataElem.h"

// The duplicate memory of one or more requests: the records already
// admitted, so that a record goes only once. Several requests of one
// exchange may share one memory.
class clsConexionVWEBXMLPreData {
 public:
  // True, and the record admitted, when no equal record was admitted yet;
  // False for a repeat.
  bool NodoRepetidoOK(pugi::xml_node elemento);
  // True when no record of `tabla` with that single key value was admitted;
  // admits nothing.
  bool VerificarElementoDuplicadoOK(const QString& tabla, const QString& valorClave) const;
  qsizetype Total() const { return firmas_.size(); }

 private:
  QSet<QString> firmas_;
};

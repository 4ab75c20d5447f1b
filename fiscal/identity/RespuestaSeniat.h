#pragma once
#include <QString>

#include "numeros/Monto.h"

// What the SENIAT's RIF search page answered for one id: the registered
// name (and a trade name in parentheses beside it), whether the taxpayer
// withholds VAT and at what fraction, and, when a cédula was asked for, the
// full RIF the page gives back. Nothing here touches the network: the page
// comes in as text.
class RespuestaSeniat {
 public:
  // pagina: the whole answer page. id: the id that was asked for, in its
  // stored form without dashes (J123456784, or V01234567 for a cédula).
  RespuestaSeniat(const QString& pagina, const QString& id, bool esCedula);

  // A registered name was found (the page neither lacks it nor says the
  // taxpayer does not exist).
  bool Encontrado() const { return !nombre_.isEmpty(); }
  QString Nombre() const { return nombre_; }
  // Empty unless longer than four characters.
  QString NombreEntreParentesis() const { return nombreParentesis_; }
  bool EsAgenteDeRetencion() const { return agente_; }
  // A fraction (0.75 for 75 %); 0 when the page gives none or no number.
  Monto PorcentajeRetencion() const { return porcentaje_; }
  // For a cédula that was found: the id followed by the check digit the page
  // showed after it (the taxpayer's RIF); empty otherwise.
  QString RifDevuelto() const { return rifDevuelto_; }

 private:
  QString nombre_;
  QString nombreParentesis_;
  bool agente_ = false;
  Monto porcentaje_;
  QString rifDevuelto_;
};

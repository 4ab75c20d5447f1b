#pragma once
#include <QString>
#include <QStringList>

#include <pugixml.hpp>

// One record a request has admitted: its table and the values that tell it
// apart. A record with key fields is told by its key values in column
// order; a record without any key field by every field it carries (name,
// null mark and text), so two different keyless rows of one table are
// never taken for one.
class clsConexionVWEBXMLPreDataElem {
 public:
  QString Nombre;
  // Index of the last value held (-1: none).
  qint32 TotalClaves = -1;

  // The record element as a request writes it (`Elemento`).
  static clsConexionVWEBXMLPreDataElem DesdeRegistro(pugi::xml_node elemento);

  void AgregarClave(const QString& valor);
  QString ObtenerClave(qint32 indice) const { return claves_.value(indice); }
  // The values are the whole row (the record had no key field).
  bool FilaCompleta() const { return filaCompleta_; }
  void EstablecerFilaCompleta(bool v) { filaCompleta_ = v; }

  // Same table (exact), same kind of values and every value equal at the
  // same index.
  bool EsIgual(const clsConexionVWEBXMLPreDataElem& otro) const;
  // A text equal for equal elements only (used to look elements up fast).
  QString Firma() const;

 private:
  QStringList claves_;
  bool filaCompleta_ = false;
};

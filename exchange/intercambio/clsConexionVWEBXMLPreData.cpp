#include "intercambio/clsConexionVWEBXMLPreData.h"

bool clsConexionVWEBXMLPreData::NodoRepetidoOK(pugi::xml_node elemento) {
  const QString firma = clsConexionVWEBXMLPreDataElem::DesdeRegistro(elemento).Firma();
  if (firmas_.contains(firma)) return false;
  firmas_.insert(firma);
  return true;
}

bool clsConexionVWEBXMLPreData::VerificarElementoDuplicadoOK(const QString& tabla, const QString& valorClave) const {
  clsConexionVWEBXMLPreDataElem e;
  e.Nombre = tabla;
  e.AgregarClave(valorClave);
  return !firmas_.contains(e.Firma());
}

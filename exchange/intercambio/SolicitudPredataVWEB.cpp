#include "intercambio/SolicitudPredataVWEB.h"

#include "intercambio/clsConexionVWEBXML.h"

pugi::xml_node SolicitudPredataVWEB::NodoPreData() { return s_.NodoPreData(); }

bool SolicitudPredataVWEB::XMLAgregarRegistro(pugi::xml_node padre, clsRecordset& rs, const QString& nombre,
                                              const OpcionesRegistro& opciones) {
  // A row the request carries already is left out, which is no failure.
  return s_.AgregarRegistro(padre, nombre, rs, opciones) != clsConexionVWEBXML::AltaRegistro::Fallido;
}

bool SolicitudPredataVWEB::VerificarElementoDuplicadoOK(const QString& tabla, const QString& valorClave) {
  return s_.VerificarElementoDuplicadoOK(tabla, valorClave);
}

bool SolicitudPredataVWEB::ProcesarConsulta(bool& HayMas, QDate& HayMasFecha) {
  return s_.ProcesarConsulta(HayMas, HayMasFecha);
}

QString SolicitudPredataVWEB::UC() const { return s_.UC(); }

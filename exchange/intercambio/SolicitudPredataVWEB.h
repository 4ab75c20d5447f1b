#pragma once
#include "intercambio/ISolicitudPredata.h"

class clsConexionVWEBXML;

// A request of the exchange as the point's activity and the item blocks
// see it: its predata node, its record writer through its duplicate memory,
// its post. The request stays its owner's (the client's current one).
class SolicitudPredataVWEB : public ISolicitudPredata {
 public:
  explicit SolicitudPredataVWEB(clsConexionVWEBXML& solicitud) : s_(solicitud) {}

  pugi::xml_node NodoPreData() override;
  bool XMLAgregarRegistro(pugi::xml_node padre, clsRecordset& rs, const QString& nombre,
                          const OpcionesRegistro& opciones) override;
  bool VerificarElementoDuplicadoOK(const QString& tabla, const QString& valorClave) override;
  bool ProcesarConsulta(bool& HayMas, QDate& HayMasFecha) override;
  QString UC() const override;

  clsConexionVWEBXML& Solicitud() const { return s_; }

 private:
  clsConexionVWEBXML& s_;
};

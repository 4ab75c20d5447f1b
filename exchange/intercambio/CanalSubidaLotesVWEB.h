#pragma once
#include <QString>
#include <QtGlobal>

#include "intercambio/ICanalSubidaLotes.h"

class clsConexionVWEB;

// The exchange client as its lot upload sees it: each request is the
// client's current one (NuevaSolicitud), started for the lot and posted
// through the client's EnviarConsulta, so the document the lot's content
// fills is the one that travels; progress lines and the lot-changed event
// are the client's. A lot accepted by the service sets the client's
// master-data-sent flag.
class CanalSubidaLotesVWEB : public ICanalSubidaLotes {
 public:
  explicit CanalSubidaLotesVWEB(clsConexionVWEB& cliente) : c_(cliente) {}

  DocumentoSolicitud* IniciarSolicitud(const QString& funcion, qint32 lote) override;
  bool EnviarConsulta(const QString& etiqueta) override;
  void NotificarEvento(const QString& texto) override;
  void LoteCambiado(qint32 lote) override;
  bool SinRespuesta() const override;
  QString DireccionServicio() const override;
  void Esperar(int ms) override;

 private:
  clsConexionVWEB& c_;
  QString funcion_;
};

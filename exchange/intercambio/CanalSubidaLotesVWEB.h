#pragma once
#include <QString>
#include <QtGlobal>

#include "intercambio/ICanalSubidaLotes.h"
#include "intercambio/IClientePredata.h"

class clsConexionVWEB;

// The exchange client as its lot upload sees it: each request is the
// client's current one (NuevaSolicitud), started for the lot and posted
// through the client's EnviarConsulta, so the document the lot's content
// fills is the one that travels; progress lines and the lot-changed event
// are the client's. A lot accepted by the service sets the client's
// master-data-sent flag. The item blocks of a lot's predata see the client
// through the same object (its log and its yield to the user interface);
// a lot never starts a day's request of its own.
class CanalSubidaLotesVWEB : public ICanalSubidaLotes, public IClientePredata {
 public:
  explicit CanalSubidaLotesVWEB(clsConexionVWEB& cliente) : c_(cliente) {}

  // --- ICanalSubidaLotes.
  DocumentoSolicitud* IniciarSolicitud(const QString& funcion, qint32 lote) override;
  bool EnviarConsulta(const QString& etiqueta) override;
  void NotificarEvento(const QString& texto) override;
  void LoteCambiado(qint32 lote) override;

  // --- IClientePredata.
  void NotificarFecha(const QDate& dia) override;
  void AgregarUC(const QString& texto) override;
  bool EsperarConexion() override;
  void CederControl() override;
  std::unique_ptr<ISolicitudPredata> NuevaSolicitudPredata(const QDate& dia) override;
  QString TextoMascaraFechaCorta(const QDate& dia) const override;
  QString TextoFechaSistema(const QDate& dia) const override;

 private:
  clsConexionVWEB& c_;
  QString funcion_;
};

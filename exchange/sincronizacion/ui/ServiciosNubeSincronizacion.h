#pragma once
#include <memory>

#include "ServiciosNube.h"

// The cloud service's members that run in the synchronisation window: the
// homologation of company and branch codes (20000), the stamping of past
// movements with upload lots (20001) and the export of a simple table's
// rows to an external database (14). Everything else, and these while
// their process is not installed, goes to what was installed before.
class ServiciosNubeSincronizacion : public ServiciosNube {
 public:
  explicit ServiciosNubeSincronizacion(std::shared_ptr<ServiciosNube> anterior) : anterior_(std::move(anterior)) {}

  void ProcesarVCloudHomologar(QWidget* propietario) override;
  void ProcesarVCloudMontarHistorico(QWidget* propietario) override;
  bool ExportarTablaSimple(const QString& titulo, const QString& tabla, const QStringList& claves,
                           QWidget* propietario, const QString& idDBExterna) override;

  bool ProbarInicioDeSesion(QWidget* propietario) override { return base().ProbarInicioDeSesion(propietario); }
  void DescargarCorteInventario(QWidget* propietario) override { base().DescargarCorteInventario(propietario); }
  bool RefrescarCapacidades(const QString& compania, const QString& sede, bool& perteneceAOrganizacion,
                            bool& homologado) override {
    return base().RefrescarCapacidades(compania, sede, perteneceAOrganizacion, homologado);
  }
  bool EsServidorVWeb() const override { return base().EsServidorVWeb(); }
  void ComprobarTransmisionAutomatica() override { base().ComprobarTransmisionAutomatica(); }
  void TransmitirDespuesDeVenta(bool huboDocumentos) override { base().TransmitirDespuesDeVenta(huboDocumentos); }
  bool EjecutarTransmisionSegundoPlano(bool mostrarVentana, const QString& interruptor,
                                       const QString& codigoCompania) override {
    return base().EjecutarTransmisionSegundoPlano(mostrarVentana, interruptor, codigoCompania);
  }
  qint32 ObtenerLoteAbierto(clsDB& db, const QString& compania, const QString& sede) override {
    return base().ObtenerLoteAbierto(db, compania, sede);
  }
  void AbrirNuevoLote(clsDB& db, const QString& compania, const QString& sede) override {
    base().AbrirNuevoLote(db, compania, sede);
  }
  bool IntercambioAutorizado() const override { return base().IntercambioAutorizado(); }

 private:
  ServiciosNube& base() const { return anterior_ ? *anterior_ : fallback_; }
  void procesar(qint32 codigo, QWidget* propietario, void (ServiciosNube::*sinProceso)(QWidget*));

  std::shared_ptr<ServiciosNube> anterior_;
  mutable ServiciosNube fallback_;
};

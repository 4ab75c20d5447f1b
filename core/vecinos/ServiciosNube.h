#pragma once
#include <QString>

class QWidget;

// The windows of the web and cloud exchange client and of inter-database
// synchronisation that the exchange server page starts. Each runs modally
// and returns once its window has closed.
class ServiciosNube {
 public:
  virtual ~ServiciosNube() = default;

  // frmProgresoConexionVWEBFormulario prepared for the login test; true
  // when the session succeeded (huboSesionOK).
  virtual bool ProbarInicioDeSesion(QWidget* propietario);
  // The same window prepared to download the inventory cut-off.
  virtual void DescargarCorteInventario(QWidget* propietario);
  // clsVWEBCapacidadesCliente.Refrescar for the company and branch; false
  // when the row was not read.
  virtual bool RefrescarCapacidades(const QString& compania, const QString& sede, bool& perteneceAOrganizacion,
                                    bool& homologado);
  // frmSincronizacion with ProcesarVCloud_Homologar / _MontarHistorico.
  virtual void ProcesarVCloudHomologar(QWidget* propietario);
  virtual void ProcesarVCloudMontarHistorico(QWidget* propietario);

  // LoteTransporte.ObtenerLoteAbierto: the open upload batch of a company and
  // branch, opened when there is none. 0 while the exchange client is not
  // installed: rows stamped with it belong to no batch.
  virtual qint32 ObtenerLoteAbierto(const QString& compania, const QString& sede);

  static ServiciosNube& actual();
  // Not owned; nullptr goes back to the default.
  static void establecer(ServiciosNube* servicio);
};

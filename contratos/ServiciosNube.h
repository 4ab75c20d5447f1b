#pragma once
#include "RegistroServicios.h"

#include <QString>
#include <QStringList>

class QWidget;
class clsDB;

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

  // clsVWEB.EsServidorVWeb: this installation is the web-exchange server.
  // Without the exchange client it is not.
  virtual bool EsServidorVWeb() const { return false; }
  // frmSincronizacion in express mode, captioned with the title: exports the
  // rows of `tabla` with the keys given to external database idDBExterna
  // (asking which one when it is empty), shown modally over the owner; its
  // success flag once it has closed. False when the connection could not
  // be made (nothing is shown then).
  virtual bool ExportarTablaSimple(const QString& titulo, const QString& tabla, const QStringList& claves,
                                   QWidget* propietario, const QString& idDBExterna);
  // basConexionAutomaticaVWEB.ComprobarTransmisionAutomatica, called on
  // every tick of the main window's timer: the exchange client decides by
  // itself whether the background transmission starts. Without the client
  // there is nothing to transmit, so nothing happens (and nothing is said
  // every half minute).
  virtual void ComprobarTransmisionAutomatica() {}
  // basConexionAutomaticaVWEB.TransmitirDespuesDeVenta, called when a
  // back-office sales window closes, true when it issued at least one
  // document: the client starts a background report of sales when the
  // point transmits after every sale. Says nothing.
  virtual void TransmitirDespuesDeVenta(bool huboDocumentos) { (void)huboDocumentos; }
  // basConexionAutomaticaVWEB.EjecutarTransmisionSegundoPlano: starts a
  // second instance of the program that runs one transmission (the switch,
  // with "2" appended when the window is shown, and the company code) and
  // does not wait; false when nothing was started (a transmission is
  // running already). Without the exchange client nothing starts.
  virtual bool EjecutarTransmisionSegundoPlano(bool mostrarVentana, const QString& interruptor,
                                               const QString& codigoCompania) {
    (void)mostrarVentana;
    (void)interruptor;
    (void)codigoCompania;
    return false;
  }
  // LoteTransporte.ObtenerLoteAbierto: the open upload batch of a company and
  // branch, opened when there is none, read on the caller's connection `db`
  // (the one whose transaction writes the stamped row, so that the batch
  // cannot be closed under a posting that has read it). 0 while the
  // exchange client is not installed: rows stamped with it belong to no
  // batch.
  virtual qint32 ObtenerLoteAbierto(clsDB& db, const QString& compania, const QString& sede);
  // LoteTransporte.AbrirNuevoLote: closes the company and branch's open
  // upload batch and opens a new one (the first start of a day), on the
  // caller's connection `db`. Nothing while the exchange client is not
  // installed.
  virtual void AbrirNuevoLote(clsDB& db, const QString& compania, const QString& sede);
  // True only while the exchange client applies the answer of a service
  // session it has authenticated (the item code renames the service
  // orders). Without the client no such order can arrive.
  virtual bool IntercambioAutorizado() const { return false; }
};

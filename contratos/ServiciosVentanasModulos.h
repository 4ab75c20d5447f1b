#pragma once
#include "RegistroServicios.h"

#include <QString>
#include <QtGlobal>

class QWidget;

// Windows and routines of later parts of the program that the main window's
// commands start: the point-of-sale hub, the fiscal printer, the IMEI check,
// the CFDI review, the service browse, the technical library, the manual
// event and the web-shop administration. Each module installs its own; until
// then every call tells the user plainly that the window is not available
// and does nothing else.
class ServiciosVentanasModulos {
 public:
  virtual ~ServiciosVentanasModulos() = default;

  // frmPuntoDeVenta, which the main window creates once and keeps; the
  // caller owns it. nullptr when it cannot be made (the user has been told).
  virtual QWidget* CrearPuntoDeVenta();
  // The sales a hub made by CrearPuntoDeVenta holds on hold that are stored
  // nowhere yet (baskets being entered): they go with the hub. 0 for none
  // or for a widget that is no hub.
  virtual qint32 VentasEnEsperaPuntoDeVenta(QWidget* hub);
  // basImpresoraFiscal.MostrarVentanaImpresoraFiscal: the fiscal printer
  // controller, modal over dueno.
  virtual void MostrarVentanaImpresoraFiscal(QWidget* dueno);
  // basVerificarIMEI.VerificarIMEI: the IMEI check window for imei (empty:
  // typed there); true when a query was made.
  virtual bool VerificarIMEI(QWidget* dueno, const QString& imei);
  // frmCFDI, frmBrowseServicios (with no record set), frmMaterialTecnico and
  // frmAgregarEvento: created, shown modally over dueno, unloaded.
  virtual void MostrarCFDI(QWidget* dueno);
  virtual void MostrarBrowseServicios(QWidget* dueno);
  virtual void MostrarMaterialTecnico(QWidget* dueno);
  virtual void AgregarEvento(QWidget* dueno);
  // frmVWEBClaveDEF: one password of user DEF for every web point.
  virtual void ClaveDEFPuntos(QWidget* dueno);
  // basVWEB: candidate connections of the points, the web catalogue editor,
  // the web-shop orders.
  virtual void VentanaConexionesPendientes(QWidget* dueno);
  virtual void EditarCatalogoWeb(QWidget* dueno);
  virtual void VentanaPedidosWeb(QWidget* dueno);
  // basVWEB: an offline answer package of the exchange service opened and
  // applied for the current company, branch and inventory; false when
  // nothing was opened.
  virtual bool AbrirArchivoFueraDeLinea(QWidget* dueno);
  // The clinic's windows of the ribbon's clinic group (the appointments
  // calendar, a patient's clinical history, record and dental chart), by
  // their command number, modal over dueno.
  virtual void MostrarVentanaClinica(qint32 comando, QWidget* dueno);
};

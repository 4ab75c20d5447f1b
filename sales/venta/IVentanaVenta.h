#pragma once
#include <QString>
#include <QtGlobal>

#include "lineas/LineaVenta.h"
#include "numeros/Monto.h"

// How the sale controller reaches the window that shows the sale without
// knowing which window it is. A window passes itself to the controller
// calls that need it; the controller keeps no reference between calls.
// Every member answers its empty value and does nothing unless a window
// overrides it.
class IVentanaVenta {
 public:
  virtual ~IVentanaVenta() = default;

  // Asks for the customer (during an annulment even for a sale that already
  // has an issued document).
  virtual void SolicitarDatosCliente(bool /*IgnorarSiTieneDocumentoVenta*/) {}
  // The customer code entered in the window.
  virtual QString TextoCMBCodigo() { return {}; }
  // The salesperson selected in the window.
  virtual QString TextoCMBVendedor() { return {}; }
  // The salesperson list offers more than one entry.
  virtual bool TieneVariosVendedores() { return false; }
  virtual void FijarVendedor(const QString& /*NuevoVendedor*/) {}
  virtual void FocoCampoVendedor() {}
  // Refreshes the customer display with the sale's total.
  virtual void ActualizarVisor() {}
  // Repaints the totals and returns the total (the windows call it on
  // themselves).
  virtual Monto RepintarTotal() { return {}; }
  // Writes the window's fields into the controller's header.
  virtual void PrepararDatosVenta(bool /*EsBorrador*/ = false) {}
  // Reloads and shows the stored sale. The caller may be the window's own
  // document: a window that puts a new document in its place keeps the
  // caller alive until the call returns.
  virtual bool AbrirRegistro(qint32 /*TipoBusqueda*/ = -1, qint32 /*idVenta*/ = -1) { return false; }
  // Issues the sale's invoice through the window's issue command.
  virtual bool EmitirFacturaDeVenta(bool /*HuboComa*/) { return false; }
  // Before the sale that issues its invoice at once is charged: tells the
  // user what that issue gives when it is not the invoice (a delivery note
  // for want of a CFDI). False: the user gives up and nothing is charged.
  virtual bool AvisarEmisionAntesDelCobro() { return true; }
  virtual void AccionDespuesDeValidarNuevaVenta(bool /*ResultadoOK*/) {}
  virtual void AccionDespuesDeValidarNuevaVentaAntesDeAbrir(bool /*ResultadoOK*/) {}
  // Prints the sale's document (an annulled sale's credit note) on the
  // fiscal printer.
  virtual bool PrepararFacturaMaquinaFiscal() { return false; }
  // The subscriber sheet the sale belongs to; 0 for none.
  virtual qint32 CodigoPlanillaHalvex() { return 0; }
  virtual void LocalHabilitarCamposGrupo(qint32 /*tipo*/ = 0, bool /*Habilitado*/ = true) {}
  // Shows the line in the entry fields, cleared first when Limpiar.
  virtual void RepintarLineaVenta(const LineaVenta& /*linea*/, bool /*Habilitar*/ = true, bool /*Limpiar*/ = false) {}
  virtual QString CaptionVentana() { return {}; }
};

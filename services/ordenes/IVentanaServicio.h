#pragma once
#include <QString>
#include <QtGlobal>

#include "ordenes/typeDatosServicio.h"
#include "ordenes/typePermisosServicio.h"
#include "renglones/typeLineaServicio.h"

struct ArgumentosAbrirFicha;
class QWidget;

// What the shared order operations need of an order window (the full one
// and the simplified one alike): the order it shows, its rights, and the
// few things it does when an operation is done. State only: no control is
// reached from here.
class IVentanaServicio {
 public:
  virtual ~IVentanaServicio();

  // The order shown; 0 when none.
  virtual qint32 NumeroCC() const = 0;
  // The window holds a new order not yet saved.
  virtual bool Agregar() const = 0;
  // A copy of the header shown, with the stamp it was loaded with.
  virtual typeDatosServicio DatosServicio() const = 0;
  virtual const typePermisosServicio& P() const = 0;
  // Reloads the order shown from the database (Tocar: stamps it as touched
  // first). False when it could not be reloaded (it is gone).
  virtual bool ReAbrir(bool Tocar = false) = 0;
  virtual QString Caption() const = 0;
  // Clears the window to its empty state (after the order is deleted).
  virtual void LimpiarVentana() = 0;
  // Repaints the events list (the simplified window has none).
  virtual void PintarLVEventos() {}
  // The customer code box, and the customer search that fills it.
  virtual QString CodigoCliente() const = 0;
  virtual void CodigoCliente(const QString& codigo) = 0;
  virtual void AbrirCliente() {}
  // The order is invoiced as a whole.
  virtual bool ServicioFacturado() const { return DatosServicio().EstaFacturado; }
  // Opened for one payment or one invoice: hides itself afterwards.
  virtual bool CerrarAlGuardar() const { return false; }
  // Card of the sale window that invoices: 32 back office, 80 touch.
  virtual qint32 FichaFacturacionDestino() const { return 32; }
  // Moves the focus to the close button.
  virtual void FocoCerrar() {}

  // --- The financing tab, for the instalment payments.
  // The line and instalment of the selected financing row while that tab
  // is current; false (both -1) otherwise.
  virtual bool DobleClaveLV(qint32& Renglon, qint32& SubRenglon) {
    Renglon = SubRenglon = -1;
    return false;
  }
  // Repaints the list of tab Tipo (4: financing).
  virtual void RepintarLV(qint32 Tipo, bool Todos = false) {}
  // Selects the financing row of that key ("_" line "_" instalment).
  virtual void SeleccionarFilaFinanciamiento(const QString& clave) {}
  // What the last payment processed, for the window's opener.
  virtual void UltimoRenglonProcesadoPorPago(const typeLineaServicio& linea) {}
  virtual void UltimoIndiceGiroProcesadoPorPago(qint32 indice) {}
  // Hides the window (its opener unloads it).
  virtual void Ocultar() {}

  // --- Instalments
  // Opens a card by number (the sale of an instalment, card 32; the sale
  // window that invoices one), modal over this window. Default: nothing
  // opens.
  virtual void AbrirFicha(const ArgumentosAbrirFicha& a) {}
  // The insurer authorisation window in assignment mode for instalment
  // `cuota` of line `renglon`, modal; false when it is not available here.
  virtual bool AsignarClaveAseguradora(const QString& idCliente, const QString& idPaciente, qint32 renglon,
                                       qint32 cuota, const typeCuotaServicio& datos) {
    return false;
  }
  // The window as owner of the dialogs the operations open (the payment
  // window of a receipt); may be null.
  virtual QWidget* VentanaDueno() const { return nullptr; }
};

#pragma once
#include <QtGlobal>

#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"
#include "venta/IPosteoVenta.h"

// The two ways an invoice leaves the system: the workstation's fiscal
// printer, or the invoice report. The fiscal printer and the report
// service install their own; until then there is no printer enabled and
// each route, when asked, says that it is not available. A route tells the
// user of its own failures.
class IRutasEmisionFactura {
 public:
  virtual ~IRutasEmisionFactura() = default;

  // A fiscal printer is enabled on this workstation.
  virtual bool ImpresoraFiscalHabilitada() { return false; }
  // Issues the stored sale on the fiscal printer and releases it.
  virtual bool ImprimirVentaFiscal(qint32 /*idVenta*/) {
    return Avisar(IPosteoVenta::NoDisponible(QStringLiteral("La impresora fiscal")));
  }
  // Prints the stored sale's document of kind tipo through the invoice
  // report, every optional setting off.
  virtual bool ImprimirFacturaReporte(qint32 /*idVenta*/, qint32 /*tipo*/) {
    return Avisar(IPosteoVenta::NoDisponible(QStringLiteral("La impresión de facturas por reporte")));
  }

  // How a caller prints through the invoice report.
  struct OpcionesReporte {
    bool EnMonedaExtranjera = false;  // the amounts in the lines' foreign currency
    bool EsPuntoDeVenta = false;      // printed from a point of sale
    bool Confirmar = false;           // outside a point of sale: ask before issuing
    bool ComoNotaDeEntrega = false;   // a Venezuelan company's invoice as a delivery note
  };
  // The same print with the caller's settings; a route that knows none
  // prints with every setting off.
  virtual bool ImprimirDocumentoReporte(qint32 idVenta, qint32 tipo, const OpcionesReporte& /*opciones*/) {
    return ImprimirFacturaReporte(idVenta, tipo);
  }

 protected:
  static bool Avisar(const QString& texto) {
    ServicioMensajes::MsgBox(texto, vb::Exclamation, Seguridad::NombreProducto());
    return false;
  }
};

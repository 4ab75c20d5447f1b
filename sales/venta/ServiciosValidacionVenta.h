#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

#include "numeros/Monto.h"
#include "encabezado/DatosDocumento.h"

class clsRenglonFactura;
class IVentanaVenta;

// The work of other parts that validating a sale calls on: the cash box,
// payments already taken, the quick cash payment, the checks of the lines
// (cost, serial numbers), document numbering and what follows a validation.
// Until each part installs its own, a check that something missing would
// have to make refuses with the reason, and the steps after a validation
// do nothing; a sale is never let through on a guess.
class ServiciosValidacionVenta {
 public:
  virtual ~ServiciosValidacionVenta() = default;

  // Amount already paid on account for the stored sale; nothing (with the
  // reason) when it cannot be read.
  virtual std::optional<Monto> MontoPagadoVenta(qint32 idVenta, QString& motivo);
  // Whether this workstation's cash box has an open shift; nothing when it
  // cannot be known.
  virtual std::optional<bool> EstadoCaja();
  // The cash box found closed: the opening offered there (Yes or No,
  // titled `titulo`). Whether it is open now; nothing when no offer can be
  // made, and the caller says an opening is needed.
  virtual std::optional<bool> OfrecerAperturaCaja(const QString& pregunta, const QString& titulo);
  virtual bool CajaRecibeEfectivo();
  virtual bool ClienteTieneEsquemaRetencion(const QString& idCliente);
  // The quick cash-only payment of aPagar; false when not accepted.
  virtual bool PedirEfectivo(const Monto& aPagar, Monto& recibido, bool& huboComa);

  // The installation has a tax to charge, or the user, told that it has
  // none and the sale goes without tax, chose to sell all the same. Here
  // (no rate table known) a sale goes on: the program's own validation
  // reads the rates.
  virtual bool VentaSinImpuestoOK() { return true; }
  // No live line with a positive quantity is priced below its cost (or the
  // user may sell below cost). Shows its own refusal.
  virtual bool PrecioPorDebajoDelCostoOK(clsRenglonFactura& lineas);
  // Every line that requires serial numbers has them all. Shows its own
  // refusal.
  virtual bool LoopSerialesValidados(clsRenglonFactura& lineas);
  // The tip percentage applied to a restaurant account's lines.
  virtual bool RefrescarTip(clsRenglonFactura& lineas, const Monto& porcentaje, QString& motivo);

  // After a validation; their failures do not undo it.
  virtual bool RegistrarDocumentoVenta(qint32 idVenta, qint32 tipo, const DatosDocumento& documento,
                                       IVentanaVenta& ventana);
  virtual bool ActualizarAbonadosVenta(qint32 idVenta, bool esDevolucion, qint32 planilla);
  virtual bool ImprimirComandasVenta(qint32 idVenta);
  virtual bool EmitirDocumentoGarantia(qint32 idVenta);

  // The query of the selling staff (key idPersonal): the visible staff
  // who sell, or only the one the user sells as; empty without a database.
  virtual QString ConsultaVendedores();

  // The sale, its total and the kind of the issued document numero; idVenta
  // 0 when there is none.
  struct VentaDocumento {
    qint32 idVenta = 0;
    Monto total;
    qint32 tipo = 0;
  };
  virtual VentaDocumento VentaDeDocumento(qint32 numero);
  // Prints the invoice report of the loaded sale for a document kind.
  virtual bool ImprimirFacturaVenta(qint32 idVenta, qint32 tipo, QString& motivo);
};

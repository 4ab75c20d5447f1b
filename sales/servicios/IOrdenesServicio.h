#pragma once
#include <QString>
#include <QtGlobal>

#include <vector>

#include "lineas/InfoCuotaServicio.h"
#include "lineas/LineaOrdenServicio.h"

class clsDB;
class clsRenglonFactura;

// What the sale needs of the service orders and of the service lines a sale
// creates. Until that part installs its own, every answer says it is not
// available, and a sale line that needs one is refused.
class IOrdenesServicio {
 public:
  virtual ~IOrdenesServicio() = default;

  static QString NoDisponible();

  // Every line of order idOrden, in order. False with the reason when they
  // cannot be read.
  virtual bool CargarRenglones(clsDB& db, qint32 idOrden, std::vector<LineaOrdenServicio>& lineas, QString& razon);
  // The instalment picker over the customer's orders (the customer and the
  // patient are chosen first); idOrden 0 when nothing was chosen.
  virtual InfoCuotaServicio SeleccionarCuotaServicio(const QString& idCliente);
  // Opens the service-line editor for line `id` of a service item (preset
  // from the line, with the default server) and, when one is chosen, gives
  // the line its IndiceServicio. False with the reason when none was.
  virtual bool CompletarRenglonServicio(clsRenglonFactura& renglones, qint32 id, const QString& servidor,
                                        QString& razon);
  // The customer the next service line of the sale starts from.
  virtual void PrecargarCliente(clsRenglonFactura& renglones, const QString& idCliente);
  // Lines of the sale's own service-line object.
  virtual qint32 RenglonesServicio(const clsRenglonFactura& renglones) const;
  // Stamps the sale on the orders of the sale's service lines, in the
  // caller's transaction; never asks. Once a sale: the posting stamps them
  // itself, so the related tables of the sale do not ask for it again.
  virtual bool MarcarVentaServiciosSalida(clsDB& db, const clsRenglonFactura& renglones, qint32 idVenta,
                                          QString& razon);
  // The order and instalment behind service line `indiceServicio`, for its
  // commission; false when there is none.
  virtual bool InfoCuotaComisionDesdeRenglon(const clsRenglonFactura& renglones, qint32 indiceServicio,
                                             InfoCuotaServicio& info);
};

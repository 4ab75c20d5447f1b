#pragma once
#include "RegistroServicios.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "numeros/Monto.h"

// One line of a document downloaded from the web and cloud service.
struct RenglonDescargadoVWEB {
  QString idItem;
  QString Descripcion;
  QString idUnidad;
  // Empty: the receiving installation chooses the warehouse.
  QString idDeposito;
  Monto Cantidad;
  Monto CostoUnitario;
  // The line's identity at the central installation.
  qint32 idMovimientoCentral = 0;
  Monto DescuentoUnitario;
  bool Exento = false;
  bool RequiereSeriales = false;
  // The lot; empty: the default one.
  QString Capa;
  // The size pattern and its cells 1 to 36 (empty when the line has none).
  QString idPatron;
  QList<qint32> CeldasPatron;
  // The serials the service sent for the line, in its order.
  QStringList Seriales;
};

// A sales invoice, delivery note or entry order of the central installation
// as the service hands it to a receiving one.
struct DocumentoDescargadoVWEB {
  QString Proveedor;
  // The number of the central entry order (orders only; 0 otherwise).
  qint32 IngresoCentral = 0;
  QString Documento;
  QString Control;
  QList<RenglonDescargadoVWEB> Renglones;
  // The document's charges, taxed and exempt.
  Monto CargosImponibles;
  Monto CargosNoImponibles;
  // The sale's number at the service (sales only; 0 otherwise): the entry
  // saved from it claims the sale for good.
  qint32 VentaServidor = 0;
};

// What this branch takes from the service.
struct CapacidadesRecepcionVWEB {
  bool RecibeCompraProductos = false;
  bool RecibePedidosInventario = false;
  bool Recibe() const { return RecibeCompraProductos || RecibePedidosInventario; }
};

// The goods side of the web and cloud exchange client: the documents the
// service distributes to this installation and the report of the entries
// made from them. Until the exchange client installs its own, the branch
// receives nothing and every call refuses, before any database work, with
// "... no está disponible en esta instalación.".
class ServiciosIntercambioMercancia {
 public:
  virtual ~ServiciosIntercambioMercancia() = default;

  // How a call to the service ended.
  enum class Resultado {
    Exito,
    // The service answered that it has no such document (or refused it).
    Rechazada,
    // The service could not be reached.
    SinConexion,
    // No exchange client in this installation.
    NoDisponible,
  };

  // False while there is no exchange client.
  virtual bool Disponible() const { return false; }
  // The current company branch's capabilities (read once by the client).
  virtual CapacidadesRecepcionVWEB Capacidades() { return {}; }
  // A sales invoice (tipo 0) or delivery note (tipo 1) of that number.
  virtual Resultado ConsultarEntradaVenta(qint32 tipo, qint32 numero, DocumentoDescargadoVWEB& documento,
                                          QString& error);
  // An entry order of the central installation of that number.
  virtual Resultado ConsultarEntradaPedido(const QString& numero, DocumentoDescargadoVWEB& documento,
                                           QString& error);
  // Reports entry idIngreso (header and lines, read by the client) to the
  // central service. On success idIngresoRespuesta is the entry the
  // service's answer names; the caller marks the entry, nothing here
  // writes it.
  virtual Resultado EnviarEntradaInventario(qint32 idIngreso, qint32& idIngresoRespuesta, QString& error);

  static QString TextoNoDisponible();
};

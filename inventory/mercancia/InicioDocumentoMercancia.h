#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

class clsDB;

// How a new goods document starts: from the supplier box, for a supplier
// and an order number given elsewhere (a scanner batch, a web-order
// download), or from the purchase it is opened for. Supplier codes are
// looked up with bound values.
class InicioDocumentoMercancia {
 public:
  static constexpr int kLargoCodigo = 12;

  // The header of the new document.
  struct Nuevo {
    QString idProveedor;
    QString NombreProveedor;
    QDateTime FechaDoc;
    QDateTime Vence;
    QString Documento;
    QString NumeroControl;
    QString NumeroPedido;
    // The order number was given and may not be edited.
    bool PedidoFijo = false;
    // The lines already in the collection stay.
    bool ConservarRenglones = false;
    qint32 idCompraOrigen = 0;
  };

  // A typed supplier code as it is looked up: trimmed, upper case, at most
  // kLargoCodigo characters.
  static QString NormalizarCodigo(const QString& codigo);
  // The supplier's name; empty when there is none (or it has no name).
  static QString NombreProveedor(clsDB& db, const QString& codigo);

  // The day a document of the supplier dated `fecha` falls due: that date
  // plus the supplier's credit days, as a purchase of the supplier does;
  // the same date for a supplier without them (or not found).
  static QDateTime VencePorCredito(clsDB& db, const QString& codigo, const QDateTime& fecha);

  // The supplier box validated: a new document for the supplier dated now
  // (the server's clock), due on the supplier's credit days, with an empty
  // document number.
  // False, nothing started, for an unknown supplier.
  static bool ParaProveedor(clsDB& db, const QString& codigo, const QDateTime& ahora, Nuevo& nuevo, QString& error);
  // A new document for a supplier and order number given elsewhere:
  // as ParaProveedor, the order number fixed and the lines kept. An unknown
  // supplier starts nothing: no number is fixed and the lines stay as they
  // were for the caller to keep or drop.
  static bool ParaPedido(clsDB& db, const QString& proveedor, const QString& pedido, const QDateTime& ahora,
                         Nuevo& nuevo, QString& error);
  // A new document filled from purchase idCompra: its supplier, numbers,
  // invoice and due dates. False when the purchase is not there.
  static bool DesdeCompra(clsDB& db, qint32 idCompra, const QDateTime& ahora, Nuevo& nuevo, QString& error);
};

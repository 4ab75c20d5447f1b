#pragma once
#include <QDateTime>
#include <QMetaType>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

#include "caja/SesionCaja.h"
#include "compras/PosteoCompra.h"
#include "numeros/Monto.h"

class clsDB;
class IImpuestosCompra;
struct RegistroCompra;

// The goods documents a purchase pays for (ComprasInventario): goods
// receipts (IngresoMercancia, Tipo 0) for every purchase but a credit note,
// which takes goods exits (EgresoMercancia, Tipo 1) returned to the
// supplier. Lists, attaches and removes links of a purchase of the
// session's company and branch, and starts a purchase from a receipt no
// purchase has taken yet. Every change is one transaction that asks
// nothing; the caller shows Motivo() after it.
class EnlacesCompraInventario {
 public:
  // A goods document as the lists show it.
  struct Documento {
    qint32 id = 0;
    QDateTime fecha;
    Monto monto;
    QString documento;
    QString pedido;
    QString control;
  };

  // How the documents to attach are looked for.
  enum Busqueda : qint32 { Ninguna = 0, PorDocumento = 1, PorPedido = 2, ListadoCompleto = 3 };

  // A receipt a new purchase is started from, with what the purchase takes
  // from it and the version it was read at.
  struct EntradaLibre {
    qint32 idIngreso = 0;
    QString idProveedor;
    QString documento;
    QString control;
    QString pedido;
    // What the purchase is proposed to be called: the receipt's remarks,
    // or its number and document.
    QString descripcion;
    QDateTime fechaDoc;
    QDateTime vence;
    qint32 diasVence = 0;
    // The days are the supplier's credit terms: the receipt fell due on its
    // own date.
    bool plazoDelProveedor = false;
    qint32 rwvs = 0;
  };

  struct Opciones {
    SesionCaja sesion;
    // This installation is the web-exchange server (its candidates come
    // newest first). Unset: asked of the exchange client.
    std::function<bool()> esServidorWeb;
    // Asked before each write of a change; false makes it fail there.
    // Unset: none fails.
    std::function<bool(const char* paso)> fallar;
  };

  EnlacesCompraInventario(clsDB& db, Opciones opciones);

  static qint32 TipoEnlace(bool esNotaCredito) { return esNotaCredito ? 1 : 0; }
  // The number a refinement starts from: the whole number the text holds,
  // 0 when it holds none.
  static qint32 NumeroRefinamiento(const QString& texto);

  // The documents linked to the purchase, of its kind.
  bool LlenarListaMovimientosAnexos(qint32 idCompra, bool esNotaCredito, QList<Documento>& lista);

  // Documents that may be attached to the purchase: posted, not annulled,
  // not sent to a web point, of the purchase's supplier, company and
  // branch; with a number above 0 only those whose document (or order)
  // number ends with it. Those linked elsewhere are offered too.
  bool CandidatosAnexar(qint32 idCompra, bool esNotaCredito, Busqueda busqueda, qint32 numero,
                        QList<Documento>& lista);
  // Links the document and makes it the purchase's latest one. A document
  // already linked, or one that is no candidate any more, is refused with
  // TextoNoSePuedeAgregar().
  bool AnexarExistente(qint32 idCompra, bool esNotaCredito, qint32 idMovimiento);
  // Removes the link of that kind; the purchase's receipt and exit become
  // the latest linked of each kind, or none.
  bool QuitarEnlace(qint32 idCompra, bool esNotaCredito, qint32 idMovimiento);
  // Sets the purchase's receipt and exit (-1: none) in one statement.
  bool EstablecerEntradaSalidaCompra(qint32 idCompra, qint32 idEntrada, qint32 idSalida);

  // Receipts of the supplier a new purchase may start from: posted, not
  // annulled, of the session's company and branch, linked as a receipt to
  // no purchase.
  bool EntradasLibres(const QString& idProveedor, QList<Documento>& lista);
  // One of them read whole; false when it is not free any more. A receipt
  // that falls due on its own date gives the supplier's credit days.
  bool LeerEntradaLibre(qint32 idIngreso, EntradaLibre& entrada);

  // Inside the caller's transaction: takes the receipt for one purchase.
  // Only passes while the receipt is as read (rwvs), still posted, not
  // annulled, of the session's company and branch and linked to no
  // purchase, so two stations cannot both take it.
  bool TomarEntrada(qint32 idIngreso, qint32 rwvs);
  // Posts a purchase started from a receipt in one transaction: the receipt
  // taken, then the purchase with its link through the posting. The
  // header's idEntrada is the receipt's. The payment mode is asked before
  // the transaction begins.
  bool GuardarCompraDesdeEntrada(PosteoCompra::Opciones posteo, RegistroCompra& compra, IImpuestosCompra* impuestos,
                                 bool fiscal, bool preguntarModoPago, qint32 rwvsEntrada, qint32& modoPago,
                                 qint32& idMovimientoCuenta);

  const QString& Motivo() const { return motivo_; }

  static QString TextoNoSePuedeAgregar();
  static QString TextoConflicto();
  static QString TextoEntradaTomada();
  static QString TextoCompraFueraDeAlcance();

 private:
  bool fallo(const QString& motivo);
  bool paso(const char* nombre);
  bool compraEnAlcance(qint32 idCompra, QString* idProveedor = nullptr);
  bool leerDocumentos(const QString& sql, const QVariantList& valores, QList<Documento>& lista);

  clsDB& db_;
  Opciones o_;
  QString motivo_;
};
Q_DECLARE_METATYPE(EnlacesCompraInventario::EntradaLibre)

#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include <functional>
#include <memory>

#include "ServiciosIntercambioMercancia.h"

class clsDB;
class clsRenglonESInventario;
class clsSQLSyntaxEngine;
class ServiciosEntradaSalidaInventario;
struct DocumentoEntradaSalida;

// The goods entry's part in the exchange with the web and cloud service.
//
// On the central installation behind the service an entry can be an order
// for another point (web order mode): it names the destination point and
// takes that point's warehouses. On an installation the service distributes
// entries to, a sales invoice, delivery note or entry order is downloaded
// into a new entry, saved, and its receipt confirmed to the central service;
// an entry not yet confirmed is confirmed again whenever it is opened.
//
// An entry counts as confirmed only when vwebCompleto is true (one test,
// CondicionConfirmada, wherever it is asked). A document downloaded once
// cannot be downloaded again while its entry stands: the entry keeps the
// kind of document it came as, and the key (supplier, kind, number) of the
// database refuses a second one, also from another station at the same
// moment.
class PedidosWebMercancia {
 public:
  // Kinds of downloaded documents.
  enum TipoDocumento : qint32 { kFacturaVenta = 0, kNotaEntrega = 1, kPedido = 2 };

  // Questions the download asks, all before anything is written. Unset:
  // the user cancels.
  struct Preguntas {
    // The document-type dialog ("Seleccionar Movimiento a Descargar") with
    // the kinds this branch receives; false when cancelled.
    std::function<bool(const CapacidadesRecepcionVWEB& capacidades, qint32& tipo, qint32& numero)> PedirDocumento;
    // The receiving warehouse of lines the service sent without one, among
    // the user's entry warehouses; empty when none was chosen.
    std::function<QString(const QStringList& depositos)> ElegirDeposito;
  };

  struct Punto {
    QString idPunto;
    QString Descripcion;
    // "Descripcion (idPunto)".
    QString Texto() const;
  };

  // usuario empty: the one logged in; inventario empty: the current one.
  PedidosWebMercancia(clsDB& db, bool esEntrada, QString usuario = {}, QString inventario = {});

  // The exchange client used (tests hand a stand-in); null: the installed
  // one.
  void EstablecerServicio(std::shared_ptr<ServiciosIntercambioMercancia> s) { servicio_ = std::move(s); }
  // Called before the named steps of this side inside the transaction of a
  // download's saving ("descarga"); false fails that step. Unset: all go on.
  void EstablecerAntesDe(std::function<bool(const QString& paso)> f) { antesDe_ = std::move(f); }

  bool EsEntrada() const { return esEntrada_; }

  // ---- web order mode (central installation)
  // An entry window on an installation the service distributes entries to.
  bool RecepcionVWEBHabilitado();
  bool ModoVelmoraWeb() const;
  void SetModoVelmoraWeb(bool valor) { modoWeb_ = valor; }
  static QString TituloOrdenPuntos() { return QStringLiteral("Orden de Entrada de Mercancía hacia los Puntos"); }
  static QString TituloModoWeb() { return QStringLiteral("Orden de Entrada de Artículos"); }
  // The points, ordered by code; with soloPedidosInventario those that
  // receive inventory orders.
  QList<Punto> Puntos(bool soloPedidosInventario);
  // The inventory of the point's branch; empty when the point or its
  // branch is not there.
  QString InventarioPunto(const QString& idPunto);
  // The warehouses the user may pick for the document: in web order mode
  // those of the destination point's inventory (none while no point is
  // chosen), else those of the current inventory; of entry or exit as the
  // document is. False when they could not be read.
  bool DepositosDocumento(const QString& idPunto, QStringList& codigos, QString& inventario);
  // Checks a web order before it is saved: a destination point, a numeric
  // order number that no other entry of the supplier uses (idDocumento:
  // the entry being saved again, 0 for a new one). False with the message.
  bool ComprobarOrdenWeb(const QString& idPunto, const QString& proveedor, const QString& numeroPedido,
                         qint32 idDocumento, QString& error);
  // The delivery date of a web order as shown: the last connection with
  // the date mask when the order is confirmed, else empty.
  static QString FechaEntrega(const QVariant& completo, const QVariant& ultimaConexion);
  // The search filter of the web-order searches (1 delivered, 2 pending,
  // 3 every web order, to be found by its number) over IngresoMercancia
  // aliased `alias`; empty for any other mode.
  static QString FiltroBusquedaOrdenes(const clsSQLSyntaxEngine& s, qint32 modo, const QString& alias = {});

  // ---- the one status test of an entry exchanged with the service
  static QString CondicionConfirmada(const clsSQLSyntaxEngine& s, const QString& alias = {});
  static QString CondicionPorConfirmar(const clsSQLSyntaxEngine& s, const QString& alias = {});

  // ---- download (receiving installation)
  // For an order (tipo 2): no earlier valid entry of the same order waits
  // for its confirmation (else its message, with the entry's code, number
  // and date). Invoices and delivery notes pass. False also when the
  // database could not be read.
  bool PedidoSinEntradaPendienteOK(qint32 tipo, const QString& numero);
  // Asks which document, checks it and receives it into the collection,
  // emptied first: its lines, supplier, order and document numbers, kept
  // to the lines the service sent (RestringidoVWEB). False, after its
  // message (none when the user cancelled), with the collection untouched
  // (emptied when the received lines could not be added).
  bool TraerPedidoVWEB(clsRenglonESInventario& c, const Preguntas& p);
  // The download just received is saved at once (no question left to the
  // user): the user holds the right to validate received entries (1604),
  // and the serialised lines are complete, or there are none and the user
  // lacks permission 1606. Rights are checked silently.
  bool GuardarAlDescargar(const clsRenglonESInventario& c, bool serialesCompletos);
  // Saves the downloaded document as a new entry in one transaction: the
  // posting of its lines with the header given (supplier, order and
  // document numbers from the download, empty numbers as "0"), the kind of
  // document and central order it came from, and each line's central
  // identity; a sale of the service is claimed for good in the same
  // transaction (vwebVentasDescargadas), so that it is never entered twice.
  // Needs the right to validate received entries (1604).
  // Everything is checked first; on failure nothing is written and error
  // says why. idIngreso: the new entry.
  bool GuardarDescarga(clsRenglonESInventario& c, const DocumentoEntradaSalida& encabezado,
                       ServiciosEntradaSalidaInventario& posteo, qint32& idIngreso, QString& error);
  // The kind of the document last received; -1 before any.
  qint32 TipoDescargado() const { return tipoDescargado_; }

  // ---- confirmation at the central service
  // The entry is a valid, standing entry not yet confirmed.
  bool EntradaPorConfirmar(qint32 idIngreso);
  // On opening an entry: confirms it when this window receives and it is
  // not confirmed yet. False when a confirmation was tried and failed
  // (after its message).
  bool ChequearEntregadoVWEB(qint32 idIngreso);
  // Reports the entry to the central service and, when the service's
  // answer names this very entry, marks it confirmed. The event "EAROK"
  // or "EARER" is logged afterwards. False with the reason.
  bool ConfirmarEntrada(qint32 idIngreso, QString& error);

 private:
  ServiciosIntercambioMercancia& servicio();
  bool paso(const char* nombre, QString& error);
  bool depositosEntrada(QStringList& codigos);
  bool confirmada(qint32 idIngreso);
  bool yaDescargado(const QString& proveedor, qint32 tipo, const QString& numero, qint32& idIngreso);
  // The sale of the service was entered here (vwebVentasDescargadas), in
  // entry idIngreso; also true when that could not be read.
  bool ventaIngresada(qint32 venta, qint32& idIngreso);
  QString usuario() const;

  clsDB& db_;
  bool esEntrada_;
  QString usuario_;
  QString inventario_;
  bool modoWeb_ = false;
  std::shared_ptr<ServiciosIntercambioMercancia> servicio_;
  std::function<bool(const QString&)> antesDe_;
  qint32 tipoDescargado_ = -1;
  QString pedidoDescargado_;
};

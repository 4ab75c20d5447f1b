#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

#include "cambios/clsRegTS.h"
#include "lineas/ApartadoCargado.h"
#include "lineas/LineaVenta.h"
#include "lineas/OrdenServicioCargada.h"
#include "lineas/RenglonQuitadoVenta.h"
#include "encabezado/EncabezadoVenta.h"
#include "venta/PagosVenta.h"

class clsDB;
class clsImpuesto;
class IEditorRenglonServicio;
class IRenglonSeriales;
class IVentanaVenta;

// What the posting of a sale receives: copies of the controller's header,
// lines, row stamp and payments, and how to post.
struct SolicitudPosteoVenta {
  EncabezadoVenta Encabezado;
  std::vector<LineaVenta> Lineas;
  std::vector<RenglonQuitadoVenta> Quitados;
  clsRegTS Sello;
  PagosVenta Pagos;
  bool Contado = false;
  bool EsNueva = false;
  bool SoloGuardar = false;
  bool Apartado = false;
  bool CobroAdelantado = false;
  bool ForzarTouch = false;
  bool PermitirRenglonVacio = false;
  // A sale recorded by its totals (EsNota, no lines): its taxes per class,
  // already totalled; the posting stores these instead of the lines' own.
  std::shared_ptr<const clsImpuesto> ImpuestosDocumento;
  // Credit days agreed before the save (a sale not cash): the receivable is
  // written for them without asking; -1 asks as usual.
  qint32 DiasCreditoAcordados = -1;
  // A sale realised by this posting gets its document (an invoice, a
  // credit note for a return) numbered from the system series and
  // registered in the same transaction, unless this workstation prints on
  // a fiscal printer (which numbers it) or the sale has one already. With
  // a fiscal printer the transaction leaves the sale owed its fiscal
  // document instead, for the print that follows the commit.
  bool NumerarDocumento = false;
  // Inside the posting's transaction, after the sale row is stamped: what
  // the caller writes with the sale (its own document row...). False with
  // the reason rolls everything back.
  std::function<bool(clsDB& db, const EncabezadoVenta& guardado, QString& motivo)> DentroDeLaTransaccion;
  // The serial set of the lines, owned by the caller for the length of the
  // call; null for a sale without one. Its serials are stored with their
  // lines, and the set takes the new movement lines and cycles only once
  // the posting committed.
  IRenglonSeriales* Seriales = nullptr;
  // The sale's service lines (null or empty: none). Their orders, one per
  // patient, are prepared before the transaction, saved with their
  // supplies' exit inside it after the stock, stamped with the sale after
  // its lines, and adopted by the lines only once the posting committed.
  std::shared_ptr<IEditorRenglonServicio> Servicios;
  // The service orders the sale invoices whole, with the stamps they were
  // loaded with: closed by the posting while they still carry them.
  std::vector<OrdenServicioCargada> OrdenesCargadas;
  // The customer's layaway rows the lines were loaded from (their lines
  // carry idApartado), with what each held then: a posting that moves the
  // stock takes from them what the lines sell, in its transaction, while
  // they still hold it.
  QString ClienteApartado;
  std::vector<ApartadoCargado> ApartadosCargados;
};

// What the posting gives back once its transaction has ended: after a
// commit the header, stamp and lines as stored; after a rollback only the
// reason (shown by the caller) and whether another station had changed the
// sale.
struct ResultadoPosteoVenta {
  bool Guardado = false;
  bool ConflictoConcurrencia = false;
  QString Motivo;
  EncabezadoVenta Encabezado;
  clsRegTS Sello;
  std::vector<LineaVenta> Lineas;
  // ---- after-save updates
  // What could not be tidied after the commit of a stored sale (the sale
  // itself stands); empty when everything ran. The caller tells the user.
  QString Aviso;
  // The stamps of OrdenesCargadas after they were closed, in their order.
  std::vector<qint64> SellosOrdenes;
};

// The result of a step that runs inside the caller's transaction or on its
// own: false with the reason, which the caller shows after the rollback.
struct ResultadoPasoVenta {
  bool Ok = false;
  QString Motivo;
};

// The posting engine of sales: stores a sale with its lines, stock and
// payments in one transaction, and the other writes of a whole sale. The
// posting never asks anything (all questions come before it) and never
// touches the caller's objects. Until the engine is installed every member
// refuses, saying what is not available.
class IPosteoVenta {
 public:
  virtual ~IPosteoVenta() = default;

  // Posts the sale in one transaction of its own.
  virtual ResultadoPosteoVenta GuardarVenta(const SolicitudPosteoVenta& solicitud, IVentanaVenta* ventana);
  // Before the sale is paid (the quick cash, the payment window, a charge
  // in advance) or anything is asked about it: whether the stock its lines
  // take is there for the user it is posted for, silently, with the rules
  // the posting applies (a line that may go short goes on, one that may
  // not is refused). False with the reason of the first line refused.
  // Nothing is written. The posting checks again under its lock. Without
  // the engine there is nothing to check: the save refuses on its own.
  virtual ResultadoPasoVenta ExistenciaAntesDelCobro(const SolicitudPosteoVenta& solicitud);
  // Before a refund of `devolver` (above 0) of the sale `encabezado` is
  // asked for through the box (the quick cash, the payment window): whether
  // the drawer of this workstation's register holds that cash. False with
  // the reason when it does not and nothing else can give it back
  // (`soloEfectivo`: only cash is taken; or the box gives it back by no
  // other form); true with the reason when other forms still may. Nothing
  // is written; the posting checks again under the register's lock.
  // Without the engine there is nothing to check.
  virtual ResultadoPasoVenta EfectivoAntesDelCobro(const EncabezadoVenta& encabezado, const Monto& devolver,
                                                   bool soloEfectivo);
  // Deletes a stored draft sale with its lines and companions.
  virtual ResultadoPasoVenta EliminarVenta(qint32 idVenta);
  // Inside the caller's transaction, for an annulled sale: its cash
  // movements are zeroed ...
  virtual ResultadoPasoVenta AnularMovimientosCaja(clsDB& db, qint32 idVenta);
  // ... and its receivable is removed.
  virtual ResultadoPasoVenta EliminarCuentaPorCobrar(clsDB& db, qint32 idVenta);
  // After the commit, once the caller's issue of the sale's document is
  // over (issued, declined, or failed and told): the fiscal document the
  // posting left owed is no longer owed, so the next opening of the till
  // does not issue it again. Without the engine nothing is owed.
  virtual void DocumentoFiscalAtendido(qint32 idVenta);

  // "<que> no está disponible en esta instalación."
  static QString NoDisponible(const QString& que);
};

#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

#include "caja/SesionCaja.h"
#include "lineas/PermisosExistencia.h"
#include "stock/ContextoAjusteSistema.h"
#include "venta/IPosteoVenta.h"

class clsDB;
class clsRenglonFactura;

// Posts a sale in one transaction: its stock, its header row, its payments
// or receivable, its lines with their companions, its tax totals and the
// stamp that makes it realised. Everything that may be asked is settled
// before the transaction begins; inside it nothing is asked, and a failure
// rolls everything back and is told through the result's reason. The
// posting works on copies of what it is given: the header, stamp and lines
// it returns are those committed, never those of a rolled-back attempt, so
// the same request can simply be tried again.
//
// On an existing sale the first statement is the update of its header row
// under the stamp the station read: one row, or another station changed the
// sale (a conflict). A server that gives up on a deadlock has undone the
// whole attempt, which is then run again from the start a few times.
class PosteoVenta : public IPosteoVenta {
 public:
  // The steps of the transaction, in their order.
  enum class Paso {
    Inicio, Inventario, Servicios, Encabezado, Pagos, Renglones, Relacionadas, Impuestos, Lote, Sello, Documento,
    Confirmado, CuentaAfectada
  };
  static QString NombrePaso(Paso p);

  // db: the connection to post on; null for the application's.
  explicit PosteoVenta(clsDB* db = nullptr) : db_(db) {}

  ResultadoPosteoVenta GuardarVenta(const SolicitudPosteoVenta& solicitud, IVentanaVenta* ventana) override;
  // With the context and the posting user's stock rights the save uses.
  ResultadoPasoVenta ExistenciaAntesDelCobro(const SolicitudPosteoVenta& solicitud) override;
  ResultadoPasoVenta EfectivoAntesDelCobro(const EncabezadoVenta& encabezado, const Monto& devolver,
                                           bool soloEfectivo) override;
  // What a cash sale is paid for: its total, the amount its payment rows
  // must add up to. No credit balance of the customer is taken by the
  // save, so none is deducted.
  static Monto MontoAPagar(const SolicitudPosteoVenta& s);
  // The stock rights of the user the sale is posted for (158: a line of the
  // default lot may go short; 159: without a warning), read silently.
  static PermisosExistencia PermisosExistenciaDe(const QString& usuario);
  // Whether the save asks how the sale is paid: cash, really charged now
  // (neither only saved, nor charged already in advance, nor taken as quick
  // cash), for an amount.
  static bool PideFormaDePago(const SolicitudPosteoVenta& s, bool yaCobrado);
  // The sale makes service orders of its service lines: it has some and
  // is posted (neither a draft nor only saved).
  static bool ConServicios(const SolicitudPosteoVenta& s);
  // A live line invoices an instalment or a line of a stored order.
  static bool TieneCuotasServicio(const SolicitudPosteoVenta& s);
  // Whether the save numbers the sale's document from the system series:
  // asked for, realised by this save, without a document of its own and
  // with no fiscal printer on this workstation to number it.
  bool NumeraDocumento(const SolicitudPosteoVenta& s) const;
  // The sale no longer owes the fiscal document its save left owed.
  void DocumentoFiscalAtendido(qint32 idVenta) override;
  // ---- deletion of a draft sale (body in PosteoVentaEliminacion.cpp)
  ResultadoPasoVenta EliminarVenta(qint32 idVenta) override;
  // ---- the money of an annulled sale, in the annulment's transaction
  // (bodies in PosteoVentaEliminacion.cpp)
  ResultadoPasoVenta AnularMovimientosCaja(clsDB& db, qint32 idVenta) override;
  ResultadoPasoVenta EliminarCuentaPorCobrar(clsDB& db, qint32 idVenta) override;

  // Called as each step begins (Confirmado: right after the commit); false
  // makes that step fail as if its statement had. Unset: every step runs.
  std::function<bool(Paso)> AlPaso;
  // The company, branch, inventory and user the sale is stamped with;
  // unset: the current ones.
  std::optional<ContextoAjusteSistema> Contexto;
  // The attempts a deadlocked transaction is given in all.
  qint32 IntentosInterbloqueo = 4;
  // Whether this workstation prints on a fiscal printer; unset: the
  // installed issuing routes say.
  std::function<bool()> ImpresoraFiscalHabilitada;
  // The station the sale is saved from (Ventas.Estacion); unset: this
  // workstation's identifier.
  std::optional<QString> Estacion;
  // How many attempts the last call made.
  qint32 Intentos() const { return intentos_; }

 private:
  enum class Fin { Fallo, Conflicto };
  struct Intento;
  clsDB& db() const;
  // One attempt inside the runner's transaction; false with the reason.
  bool escribir(const SolicitudPosteoVenta& s, Intento& w, IVentanaVenta* ventana);
  bool preparar(const SolicitudPosteoVenta& s, clsDB& db, ResultadoPosteoVenta& r, bool& yaRealizada,
                bool& yaCobrado);
  bool paso(Paso p, Intento& w);
  // Asks where a refund of `aDevolver` goes, the box or the customer's
  // account: the posting's result when the answer settles it (`r` with the
  // reason when given up, or the posting on the account), nothing when the
  // refund goes on through the box.
  std::optional<ResultadoPosteoVenta> DestinoElegido(const SolicitudPosteoVenta& s, const Monto& aDevolver,
                                                     IVentanaVenta* ventana, ResultadoPosteoVenta r);
  // Before anything is asked or paid: whether the stock the sale takes is
  // there for the user it is posted for, as the posting will find it.
  // False with the reason of the first line it refuses.
  static bool ExistenciaAlcanza(const SolicitudPosteoVenta& s, clsDB& db, const ContextoAjusteSistema& contexto,
                                const PermisosExistencia& permisos, QString& motivo);
  // Whether the sale is to get a document of its own from this save.
  static bool PideDocumento(const SolicitudPosteoVenta& s);
  // The fiscal document (0 invoice, 6 credit note) a sale that asks for a
  // document owes when this workstation's fiscal printer numbers it: one
  // with lines and an amount to print; -1 for none.
  static qint32 DocumentoFiscal(const SolicitudPosteoVenta& s);
  bool conImpresoraFiscal() const;
  // The company's invoices are electronic only (Mexico): without the
  // electronic invoice the system series never numbers one.
  bool facturaSoloElectronica(clsDB& db, const QString& idCompania) const;
  // ---- web-shop orders
  static SesionCaja sesionPedido(const Intento& w);

  clsDB* db_;
  qint32 intentos_ = 0;
};

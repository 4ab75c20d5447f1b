#pragma once
#include <QString>
#include <QtGlobal>

#include <vector>

#include "lineas/InfoCuotaServicio.h"
#include "servicios/ServicioCuotaSolicitud.h"

class clsDB;
class clsRenglonFactura;
struct LineaVenta;

// The ties of a sale's lines to service orders: lines that invoice an
// order or one of its instalments, the checks that such an instalment is
// neither billed twice nor changed meanwhile, and what the save of a sale
// marks on the orders and costs from the commission engine.
//
// The operations that run inside the save's transaction take the caller's
// database object, never ask, and give the reason of a refusal for the
// caller to show after its rollback.
class ServiciosRenglones {
 public:
  static constexpr qint32 kTipoItemServicio = 2;

  ServiciosRenglones(clsRenglonFactura& renglones, clsDB& db) : r_(renglones), db_(db) {}

  // ---- adding (asks and tells: outside a transaction)

  // Adds the line of `nuevo` (a whole service line when idCuota is -1, else
  // its instalment): read-only, never merged. Unless noChequearCargadas,
  // an order already loaded whole refuses it; an instalment already in the
  // sale is refused too.
  bool AgregarRenglonCuotaServicio(const InfoCuotaServicio& nuevo, bool noChequearCargadas);
  // The touch point of sale picks one instalment of the customer's orders.
  // On success idCliente becomes the order's customer.
  bool SeleccionarCuotaServicioParaAgregar(QString& idCliente);
  // The request of the service-order window: the whole order (its service
  // and supply-for-sale lines) or one instalment of one of its service lines.
  bool CargarServicioCuota(const ServicioCuotaSolicitud& s);
  // Notes order idOrden as invoiced whole by the sale, with its row's stamp.
  // False when it is already noted, a live line already carries it, or the
  // order no longer exists.
  bool RegistrarOrdenServicioCargada(qint32 idOrden);

  // ---- checks

  bool TieneRenglonServicio() const;
  // False (and the warning shown when avisar) when a live line already
  // invoices the same instalment of the same order line.
  bool CuotaServicioNoAgregadaOK(const InfoCuotaServicio& info, bool avisar = true) const;
  // Every live instalment line of a service line still matches its stored
  // instalment: same amount and, unless ignorarVentaGuardada, not invoiced
  // by a stored sale since. The first line that fails ends the check with
  // the reason; avisarError shows it (never inside a transaction).
  static bool VerificarIntegridadInfoCuotaServiciosOK(const clsRenglonFactura& renglones, clsDB& db,
                                                      bool avisarError, bool ignorarVentaGuardada, QString& razon);
  // The form the save of the lines calls in its transaction: the
  // instalments may already carry the sale being saved; nothing is shown.
  static bool VerificarIntegridadInfoCuotaServiciosOK(const clsRenglonFactura& renglones, clsDB& db,
                                                      QString& razon) {
    return VerificarIntegridadInfoCuotaServiciosOK(renglones, db, false, true, razon);
  }
  static QString MensajeCuotasCambiadas();
  // Before a validated sale is saved: every live line of a service item
  // sold (quantity above 0) that has neither a service line nor an order
  // line gets its service line now; the first refused stops the sale (its
  // reason shown).
  bool ChequearRenglonesConServicioOK(const QString& servidorPredeterminado);

  // ---- in the save's transaction

  // Costs the instalment and service lines (unless a draft), stamps the
  // sale on the service lines it created, then, for a sale realised (not
  // a draft, not only kept), closes the orders invoiced whole. The new
  // stamps of the closed orders go to sellosNuevos, to be adopted only
  // after commit (AdoptarSellosOrdenes).
  bool MarcarTablasRelacionadas(qint32 idVenta, bool huboPagoTDC, bool ventaEsBorrador, QString& razon,
                                std::vector<qint64>* sellosNuevos = nullptr, bool ventaRealizada = true);
  // Closes each order invoiced whole while its row still has the stamp it
  // had when loaded; an order changed or deleted by another station since
  // fails the result (the others are still walked).
  bool MarcarOrdenesServicioCerradas(qint32 idVenta, QString& razon, std::vector<qint64>* sellosNuevos = nullptr,
                                     bool agendaManual = false);
  void AdoptarSellosOrdenes(const std::vector<qint64>& sellos);

  bool CostearCuotasServicioOK(bool huboPagoTDC, qint32 idVenta, QString& razon);
  // The instalment a line invoices becomes the sale's by one conditional
  // update; false (the instalments changed) when another sale holds it.
  bool ReclamarCuotaServicioOK(const InfoCuotaServicio& info, qint32 idVenta, QString& razon);
  bool CostearRenglonesServicioOK(bool huboPagoTDC, qint32 idVenta, QString& razon);
  bool CostearRenglonComisionOK(qint32 id, const InfoCuotaServicio& info, qint32 idVenta, bool huboPagoTDC,
                                bool ventaEsSalida, QString& razon);
  // The line's CAP share from its item's department; false, the line
  // untouched, when the item has no department row.
  bool CargarPorcentajeCAPOK(qint32 id);

  // The workstation closes the orders' schedules by hand.
  void SetAgendaManual(bool v) { agendaManual_ = v; }

  // The line that invoices `info` (no stored row, no cost for an
  // instalment), as AgregarRenglonCuotaServicio adds it. False with the
  // reason when the order line has no such instalment.
  static bool ArmarLineaCuota(const InfoCuotaServicio& info, LineaVenta& linea, QString& razon);

 private:
  clsRenglonFactura& r_;
  clsDB& db_;
  bool agendaManual_ = false;
};

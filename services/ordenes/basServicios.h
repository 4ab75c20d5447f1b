#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "numeros/Monto.h"

class clsDB;
class clsRenglonServicio;
class EntornoServicios;
class IVentanaServicio;
struct typeFinanciamientoServicio;
struct typeCuotaServicio;

// The operations both order windows share. Each change of a stored order
// is one transaction whose first statement moves the order's stamp, and
// only while the row still holds the stamp the window loaded: of two
// stations acting on one order one wins, the other writes nothing, reloads
// and is told. Everything the user is asked comes before the transaction;
// what the user is told, and the window's reload, after it.
class basServicios {
 public:
  // The steps of a change, for the failure hook.
  enum class Paso { Sello, Historial, Evento, Aviso, Desvincular, Eliminar, EventoNegocio, Confirmar };
  // How a change ended.
  enum class Resultado { Hecho, Conflicto, Fallo, Cancelado };

  static constexpr qint32 kPermisoEliminar = 523;
  static constexpr qint32 kMarcaAbierto = 0;
  static constexpr qint32 kMarcaCerrado = 1;

  basServicios(clsDB& db, std::shared_ptr<EntornoServicios> entorno);

  // Asked before each step; false makes that step fail. Unset: none fails.
  std::function<bool(Paso)> fallar;

  // --- Concurrency.
  // The early check of a window's action: true for a new order and while
  // the stored stamp is the window's; otherwise the window reloads and the
  // user is told. It does not decide (the stamped write does).
  bool VerificarSello(IVentanaServicio& v);
  // Stamps the order as touched by the user; false when another station
  // changed it meanwhile (told).
  bool MarcarModificadoPor(IVentanaServicio& v);

  // The supplies editor of a service line (Tipo 3, consumed supplies) of
  // an order that is not closed; absent when nothing was edited, else the
  // editor's answer. The line is the only service line, or the one the user
  // picks.
  std::optional<bool> EditarInsumosServicio(clsRenglonServicio& renglones, qint32 Tipo, IVentanaServicio& v,
                                            bool& HayQueRecalcular);

  // --- One field of the header at a time.
  bool ActualizarDescripcionServicio(IVentanaServicio& v, const QString& texto);
  bool ActualizarObservacionesServicio(IVentanaServicio& v, const QString& texto);
  bool ActualizarVisitaDomicilio(IVentanaServicio& v, qint32 ADomicilio, const QDateTime& fecha,
                                 const QString& idPersonal);
  bool ActualizarPacienteServicio(IVentanaServicio& v, const QString& idPaciente);
  bool ActualizarGarantiaServicio(IVentanaServicio& v, bool EsGarantia, const QString& numero);
  // The clinical history an opened order needs, asked when the workstation
  // demands one and written when it changed. False when still missing.
  bool AsegurarHistoriaServicio(IVentanaServicio& v);
  // idHistoria of the history whose code is `codigo` (a whole number);
  // empty when the code is empty, not a number or unknown.
  QString IdHistoriaServicio(const QString& codigo);
  Monto MontoEstimadoServicio(qint32 idOrden);
  // Asks the estimate when the order has no billable line (else clears
  // it) and stores it; false when cancelled or not stored.
  bool EstablecerMontoEstimado(IVentanaServicio& v, qint32 renglonesFacturables);

  // --- Named states.
  static QString TituloEstadoServicio(clsDB& db, qint32 idEstado, QString& explicacion, bool& notificarCliente,
                                      bool& notificarDirector);
  Resultado CambiarEstadoServicio(IVentanaServicio& v);
  // Asked when no state has been named yet: where they are kept, and
  // whether to keep them now.
  static QString TextoSinEstados();
  bool HayEstadosServicio();
  bool ServicioCerrado(qint32 idOrden);
  bool PuedeModificarServicio(IVentanaServicio& v, bool ComprobarFacturado);
  qint32 IdVentaServicio(IVentanaServicio& v);

  // --- Marks.
  Resultado MarcarServicio(qint32 Marca, bool Valor, IVentanaServicio& v);

  // --- Events. With an empty descripcion the user types the note (which
  // needs the right to register events); a caller's text is written as it
  // is. On return descripcion holds the text used.
  Resultado RegistrarEventoServicio(IVentanaServicio& v, QString& descripcion, qint32 Tipo, bool SinVerificar);

  // --- Deleting, the day code, the final consumer.
  Resultado EliminarServicio(IVentanaServicio& v);
  QString SiguienteCodigoDia();
  bool ValidarClienteDEFServicio(bool Iniciando, IVentanaServicio& v);

  // --- Instalments: pay (or cover) the selected instalment of the
  // financing tab, or reverse its receipt. Pestana is the window's current
  // tab (4: financing); nothing happens on another tab or with no row.
  void PagarCuotaServicio(clsRenglonServicio& renglones, qint32 Pestana, IVentanaServicio& v, bool AplicarCobertura);
  void RevertirPagoCuota(clsRenglonServicio& renglones, qint32 Pestana, IVentanaServicio& v);

  // The new server and role of a line in two pick lists (the staff who
  // serve and the current server; the active roles); false when either was
  // not chosen.
  bool SeleccionarServidorRol(QString& nuevoServidor, QString& nuevoRol, const QString& servidorActual);

  // The customer's mobile number for text notices (11 digits), empty when
  // the stored phones give none.
  static QString TelefonoMovil(const QString& telefonos);
  static QString TextoReintentar();
  static QString TituloReintentar();

 private:
  using Columnas = std::vector<std::pair<QString, QVariant>>;
  Resultado cambiarOrden(IVentanaServicio& v, const Columnas& columnas, const std::function<bool()>& cuerpo = {});
  bool actualizarCampo(IVentanaServicio& v, const Columnas& columnas, const QString& confirmacion);
  bool paso(Paso p);
  bool fallo(const QString& motivo);
  bool insertarEvento(qint32 idOrden, qint32 tipo, const QString& texto);
  bool generarAvisoSMS(qint32 idOrden);
  bool marcarAvisosSMSListos(qint32 idOrden);
  bool historiaPendiente(IVentanaServicio& v, QString& historia, QString& paciente, bool& cambia);
  void conflicto(IVentanaServicio& v);
  void avisar(const QString& texto, int estilo, const QString& titulo = QString());
  QString producto();

  clsDB& db_;
  std::shared_ptr<EntornoServicios> entorno_;
  QString motivo_;

  // --- Instalments
 public:
  static constexpr qint32 kPermisoRevertirPago = 540;
  static constexpr qint32 kPestanaFinanciamiento = 4;
  static constexpr qint32 kFichaVenta = 32;
  static constexpr qint32 kTipoEventoReverso = 41;
  // How an instalment is settled (PreguntarFormaPagoCuota).
  static constexpr qint32 kPagoFactura = 1;
  static constexpr qint32 kPagoRecibo = 2;
  // The steps of a receipt and of its reversal, for the failure hook.
  enum class PasoCuota { Sello, Pago, Montos, Evento, Desvincular, Caja, Movimiento, EventoNegocio, Confirmar };
  std::function<bool(PasoCuota)> fallarCuota;

  // 1 invoice, 2 receipt, 0 none chosen; receipt proposed when the plan has
  // one already.
  qint32 PreguntarFormaPagoCuota(const typeFinanciamientoServicio& plan);
  // Invoices instalment `cuota` of line `renglon` in the sale window.
  Resultado FacturarCuotaServicio(qint32 renglon, qint32 cuota, clsRenglonServicio& renglones,
                                  typeFinanciamientoServicio& plan, IVentanaServicio& v);
  // A customer's advance for the instalment: the advance, the instalment's
  // link, its plan re-split, the paid amounts and the order's event are
  // stored in the advance's one transaction under the order's stamp.
  Resultado ReciboCuotaServicio(qint32 renglon, qint32 cuota, clsRenglonServicio& renglones,
                                typeFinanciamientoServicio& plan, IVentanaServicio& v);
  // The amount to settle (the whole initial payment without asking); a
  // different amount re-splits what the line still owes (in memory) and
  // moves `cuota` to the instalment of that amount. False when cancelled
  // or refused.
  bool PedirMontoCuota(qint32 renglon, qint32& cuota, clsRenglonServicio& renglones, typeFinanciamientoServicio& plan,
                       bool& MontoDistinto, Monto& monto, IVentanaServicio& v);
  void AsignarCoberturaCuota(const QString& idCliente, const QString& idPaciente, IVentanaServicio& v,
                             qint32 renglon, qint32 cuota, const typeCuotaServicio& datos);
  // Inside the caller's transaction: the instalments lose the advance, and
  // the advance goes with its cash only while nothing else holds it (not
  // applied, no cash of a closed shift, no bank movement, no visit);
  // otherwise both stay. False when a statement failed.
  bool EliminarReciboCuota(qint32 idMovimientoCuenta, bool& ReciboEliminado);
  // The receipt's concept, cut to 255 characters.
  static QString ConceptoReciboCuota(qint32 cuota, bool MontoDistinto, qint32 idOrden, const QString& descripcion);
  static QString TextoNoFinanciado();
  static QString TextoCuotaFacturada();
  static QString TextoCuotaAbonada();
  static QString TextoCuotaCubierta();
  static QString TextoSinCuotaElegida();
  static QString TextoCostosSinDefinir();
  static QString TextoMezclaCuotas();
  // Told when "Pagar Cuota" follows the way the order's instalments were
  // already settled.
  static QString TextoSigueConFactura();
  static QString TextoSigueConRecibo();
  // Why an instalment of an order of the final consumer is not paid with a
  // receipt on account; `conRecibos`: the order already has receipts, which
  // its whole invoice applies.
  static QString TextoReciboConsumidorFinal(bool conRecibos);
  static QString TextoSinPago();
  static QString TextoVentaDeCuota();
  // An instalment invoiced at the till, which the office sale window does
  // not open: numero is its invoice's number, 0 when it has none.
  static QString TextoCuotaFacturadaEnPunto(qint32 numero);
  static QString TextoVentaDeCuotaEnPunto(qint32 numero);
  // Selecting an instalment of nothing to pay, with no other one owed on
  // its line.
  static QString TextoCuotaSinMonto();

  // Why the sale of an instalment is shown: looked at (the double click),
  // an invoiced instalment's pay or reverse button, or an order invoiced
  // whole.
  enum class MotivoVentaCuota { Consulta, Pagar, Revertir, OrdenFacturada };
  // An office sale opens in the sales card, to look at only, after the
  // announcement the reason has; a till's sale, which that card does not
  // open, is named by its invoice instead, and nothing is announced.
  void MostrarVentaCuota(IVentanaServicio& v, qint32 idVenta, MotivoVentaCuota motivo);
  static QString TextoReciboEliminado();
  static QString TextoReciboDesvinculado();

 private:
  bool pasoCuota(PasoCuota p);
  void mostrarVenta(IVentanaServicio& v, qint32 idVenta);
  bool moverSelloEn(clsDB& db, IVentanaServicio& v, bool& cambiada);
};

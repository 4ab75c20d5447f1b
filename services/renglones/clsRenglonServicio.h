#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "cambios/clsRegTS.h"
#include "numeros/Monto.h"
#include "ordenes/DatosOrdenServicio.h"
#include "ordenes/IRenglonesOrdenServicio.h"
#include "renglones/AnotacionesRenglon.h"
#include "renglones/EntornoRenglonServicio.h"
#include "renglones/typeLineaServicio.h"

class QObject;
class clsDB;

// The lines of one service order in memory: services with their supplies,
// servers, plan and installation, elements occupied, articles sold and
// supplies used. Positions are 1-based and contiguous.
//
// Bound to a stored order (after CargarRenglones) every accepted change of
// a line is written at once, in a transaction of its own that first moves
// the order's stamp (so of two stations changing one order exactly one
// does); unbound (a sale's lines, a new order) the lines stay in memory
// and AgregarRenglones writes them inside the caller's transaction.
//
// Stored rows change in place: a line, a supply and an instalment keep
// their keys and what others marked on them (payments, covers, goods
// exits, commissions); only rows whose line, supply or instalment is gone
// are removed, and a paid, covered or issued one never is: the save is
// refused instead. Memory takes the keys of a save only once it has
// committed, so a failed save leaves the lines as they were.
class clsRenglonServicio : public IRenglonesOrdenServicio {
 public:
  // The steps of a save, for the failure hook.
  enum class Paso { Orden, Eliminar, Renglon, Insumos, Cuotas, Personal, Costos, Instalacion };

  struct OpcionesAgregar {
    qint32 Tipo = 0;
    bool PrecargarRenglon = false;
    typeLineaServicio RenglonAPreCargar;
    QString idItem;
    bool QuitarFinanciamiento = false;
    bool OcultarPBItem = false;
    QString ServidorPredeterminado;
    bool FijarPrecioUnitario = false;
    Monto PrecioUnitarioFijado;
    // The tax of the sale line the service line is billed by, when it is
    // one: the line and its plan are taxed as the sale taxes it.
    bool FijarImpuesto = false;
    bool ExentoFijado = false;
    qint32 ClaseIFijada = 0;
    bool OcultarPBPaciente = false;
  };

  // The order's summary flags as its lines give them.
  struct IndicadoresOrden {
    bool TieneVariasCuotas = false;
    bool TieneInsumosCostoCero = false;
    bool TieneCuotasFacturadas = false;
    bool TieneCuotasAbonadas = false;
  };

  // The service lines of a loaded order by their keys.
  using Servicios = std::map<qint32, typeLineaServicio*>;

  struct TotalesPlan {
    Monto Total, Abonado, Facturado, Resta, Cubierto;
  };

  static constexpr qint32 kLargoAnotacion = 150;
  static constexpr qint32 kLargoAux = 25;
  static constexpr qint32 kLargoModoCantTexto = 60;

  // entorno: the installation's answers (null: the running application's).
  explicit clsRenglonServicio(clsDB& db, std::shared_ptr<EntornoRenglonServicio> entorno = nullptr);

  // Asked before each write step; false makes it fail (tests).
  std::function<bool(Paso)> fallar;

  // --- Set-up and presets.
  void Limpiar();
  void SetFPadre(QObject* padre) { padre_ = padre; }
  QString idClientePrecargar() const { return idCliente_; }
  // Empties the patient of every line and forgets the headers prepared.
  void idClientePrecargar(const QString& v);
  QString idPacientePrecargar() const { return idPaciente_; }
  // An empty value leaves the preset as it was.
  void idPacientePrecargar(const QString& v);
  // The lines stay in memory, detached from their order, to be saved as a
  // new one.
  void QuitarVinculoRegistro();
  bool VinculoRegistro() const { return vinculo_; }
  qint32 idOrdenRegistro() const { return idOrdenRegistro_; }
  // The bound order's stamp after the last committed change.
  const clsRegTS& SelloOrden() const { return sello_; }
  // What stopped the last refused operation (also told to the user where
  // the operation shows its refusals).
  const QString& Motivo() const { return motivo_; }
  qint32 ErrorRenglonCantidad() const { return errorRenglon_; }

  // --- Adding, editing, removing.
  // The index of the line added, 0 when none was.
  qint32 PromptAgregar(const OpcionesAgregar& o);
  bool PromptEditar(qint32 id, bool QuitarFinanciamiento, bool OcultarPBItem);
  // Completes and appends the line; bound, it is stored first and added
  // only when stored. The new index, 0 when the store failed.
  qint32 AgregarT(typeLineaServicio linea);
  bool CompletarRenglonT(typeLineaServicio& linea) const;
  typeLineaServicio DevolverLineaServicioT(qint32 indice) const;
  // The key line i (1-based) has under order idOrden in the database: the
  // one the save now in its transaction wrote for it, else the one it was
  // loaded with; 0 when the line is not one of that order's (a sale's
  // lines go to one order per patient).
  qint32 ClaveRenglonEscrito(qint32 indice, qint32 idOrden) const;
  // The line itself, without a copy; null outside the collection.
  const typeLineaServicio* Linea(qint32 indice) const;
  bool EstablecerLineaServicioT(qint32 indice, const typeLineaServicio& datos);
  // Bound: line id replaced by `datos` and stored, or left as it was with
  // the failure returned.
  bool CambiarRenglonGuardado(qint32 id, const typeLineaServicio& datos);
  bool EliminarItem33(qint32 id, bool AvisarError);

  // --- Questions.
  qint32 Renglones() const override { return static_cast<qint32>(lineas_.size()); }
  qint32 TipoRenglon(qint32 i) const override { return lineas_.at(static_cast<size_t>(i - 1)).Tipo; }
  bool HayFinanciamiento() const override;
  bool Totales(qint32 Tipo, Monto& TotalGeneral, bool Todos) const;
  bool TieneRenglonesServicio() const { return hayTipo(typeLineaServicio::kServicios); }
  bool HayInsumos() const;
  bool HayVenta() const { return hayTipo(typeLineaServicio::kSuministrosVenta); }
  bool HayElementoOcupar() const { return hayTipo(typeLineaServicio::kElementosOcupar); }
  qint32 NumeroRenglonesServicios() const;
  qint32 NumeroRenglonesFacturables() const;
  qint32 PunteroRenglonDetalle(qint32 idOrdenServicioDetalle) const;
  bool TieneRenglonesParaValidarOK(bool AvisarError);
  bool FacturarRenglonUnicoOK(bool& FacturarUnico, bool Avisar);
  qint32 BuscarInsumo(qint32 indice, const QString& idItem, const QString& idUnidad, const QString& idDeposito) const;
  void AgregarServidorRenglon(qint32 indice, const QString& idPersonal, const QString& idRol);
  qint32 AgregarInsumo(qint32 indice, const QString& idItem, const QString& Descripcion, const QString& idUnidad,
                       const QString& idDeposito, const Monto& Cant, const Monto& CostoUnitario, bool EsInsumo);
  void QuitarInsumo(qint32 indice, const QString& idItem, const QString& idUnidad, const QString& idDeposito);
  bool RenglonTieneCostosDefinidosOK(qint32 indice) const;
  bool TieneCostosDefinidosOK() const;
  bool RenglonesTieneCobertura() const;
  TotalesPlan TotalesFinanciamiento() const;
  static QString ClaveItemInsumo(qint32 renglon, qint32 insumo);
  QString TextoPiezasInstalacion(qint32 indice) const;
  // The line as a list shows it: its description on one line, after the
  // dimensions of an area quantity.
  QString DescripcionRenglonLV(qint32 indice) const;
  // One blank and the amount in the default money mask.
  static QString FormatoMonedaLV(const Monto& monto);
  // The amount in the default money mask, without the leading blank.
  static QString TextoMonto(const Monto& monto);
  // Amounts closer than the currency's least amount are the same.
  static bool MismoMonto(const Monto& a, const Monto& b);
  // The currency's least amount, in which instalments are billed.
  static Monto MinimoMoneda() { return Monto::desdeDiezmilesimas(100); }
  // The key of line n's row in a list ("_n").
  static QString ClaveRenglon(qint32 renglon);
  IndicadoresOrden Indicadores() const;
  // The same of `lineas`, or of those of one patient.
  static IndicadoresOrden IndicadoresDe(const std::vector<typeLineaServicio>& lineas,
                                        const QString* idPaciente = nullptr);

  // --- Guards of a bound line (true at once when unbound). Each tells the
  // user why it refuses.
  bool VerificarCuotasAbonadas(qint32 indice);
  bool VerificarCuotasCubiertas(qint32 indice);
  // permiso 1 or more: an invoiced line may change with that right (another
  // user may grant it; who did goes to autorizadoPor).
  bool VerificarCuotasFacturadas(qint32 indice, qint32 permiso, QString& autorizadoPor);
  static QString TextoCuotasFacturadas(), TextoCuotasAbonadas(), TextoCuotasCubiertas();
  static QString TextoPagosRealizados(), TextoCuotasCubiertasEliminar();

  // --- Storage.
  // idCargado 0: rewrite mode, the lines of patient idPacienteCargado under
  // order idMovimiento, in the caller's transaction (the caller adopts with
  // RenglonesConfirmados after its commit). idCargado n on a bound
  // collection: line n in a transaction of its own, adopted at once when
  // committed.
  bool AgregarRenglones(qint32 idMovimiento, qint32 idCargado, const QString& idPacienteCargado);
  bool AgregarRenglones(clsDB& db, qint32 idOrden, qint32 idVenta, const QString& idPaciente,
                        QString& razon) override;
  void RenglonesConfirmados() override;
  // Loads the lines of the order (ordered by key) and binds the collection
  // to it with the header's stamp; the order's flags as the lines give
  // them go to indicadores (a load writes nothing).
  bool CargarRenglones(const DatosOrdenServicio& encabezado, IndicadoresOrden* indicadores = nullptr);
  // Takes the lines another collection loaded (with its order, binding and
  // stamp), as if this one had loaded them; the other is left empty. The
  // windows read an order aside and keep their own collection object.
  void TomarRenglonesDe(clsRenglonServicio& otra);

  // --- Notes of a stored line.
  bool AgregarAnotacion(qint32 indice, QObject* padre);
  bool AgregarAnotacionTexto(qint32 indice, const QString& texto);
  bool CargarAnotacion(qint32 indice, AnotacionesRenglon& notas);
  static QString TextoTituloAnotacion();
  static QString TextoEtiquetaAnotaciones();

 private:
  // What a save wrote, adopted after the commit.
  struct Guardado {
    std::vector<typeLineaServicio> lineas;
  };

  bool hayTipo(qint32 tipo) const;
  bool fallo(const QString& motivo);
  bool avisar(const QString& texto);
  bool paso(Paso p);
  bool indiceValido(qint32 indice) const { return indice >= 1 && indice <= Renglones(); }
  typeLineaServicio& linea(qint32 indice) { return lineas_[static_cast<size_t>(indice - 1)]; }
  const typeLineaServicio& linea(qint32 indice) const { return lineas_[static_cast<size_t>(indice - 1)]; }
  bool hayCuotaSegun(qint32 indice, const QString& condicion);
  bool editorDisponible();

  // The bound save of line `indice` as `datos`, in its own transaction;
  // memory adopts it only when committed.
  bool guardarVinculado(qint32 indice, const typeLineaServicio& datos);
  bool moverSello(clsDB& db, const std::vector<typeLineaServicio>& lineas, qint64& nuevo);
  bool escribirIndicadores(clsDB& db, qint32 idOrden, const QString& idPaciente,
                           const std::vector<typeLineaServicio>& trabajo);
  bool escribirOrden(clsDB& db, qint32 idOrden, const QString& idPaciente, std::vector<typeLineaServicio>& trabajo);
  bool escribirRenglon(clsDB& db, qint32 idOrden, typeLineaServicio& l, bool existe);
  bool filaProtegida(clsDB& db, qint32 idDetalle, bool& protegida);
  // nuevo: the line's row was just inserted, so it has no rows of its own.
  bool escribirInsumos(clsDB& db, typeLineaServicio& l, bool nuevo);
  bool escribirCuotas(clsDB& db, typeLineaServicio& l, bool nuevo);
  // A stored instalment row as the save finds it, by its number.
  struct FilaCuotaGuardada {
    qint32 clave = 0, idVenta = 0, idMovimientoCuenta = 0;
    bool cubierta = false;
  };
  // Moves the stored rows (and their servers) to the numbers the plan
  // gives them, when it gives any another one; existentes becomes the rows
  // by their new numbers.
  bool moverCuotas(clsDB& db, const typeLineaServicio& l, qint32 n, std::map<qint32, FilaCuotaGuardada>& existentes);
  bool escribirPersonal(clsDB& db, const typeLineaServicio& l, bool nuevo);
  // The cost columns of each instalment: base, card fee, supplies, labour,
  // total and share.
  bool repartirCostos(clsDB& db, typeLineaServicio& l, std::vector<QVariantList>& costos);
  bool escribirInstalacion(clsDB& db, const typeLineaServicio& l, bool nuevo);
  bool cargarInsumos(qint32 idOrden, const Servicios& porClave);
  bool cargarCuotas(qint32 idOrden, const Servicios& porClave);
  bool cargarPersonal(qint32 idOrden, const Servicios& porClave);
  bool cargarInstalacion(qint32 idOrden, const Servicios& porClave);
  // The insurers' cover table is there (it comes with the clinic); looked
  // up once per collection, the schema does not change while it lives.
  bool hayCoberturas(clsDB& db);
  std::optional<bool> coberturas_;

  clsDB& db_;
  std::shared_ptr<EntornoRenglonServicio> entorno_;
  std::vector<typeLineaServicio> lineas_;
  bool vinculo_ = false;
  qint32 idOrdenRegistro_ = 0;
  clsRegTS sello_;
  QObject* padre_ = nullptr;
  QString idCliente_;
  QString idPaciente_;
  QString motivo_;
  qint32 errorRenglon_ = 0;
  std::optional<Guardado> pendiente_;

  // --- Supplies of a stored line and price adjustment.
 public:
  // The supplies of line `indice` through the supplies editor, after the
  // guard of invoiced instalments (right 542). Bound, the supplies in
  // their own rows, the line's costs and their split over its
  // instalments, the order's flags and the line's commission are written
  // in one transaction under the order's stamp, and memory takes them only
  // once committed. Refusals and failures are told to the user. The
  // commission is always recalculated.
  bool EditarInsumos(qint32 indice, bool HayQueRecalcularComision = true);
  // What EditarInsumos does once the editor accepted `insumos`; the
  // failure is left in Motivo(), not told.
  bool GuardarInsumosRenglon(qint32 indice, std::vector<typeInsumoServicio> insumos,
                             const QString& autorizadoPor = QString());
  // The line's supply and labour costs from its supplies.
  static void TotalizarInsumos(typeLineaServicio& l);
  // Sets line idRenglon's amount with tax to `nuevo`: paid instalments
  // stay where they are, what is still owed becomes one instalment due 30
  // days after the later of today and the last paid one. Bound, the line
  // is stored in one transaction under the order's stamp; a failed save
  // leaves the line as it was, with the reason in Motivo(). The refusals
  // before any change are told to the user.
  bool AjustarMontoServicio(qint32 idRenglon, const Monto& nuevo);
  static QString TextoMontosIguales();
  static QString TextoMontoMinimo(const Monto& minimo);
  static QString TextoCantidadCero();
  static QString TextoInsumoConSalida(const QString& idItem);

 private:
  bool guardarInsumosVinculado(qint32 indice, const typeLineaServicio& datos);
  bool recalcularComision(const std::vector<typeLineaServicio>& trabajo, qint32 indice, qint64 sello);

  // --- Stock moves and the sale path (clsRenglonServicio_Venta.cpp).
 public:
  // The commission input of a whole line: the order it was saved into and
  // the line.
  struct EntradaComisionServicio {
    DatosOrdenServicio Encabezado;
    bool EsRenglonEntero = false;
    typeLineaServicio Renglon;
  };
  // The steps of the validation, for the failure hook.
  enum class PasoVenta { Orden, Salida, NumeroSalida, Cambio, Marca };
  // Asked before each step of the validation; false makes it fail (tests).
  std::function<bool(PasoVenta)> fallarVenta;

  // Posts, per order, one goods exit ("SRV" and the order's number) of
  // every supply not issued yet; a supply still to be costed refuses the
  // whole exit, saying which. conTransaccion false: in the caller's
  // transaction, memory adopting with ServiciosConfirmados after its
  // commit.
  bool SalidaInsumos(bool ConTransaccion);
  // Posts, per order, the exit of the items handed out and the entry of
  // the items taken in; an order whose exchange was posted already is
  // skipped, so an exchange moves stock once.
  bool EntradaSalidaItemsCambio(bool ConTransaccion);
  // The order window's validation: its one header.
  bool PrepararValidacionServicioFichaServicios(const DatosOrdenServicio& EncabezadoFicha);
  // Before a sale's transaction (it may ask for a clinical history): one
  // header per patient of the lines.
  bool PrepararValidacionServicioSalidaDesdeVenta();
  // Saves every prepared order with its lines and, with
  // RealizarSalidaInsumos, posts their stock moves. Without ConTransaccion
  // in the caller's transaction: the caller commits, then calls
  // ServiciosConfirmados (or ServiciosDescartados after a rollback).
  bool ValidarServicios(bool ConTransaccion, bool RealizarSalidaInsumos);
  // The caller's transaction committed: headers, lines and exits take what
  // the validation wrote.
  void ServiciosConfirmados();
  void ServiciosDescartados();
  DatosOrdenServicio PrimerEncabezadoServicio() const;
  qint32 PrimerRenglonServicio() const;
  const std::vector<DatosOrdenServicio>& EncabezadosServicio() const;
  // Stamps the saved orders with the sale, in the caller's transaction;
  // an order another sale stamped keeps that sale.
  bool MarcarVentaServiciosSalida(clsDB& db, qint32 idVenta);
  EntradaComisionServicio InfoCuotaComisionDesdeRenglonEntero(qint32 idRenglon) const;
  // The sale line's price, discount and quantity on its service line: one
  // initial payment of the new amount with its tax, due in 30 days, and
  // the line's total refreshed. False for an index outside.
  bool CambiarPrecioDesdeRenglonVentas(qint32 id, const Monto& NuevoPrecio, const Monto& NuevoDescuento,
                                       const Monto& Cant);
  // The sale line's tax on its service line: the line's total and every
  // instalment of its plan taxed as the sale taxes it, the amounts before
  // tax kept. False for an index outside.
  bool AplicarImpuestoRenglonVenta(qint32 id, bool Exento, qint32 ClaseI);
  // The text of line id under the sale line: the person served (Paciente
  // when given, else the line's) and the staff with their roles.
  QString DescripcionRenglonVenta(qint32 id, const QString& paciente = QString()) const;
  // Every line without a patient is the patient's (nothing for an empty one).
  void AsignarPacienteSinAsignar(const QString& paciente);
  // The clinical history the user gave for a patient of this sale: the
  // order the sale makes for him takes it instead of asking again (a save
  // tried once more, a visit whose history is known). Another customer
  // forgets every one.
  void HistoriaPacienteVenta(const QString& paciente, const QString& historia);
  QString HistoriaPacienteVenta(const QString& paciente) const;

 private:
  struct ValidacionPendiente {
    std::vector<DatosOrdenServicio> encabezados;
    std::vector<typeLineaServicio> lineas;
  };
  bool pasoVenta(PasoVenta p);
  bool AsegurarEncabezadoPaciente(const QString& cliente, const QString& paciente);
  bool CrearEncabezadoServicioVenta(const QString& cliente, const QString& paciente, DatosOrdenServicio& encabezado);
  void AsignarPacienteRenglones(const QString& paciente);
  bool guardarOrdenes(std::vector<DatosOrdenServicio>& encabezados, std::vector<typeLineaServicio>& lineas);
  bool salidaInsumos(std::vector<typeLineaServicio>& lineas);
  bool entradaSalidaCambio(const std::vector<typeLineaServicio>& lineas);
  // Runs the body in a transaction of its own (conTransaccion) or in the
  // caller's; memory adopts what it wrote once committed.
  bool enTransaccion(bool conTransaccion, const std::function<bool(ValidacionPendiente&)>& cuerpo);

  std::vector<DatosOrdenServicio> encabezados_;
  std::optional<ValidacionPendiente> validacion_;
  // Patient and history answered for this sale's customer.
  std::vector<std::pair<QString, QString>> historias_;

  // --- Servers of a stored line
 public:
  // One server of a line exchanged: the position (from 0) among the line's
  // servers, the server replaced, the new one and its role.
  struct CambioServidorRenglon {
    qint32 Posicion = -1;
    QString Anterior;
    QString Nuevo;
    QString Rol;
  };
  // The server at cambio.Posicion of stored service line `indice` becomes
  // cambio.Nuevo in role cambio.Rol (empty: none), written with the line
  // in one transaction under the order's stamp; memory takes it only once
  // committed. cambio.Anterior gets the server replaced. False when
  // nothing changed: the refusals before any write are told, a failed
  // save is left in Motivo().
  bool AjustarServidorServicioExistente(qint32 indice, CambioServidorRenglon& cambio);
  static QString TextoSoloServiciosValidos();
  static QString TextoCombinacionAsignada(const QString& idPersonal, const QString& idRol);

  // --- Instalment payments (clsRenglonServicio_Cuotas.cpp).
 public:
  // Re-splits what line IDRenglon still owes (its instalments with neither
  // sale, advance nor cover) into one instalment of MontoPago and, when
  // something remains, one of the rest (RepartirRestante);
  // PunteroNuevaCuota (in: the instalment chosen) becomes the index of the
  // one of MontoPago. Memory only: the payment that takes the instalment
  // stores the plan with itself (GuardarPagoCuota), or GuardarPlanRenglon
  // stores it alone. The refusals are told.
  bool ReorganizarRestante(qint32 IDRenglon, const Monto& MontoPago, qint32& PunteroNuevaCuota);
  // The re-split itself, on a plan whose pending instalments owe more than
  // `pago` or as much: they all give way to one instalment of `pago`, due
  // on the latest date they had, and, when something is left, one of the
  // rest one month later, both after the initial payment and the paid and
  // covered instalments, which keep their order (each new one takes the
  // stored row of a pending one it replaces). The initial payment (index
  // 0) never takes part, owed or not: it is paid whole on its own.
  // Returns the index of the instalment of `pago`; -1 (plan unchanged) when
  // nothing is pending.
  static qint32 RepartirRestante(std::vector<typeCuotaServicio>& cuotas, const Monto& pago);
  // What the instalments after the initial payment still owe (those with
  // neither sale, advance nor cover): what a re-split can take. `hay` tells
  // whether any is owed at all.
  static Monto RestanteDeReparto(const std::vector<typeCuotaServicio>& cuotas, bool* hay = nullptr);
  // Instalment k of plan f is there to be paid: neither invoiced, paid on
  // account nor covered, and owing at least the currency's least amount
  // (a plan composed without an initial payment keeps an initial one of
  // nothing, which no invoice or receipt settles).
  static bool CuotaPorCobrar(const typeFinanciamientoServicio& f, qint32 k);
  // The first instalment of f from `desde` on that is there to be paid;
  // -1 when none is.
  static qint32 PrimeraCuotaPorCobrar(const typeFinanciamientoServicio& f, qint32 desde = 0);
  // Each instalment's amount before tax is its own amount with the tax
  // taken out, rounded: a plan whose amounts with tax add up to the line's
  // would then miss its net by the roundings. The last instalment neither
  // invoiced nor paid takes what the others leave of `neto`, so the parts
  // add up to it exactly; a plan that does not cover its line, or where
  // that would leave the instalment below nothing, stays as it is.
  static void AjustarNetoUltimaCuota(typeFinanciamientoServicio& f, const Monto& neto);
  // A plan stored with instalments in ten-thousandths (kept by earlier
  // versions) owes amounts no invoice can state: its pending instalments
  // after the initial payment become whole numbers of `minimo` (half to
  // even), the last of them taking what the others leave, and their
  // amounts before tax the same share of what they owed before tax, the
  // last taking the rest; so they owe what they owed, in amounts a prompt
  // shows and an invoice bills. False, the plan unchanged, when they
  // already were such amounts or the last would be left nothing.
  static bool CuotasEnMinimos(typeFinanciamientoServicio& f, const Monto& minimo);
  // Inside db's open transaction (the caller moved the order's stamp): the
  // line as memory holds it (its re-split included) and, on its instalment
  // `cuota`, the advance idMovimientoCuenta that paid it, only while the
  // instalment is still unpaid; then the order's flags. Memory takes it
  // with PagoCuotaConfirmado once the caller committed.
  bool GuardarPagoCuota(clsDB& db, qint32 IDRenglon, qint32 cuota, qint32 idMovimientoCuenta, bool conTarjeta);
  void PagoCuotaConfirmado();
  void PagoCuotaDescartado() { pagoPendiente_.reset(); }
  // The advance on the instalment: in memory, and for a stored order in a
  // transaction of its own under the order's stamp.
  bool ActualizarPagoCuotas(qint32 IDRenglon, qint32 cuota, qint32 idMovimientoCuenta, bool conTarjeta);
  // Line IDRenglon's plan as memory holds it, stored alone (bound).
  bool GuardarPlanRenglon(qint32 IDRenglon);
  // What invoices and advances paid of every line of idOrden, from its
  // instalments (0 when none was paid that way), in db.
  static bool ActualizarMontosPagados(clsDB& db, qint32 idOrden);
  // The order's flags of invoiced and receipted instalments as stored now.
  static bool ActualizarIndicadoresPagos(clsDB& db, qint32 idOrden);
  // When instalment c was paid, as the instalment list shows it: the
  // validation date of the completed, not annulled sale that invoiced it,
  // else of the valid account movement that paid it, in the short date
  // mask; " " when unpaid or no such row, "?" when it cannot be read.
  QString FechaPagoCuota(const typeCuotaServicio& c) const;
  static QString TextoMontoPagoCero();
  static QString TextoMontoPagoMayor(const Monto& monto, const Monto& restante);
  static QString TextoCuotaYaPagada();

 private:
  std::optional<std::vector<typeLineaServicio>> pagoPendiente_;
};

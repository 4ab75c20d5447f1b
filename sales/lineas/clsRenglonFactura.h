#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// What adding lines, their state and their display reach outside.
class clsDB;
class IEditorRenglonServicio;
class IEntradaSerialesRenglon;
class IVisorCliente;

#include "lineas/ApartadoCargado.h"
#include "lineas/DatosAgregarLinea.h"
#include "lineas/IConsultasRenglon.h"
#include "lineas/IImpuestoLineas.h"
#include "lineas/LineaVenta.h"
#include "lineas/OrdenServicioCargada.h"
#include "lineas/PermisosExistencia.h"
#include "lineas/RenglonQuitadoVenta.h"
#include "lineas/TotalesNotaVenta.h"
#include "servicios/IRenglonSeriales.h"

// The lines of one sale document: it owns them, keeps their tax rows in
// step (one per line, same 1-based index), merges a line into an equal one,
// and totals them. Lines removed by annulment stay, marked Quitado, and
// every total, count and merge skips them.
class clsRenglonFactura {
 public:
  // Without a tax engine the lines are taxed at rate 0 in every class.
  explicit clsRenglonFactura(std::shared_ptr<IImpuestoLineas> impuestos = nullptr, PermisosExistencia permisos = {});

  // Public members reached by name.
  QString FormatoMoneda;
  QString FormatoMonedaExt;
  qint32 ErrorRenglonCantidad = 0;
  bool RegistrarServiciosAlFinal = false;

  IImpuestoLineas& IVARenglon() { return *impuestos_; }
  const IImpuestoLineas& IVARenglon() const { return *impuestos_; }

  void Limpiar();
  // Room for n lines at once, for a sale whose size is known (a load).
  void Reservar(qint32 n) { lineas_.reserve(static_cast<size_t>(n)); }

  // Window flags and permissions.
  void SetEsBotonera(bool v) { EsBotonera_ = v; }
  bool EsBotonera() const { return EsBotonera_; }
  void SetesPOS(bool v) { esPOS_ = v; }
  bool esPOS() const { return esPOS_; }
  void SetHabilitarSolicitarCategoriaRenglon(bool v) { HabilitarSolicitarCategoriaRenglon_ = v; }
  bool HabilitarSolicitarCategoriaRenglon() const { return HabilitarSolicitarCategoriaRenglon_; }
  // A collection whose new lines cannot be removed lets protected lines go
  // through the authorisation step.
  void SetPermisoQuitarNuevaCuenta(bool v) {
    PermisoQuitarNuevaCuenta_ = v;
    if (!v) AutorizarParaQuitarRenglon_ = true;
  }
  bool PermisoQuitarNuevaCuenta() const { return PermisoQuitarNuevaCuenta_; }
  void SetAutorizarParaQuitarRenglon(bool v) { AutorizarParaQuitarRenglon_ = v; }
  bool AutorizarParaQuitarRenglon() const { return AutorizarParaQuitarRenglon_; }
  void SetPermisoMoverRenglon(bool v) { PermisoMoverRenglon_ = v; }
  bool PermisoMoverRenglon() const { return PermisoMoverRenglon_; }
  // Serials are never edited from the lines, whatever the window passes.
  void SetPermisoEditarSeriales(bool) { PermisoEditarSeriales_ = false; }
  bool PermisoEditarSeriales() const { return PermisoEditarSeriales_; }
  void SetSumarImpuestoAImporte(bool v) { SumarImpuestoAImporte_ = v; }
  bool SumarImpuestoAImporte() const { return SumarImpuestoAImporte_; }
  // A synchronisation builds lines unattended: no category prompt.
  void SetSincronizando(bool v) {
    Sincronizando_ = v;
    HabilitarSolicitarCategoriaRenglon_ = !v;
  }
  bool Sincronizando() const { return Sincronizando_; }
  bool PermisoVenderSinExistencia() const { return permisos_.VenderSinExistencia; }
  bool PermisoVenderSinExistenciaCapas() const { return permisos_.VenderSinExistenciaCapas; }

  // Currency mode: 0 local; any other value totals in the foreign currency.
  void SetModoMoneda(qint32 modo) { ModoMoneda_ = modo; }
  qint32 ModoMoneda() const { return ModoMoneda_; }
  Monto FactorCambio() const { return FactorCambio_; }
  const QString& MonedaExtranjera() const { return MonedaExtranjera_; }
  const QString& SiguienteSerial() const { return SiguienteSerial_; }
  bool EsHistorico() const { return EsHistorico_; }
  Monto Piezas() const { return TotalPiezas_; }

  // Note mode: amount and tax come from the document totals.
  void ActivarModoNota(const TotalesNotaVenta& totales);
  bool ModoNota() const { return ModoNota_; }

  // Queries.
  qint32 Renglones() const { return static_cast<qint32>(lineas_.size()); }
  qint32 RenglonesNoQuitados() const;
  // False past the last line (the record untouched); an index below 1 is an
  // error of the call.
  bool DevolverLineaVentaT(qint32 id, LineaVenta& linea) const;
  const LineaVenta& Linea(qint32 id) const;
  bool TieneRenglonesQuitados() const { return !quitados_.empty(); }
  qint32 NumeroRenglonesQuitados() const { return static_cast<qint32>(quitados_.size()); }
  const std::vector<RenglonQuitadoVenta>& RenglonesQuitados() const { return quitados_; }
  void AgregarRenglonQuitado(const RenglonQuitadoVenta& r) { quitados_.push_back(r); }
  // At least one live line sold and one returned.
  bool EsCambio() const;

  // The live line a record may be merged into; 0 for none.
  qint32 BuscarLineaParaCondensar(const LineaVenta& linea) const;
  // Appends the record, or with `condensar` joins it to an equal line;
  // `condensar` comes back true only when it was joined. The index.
  qint32 AnexarOCondensarLinea(const LineaVenta& linea, bool& condensar);
  // Puts a filled line in the collection (merged when asked and possible):
  // protection from PermisoQuitarNuevaCuenta, the line's tax row written
  // (replaced after a merge), the pieces counted. The line's index.
  qint32 AgregarLinea(const LineaVenta& linea, bool& condensar);
  // Marks line `id` removed; it stays and every total skips it.
  void MarcarQuitado(qint32 id, const QString& usuario, const QString& estacion, const QDateTime& cuando);

  // Totals. A total is in foreign currency when forzarMonedaLocal is false
  // and the currency mode is not 0.
  Monto TotalImporte(bool forzarMonedaLocal) const;
  Monto TotalCosto(bool forzarMonedaLocal) const;
  Monto TotalCostoGAP(bool forzarMonedaLocal) const;
  Monto TotalCostoPromedio(bool forzarMonedaLocal) const;
  Monto TotalImpuesto() const;
  Monto TotalDescuento() const;
  Monto TotalPrP() const;

  // The four totals a repaint needs (amount in local currency, discount,
  // prompt-payment discount, tax) in one pass over the lines.
  struct Sumas {
    Monto Importe;
    Monto Descuento;
    Monto PrP;
    Monto Impuesto;
  };
  Sumas SumasParaRepintar() const;

  // Line `id` for the operations below that rework lines in place; an index
  // outside 1..Renglones() is an error of the call.
  LineaVenta& LineaEditable(qint32 id) { return LineaMutable(id); }

  // ---- prices, currencies and discounts
  // The line's totals (amount, discount, foreign amount and the three
  // costs) from its unit figures and quantity; a line in another foreign
  // currency than the one known common to all lines makes it unknown again.
  // The tax is not recomputed here.
  void CalcularTotalesRenglon(LineaVenta& linea);
  // The foreign currency known common to all lines, and its symbol.
  const QString& SimboloMonedaExtranjera() const { return SimboloMonedaExtranjera_; }
  void RecordarMonedaExtranjera(const QString& moneda, const QString& simbolo) {
    MonedaExtranjera_ = moneda;
    SimboloMonedaExtranjera_ = simbolo;
  }
  void OlvidarMonedaExtranjera() { RecordarMonedaExtranjera({}, {}); }
  void EstablecerModo(qint32 modo) { ModoMoneda_ = modo; }
  // Rewrites the tax row of line `id` from its net unit price, quantity,
  // class and exemption; the line receives its tax and rate.
  void RefrescarImpuestoRenglon(qint32 id) { EscribirImpuesto(id); }
  // Replaces every line at once (same count, same order) and rewrites
  // their tax rows; when a row cannot be written the lines and rows are put
  // back as they were and the error goes on to the caller.
  void SustituirLineas(std::vector<LineaVenta> nuevas);
  // Deletes a line the program itself added (the tip line) outright: no
  // authorisation, no removal log; its tax row goes and later lines and
  // rows move down one.
  void EliminarRenglonSistema(qint32 id);

  // ---- composite options, variants and kitchen areas


  // ---- line state and information
  // Item look-ups and the customer display; without them those installed
  // in the service registry answer.
  void SetConsultasRenglon(std::shared_ptr<IConsultasRenglon> c) { consultas_ = std::move(c); }
  void SetVisorCliente(std::shared_ptr<IVisorCliente> v) { visor_ = std::move(v); }
  // Marks every stored row of the sale valid or not, and annulled when
  // vAnulado (an annulment is never undone here). False when the statement
  // failed (the database layer said why).
  bool EstablecerEstado(clsDB& db, qint32 vidVenta, bool vValido, bool vAnulado) const;
  qint32 videntificadorImpuesto() const { return 0; }
  // The rate of the sale as text when every live line carries the same
  // one; empty otherwise.
  QString vAlicuotaImpuesto() const;
  // The pieces as a whole number, halves to even.
  qint32 PiezasEnteras() const;
  // Shows the information text of line `id`.
  void MasInfoRenglon(qint32 id) const;
  // Sends line `id` to the customer display with the running total.
  void MostrarRenglonEnVisor(qint32 id);
  Monto TotalVisor() const { return TotalVisor_; }
  // The line's costs from the item's cost record (0 without one).
  void RefrescarCostosRenglon(LineaVenta& l);

  // ---- adding, editing and removing lines
  // Whether protected line `id` may be removed (annulled when ParaAnular):
  // a removal that only changes the quantity needs right 616 and leaves no
  // trace; any other needs right 478 and a reason, and is logged in the
  // collection. The last live line is never removed this way.
  bool AutorizarQuitarRenglonOK(qint32 id, bool ParaAnular, bool ParaModificarCantidad);
  // The sale's service lines; without them those installed in the
  // service registry answer.
  void SetEditorServicios(std::shared_ptr<IEditorRenglonServicio> e) { servicios_ = std::move(e); }
  // The sale's own service lines, null until one was needed.
  std::shared_ptr<IEditorRenglonServicio> EditorServicios() const { return servicios_; }
  // The sale's own service lines, made on first use by the one installed.
  IEditorRenglonServicio& Servicios();
  // Opens the service-line editor for line `id` of a service item and gives
  // the line the index of the service line chosen; false when none was
  // (the line cannot stay).
  bool CompletarRenglonServicioOK(qint32 id, const QString& ServidorPredeterminado);
  // Builds the component list of a composite line (new or edited); none is
  // built until the sale sets it.
  using CargaComponentes = std::function<void(clsRenglonFactura&, qint32 id)>;
  void SetCargarComponentesCompuesto(CargaComponentes f) { CargarComponentes_ = std::move(f); }
  // The window takes service items (they ask for a service line).
  void SetPermitirAgregarServicios(bool v) { PermitirAgregarServicios_ = v; }
  bool PermitirAgregarServicios() const { return PermitirAgregarServicios_; }
  // Adds a line from the window's values (the out fields of `d` receive
  // what was computed). The line's index, 0 when no line was added.
  qint32 Agregar(DatosAgregarLinea& d);
  // Fills `l` from the values: amounts computed, pattern text, serial
  // flags, line category (given, from the serial read, or asked).
  bool CargarLineaVenta(LineaVenta& l, DatosAgregarLinea& d, const QString& CategoriaRenglon, qint32 ClaseI);
  // Puts a filled line in the collection with its costs, serial entries,
  // tax row, pieces, display entry and service line. 0 when it was
  // refused (serials that cannot be kept, a service not given).
  qint32 InsertarRenglon(LineaVenta linea, bool& condensar, const QString& SerialObtenido, qint32 ClaseI);
  // Re-fills line `id` from the values; false on a read-only line.
  bool Editar(qint32 id, DatosAgregarLinea& d, bool AvisarError = true, bool QuitarNumeroMI = false,
              const QString& CategoriaRenglonAnterior = {}, bool ParaInvertir = false);
  bool EditarCantidad(qint32 id, const Monto& Cant);
  // Replaces a registered line by a copy with another quantity, the line
  // itself annulled; the removal is authorised before anything is copied.
  bool AnularConCantidad(qint32 id, const Monto& Cant);
  // Removes line `id`: deleted (later lines move down), or, for a protected
  // line with ParaAnular, kept marked removed. True with no lines at all.
  bool EliminarItem(qint32 id, bool ParaAnular = false, bool AvisarError = true, bool ParaModificarCantidad = false);

  // ---- save and load
  // Puts lines read from the database in place of the current ones, as they
  // were read: no merge, their protection, amounts and taxes as stored, one
  // tax row each so the rows stay in step with the lines. The removal log
  // starts empty. Nothing here can fail: the reading is done before, so a
  // failed load never leaves half a sale.
  void AdoptarLineasCargadas(std::vector<LineaVenta> lineas, bool historico);
  void SetEsHistorico(bool v) { EsHistorico_ = v; }
  // Entries of the removal log already written by an earlier save of this
  // sale; a save writes only the ones after them.
  qint32 RenglonesQuitadosGuardados() const { return QuitadosGuardados_; }
  void MarcarRenglonesQuitadosGuardados(qint32 n) { QuitadosGuardados_ = n; }


  // ---- layaways, serials and returns
  // The serial set of the lines: the serials module's when installed, else
  // the default that holds none (made on first use).
  IRenglonSeriales& SerialesRenglones();
  void SetSerialesRenglones(std::shared_ptr<IRenglonSeriales> seriales) { seriales_ = std::move(seriales); }
  // A live line that needs serial numbers.
  bool TieneRenglonesConSeriales() const;
  // Opens serial entry; false with the reason when there is nothing to
  // enter or the serials module is missing.
  bool MostrarSeriales(QString& motivo);
  // The serials of every live line that needs them are complete and valid;
  // false with the reason otherwise (always for such a line while the
  // serials module is missing).
  bool LoopSerialesValidados(QString& motivo);
  // Every live line has a quantity of at least 1 (a sale with no lines too).
  bool RenglonesPositivos() const;
  QString Seriales(qint32 Renglon, qint32 SoloSerialIndice) const;
  // Turns the live lines into their return: each quantity negated, service
  // lines and lines of a measured quantity included, the warehouse
  // vDeposito2 when given, amounts and tax rows redone. Removed lines stay
  // as they are, out of every total. All or nothing: false with the reason,
  // the lines as before, when a line is read-only (and not ignored), needs
  // serials the serial set cannot take, or its serials refuse.
  // With `queda` (units per item and unit, what the sale has left to
  // return) the lines give back no more than that, in their order: a line
  // with nothing left is removed, one with less left than it sold goes back
  // with what is left. A line of serials or of a size pattern with part of
  // it left goes back whole: which serials or sizes came back is the
  // cashier's to say.
  using UnidadesPorArticulo = std::map<std::pair<QString, QString>, Monto>;
  bool InvertirRenglones(bool QuitarNumeroMI, const QString& vDeposito2, bool IgnorarSoloLectura, QString& motivo,
                         const UnidadesPorArticulo* queda = nullptr);
  void ResetearSerialesParaAgregar();
  void BlanquearSerialesParaClonar();
  // Appends the customer's layaway rows (read by AlmacenApartados) after
  // the lines already entered, each with the key of its row, and
  // remembers the rows: only they are consumed or replaced later.
  // False, adding nothing, when another customer's layaway is loaded.
  bool AnexarApartado(const QString& idCliente, const std::vector<LineaVenta>& renglones);
  const QString& ClienteApartado() const { return ClienteApartado_; }
  const std::vector<ApartadoCargado>& ApartadosCargados() const { return ApartadosCargados_; }
  // Lines adopted as they were (a posting's copy) take back the layaway
  // rows their lines were loaded from.
  void AdoptarApartadosCargados(const QString& idCliente, std::vector<ApartadoCargado> cargados) {
    ClienteApartado_ = cargados.empty() ? QString() : idCliente;
    ApartadosCargados_ = std::move(cargados);
  }


  // ---- stock


  // ---- services, service orders, departments and restaurant lines
  // Service orders invoiced whole by this sale, each with the row stamp it
  // had when it was loaded; the save closes them only while the stamp holds.
  const std::vector<OrdenServicioCargada>& OrdenesServicioCargadas() const { return ordenesServicioCargadas_; }
  qint32 NumeroOrdenesServiciosCargadas() const { return static_cast<qint32>(ordenesServicioCargadas_.size()); }
  bool OrdenServicioNoCargada(qint32 idOrden) const;
  void AnotarOrdenServicioCargada(OrdenServicioCargada orden) { ordenesServicioCargadas_.push_back(std::move(orden)); }
  // A committed save gives the orders it closed their new stamps.
  std::vector<OrdenServicioCargada>& OrdenesServicioCargadasParaSellar() { return ordenesServicioCargadas_; }
  // While set, a line being added asks no service data: it brings its own.
  bool AgregandoCuotaServicio() const { return AgregandoCuotaServicio_; }
  void SetAgregandoCuotaServicio(bool v) { AgregandoCuotaServicio_ = v; }
  // Kitchen tickets numbered by the save of the lines, printed only once
  // the save's transaction has committed.
  const std::vector<qint32>& ComandasPorImprimir() const { return comandasPorImprimir_; }
  void EncolarComanda(qint32 numero) { comandasPorImprimir_.push_back(numero); }
  std::vector<qint32> TomarComandasPorImprimir() { return std::exchange(comandasPorImprimir_, {}); }


  // ---- whole-sale preparation
  // The lines of a stored sale become those of a new one: removed lines are
  // dropped (with their tax rows and serials), the rest lose their kitchen
  // tickets, protections, instalment, service index and stored key.
  void BlanquearRenglonesParaClonar();
  // Drops the removed lines and the removal log (a new document does not
  // carry what its source had removed).
  void QuitarRenglonesQuitados();
  // Note mode for a document kind: credit kinds (3, 6 and 8) store the
  // note's amounts negated.
  void ActivarModoNota(qint32 TipoDoc, const TotalesNotaVenta& totales);
  static bool TipoDocNegativo(qint32 TipoDoc) { return TipoDoc == 3 || TipoDoc == 6 || TipoDoc == 8; }
  const TotalesNotaVenta& TotalesNota() const { return TotalesNota_; }
  // Brings the tax totals up to date before a save. The line tax rows are
  // kept in step with every change of a line, and a note's come from its
  // totals: nothing is left to total.
  void TotalizarIVA() {}
  // The serial set holds a line.
  bool RequiereSeriales();
  // Single-unit serialised lines take the category stored with their
  // first serial, when it has one.
  void AcomodarCategoriasSerialParaValidar();


 private:
  Monto TotalCostoCon(Monto LineaVenta::*unitario, bool forzarMonedaLocal) const;
  bool EnMonedaExtranjera(bool forzarMonedaLocal) const { return !forzarMonedaLocal && ModoMoneda_ != 0; }
  LineaVenta& LineaMutable(qint32 id);
  void EscribirImpuesto(qint32 id);

  std::shared_ptr<IImpuestoLineas> impuestos_;
  PermisosExistencia permisos_;
  std::vector<LineaVenta> lineas_;
  std::vector<RenglonQuitadoVenta> quitados_;
  // The last authorisation to remove a protected line ended because the
  // user cancelled the reason dialog (not a refusal).
  bool razonQuitarCancelada_ = false;
  qint32 ModoMoneda_ = 0;
  QString MonedaExtranjera_;
  QString SimboloMonedaExtranjera_;
  Monto FactorCambio_ = Monto(1);
  bool SumarImpuestoAImporte_ = false;
  Monto TotalPiezas_;
  bool Sincronizando_ = false;
  bool PermisoEditarSeriales_ = false;
  bool esPOS_ = false;
  bool EsBotonera_ = false;
  bool HabilitarSolicitarCategoriaRenglon_ = true;
  bool EsHistorico_ = false;
  bool PermisoQuitarNuevaCuenta_ = true;
  bool PermisoMoverRenglon_ = false;
  QString SiguienteSerial_;
  bool AutorizarParaQuitarRenglon_ = false;
  Monto TotalVisor_;
  bool TotalVisorCalculado_ = false;
  bool ModoNota_ = false;
  TotalesNotaVenta TotalesNota_;

  // ---- state: prices, currencies and discounts


  // ---- state: composite options, variants and kitchen areas


  // ---- state: line state and information
  IConsultasRenglon& Consultas();
  IVisorCliente& Visor();
  std::shared_ptr<IConsultasRenglon> consultas_;
  std::shared_ptr<IVisorCliente> visor_;

  // ---- state: adding, editing and removing lines
  // The lines' serial set, the one SerialesRenglones() gives.
  IRenglonSeriales& SerialesLineas();
  // Its entry of new lines; null when the set offers none.
  IEntradaSerialesRenglon* EntradaSeriales();
  // The removal rules of a protected line: 616 for a quantity change, never
  // the last live line, else 478 and a reason logged.
  // Removal once allowed, without asking anything.
  void QuitarRenglonAutorizado(qint32 id, bool anular);
  // Deletes line `id` and moves the later lines, their serials, tax rows
  // and service indexes down by one.
  void BorrarRenglon(qint32 id);
  void AjustarCantidadServicio(qint32 id);
  void EditarServicioRenglon(qint32 id);
  std::shared_ptr<IEditorRenglonServicio> servicios_;
  bool PermitirAgregarServicios_ = true;
  CargaComponentes CargarComponentes_;

  // ---- state: save and load
  qint32 QuitadosGuardados_ = 0;


  // ---- state: layaways, serials and returns
  std::shared_ptr<IRenglonSeriales> seriales_;
  QString ClienteApartado_;
  std::vector<ApartadoCargado> ApartadosCargados_;


  // ---- state: stock


  // ---- state: services, service orders, departments and restaurant lines
  std::vector<OrdenServicioCargada> ordenesServicioCargadas_;
  bool AgregandoCuotaServicio_ = false;
  std::vector<qint32> comandasPorImprimir_;

  // ---- state: whole-sale preparation

};

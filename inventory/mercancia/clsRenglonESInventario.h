#pragma once
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "ClaveLineaMercancia.h"
#include "DatosLineaMercancia.h"
#include "IConsultasMercancia.h"
#include "IConsultasOpuestosMercancia.h"
#include "SerialesMercancia.h"
#include "LineaMovimientoInventario.h"
#include "TotalesDocumentoMercancia.h"
#include "taxes/clsImpuesto.h"

struct DocumentoEntradaSalida;
class QWidget;
class clsDB;
class ServiciosEntradaSalidaInventario;

// The lines of one goods entry or exit, numbered 1 to n: it adds, merges,
// edits and removes them, keeps the tax detail of each line in its own tax
// engine under the line's number (plus the two charge lines -1 and -2 of
// the document), totals them, and hands the document to the posting.
//
// A line added with `condensar` joins the first earlier line of the same
// key (ClaveLineaMercancia) whose quantity is above 0; the lines are found
// by the key's hash, not by a scan.
class clsRenglonESInventario {
 public:
  static constexpr qint32 kMaximoRenglones = 32767;
  // The charge lines of the tax engine.
  static constexpr qint32 kRenglonCargosImponibles = -1;
  static constexpr qint32 kRenglonCargosNoImponibles = -2;

  // Without a tax engine the lines carry no tax; without look-ups every
  // item is a plain one (IConsultasMercancia). An empty inventory is the
  // current branch's.
  explicit clsRenglonESInventario(std::shared_ptr<clsImpuesto> impuesto = nullptr,
                                  std::shared_ptr<IConsultasMercancia> consultas = nullptr,
                                  QString inventario = QString());
  // One tax engine per collection: a copy would share it.
  clsRenglonESInventario(const clsRenglonESInventario&) = delete;
  clsRenglonESInventario& operator=(const clsRenglonESInventario&) = delete;

  // Values reached by name.
  QString FormatoMoneda;
  QString FormatoMonedaExt;
  qint32 ErrorRenglonCantidad = 0;
  // The lines come from a web or cloud order: none is added by hand, none
  // grows beyond the quantity ordered and removing one asks first.
  bool RestringidoVWEB = false;
  QString ProveedorVWEB;
  qint32 IngresoVWEB = 0;
  QString PedidoVWEB;
  QString DocumentoVWEB;
  QString ControlVWEB;
  // The sale of the service the lines were downloaded from (0: none, or an
  // order); the entry saved from it claims the sale for good.
  qint32 VentaVWEB = 0;
  // The document comes from a transfer (its lots are not checked).
  bool DesdeTraslado = false;

  clsImpuesto& IVARenglon() { return *impuesto_; }
  const clsImpuesto& IVARenglon() const { return *impuesto_; }
  IConsultasMercancia& Consultas() { return *consultas_; }
  // Reads the item master through other look-ups from now on (another
  // database: a transfer's entry made in the destination); null: the plain
  // in-memory ones.
  void EstablecerConsultas(std::shared_ptr<IConsultasMercancia> consultas) {
    consultas_ = consultas ? std::move(consultas) : std::make_shared<IConsultasMercancia>();
  }

  const QString& Inventario() const { return inventario_; }
  void SetInventario(const QString& valor) { inventario_ = valor; }
  bool ModoImportado() const { return modoImportado_; }
  void SetModoImportado(bool valor) { modoImportado_ = valor; }
  bool PermisoEditarSeriales() const { return permisoEditarSeriales_; }
  void SetPermisoEditarSeriales(bool valor) { permisoEditarSeriales_ = valor; }
  bool ExencionPreguntada() const { return exencionPreguntada_; }

  // How the user picks one of several options (title, options, the
  // 1-based one preselected); the answer is 1-based, 0 for none. Unset:
  // the preselected one.
  using ElegirOpcion = std::function<qint32(const QString& titulo, const QStringList& opciones, qint32 preseleccion)>;
  void EstablecerElegirOpcion(ElegirOpcion e) { elegir_ = std::move(e); }

  // Empties the collection for a new document; the inventory, import mode,
  // transfer flag and web document and control numbers stay.
  void Limpiar();

  // Adds a line, or with `condensar` joins it to an equal one; `condensar`
  // comes back true only when it was joined. The line's number; 0 when
  // nothing was added (a collection restricted to a web order, after its
  // message). Throws std::length_error past kMaximoRenglones lines and
  // std::overflow_error when a figure or a merged pattern cell leaves its
  // range; the collection is then as it was.
  qint32 Agregar(DatosLineaMercancia& datos, bool& condensar);
  // Adds a whole line record, never merged; its label choice and lot
  // expiry come with it. The tax class is looked up again.
  qint32 AgregarT(const LineaMovimientoInventario& linea);
  // Fills the staging line from the values and works out its amounts:
  // every field not given starts empty, never left from an earlier line.
  bool CargarLineaMovimiento(DatosLineaMercancia& datos);
  const LineaMovimientoInventario& LineaEnPreparacion() const { return staging_; }

  qint32 Renglones() const { return static_cast<qint32>(lineas_.size()); }
  // A copy of line id; std::out_of_range outside 1..n.
  LineaMovimientoInventario Renglon(qint32 id) const;
  const LineaMovimientoInventario& Linea(qint32 id) const;
  // The values of line id, in the form they are typed; false outside 1..n.
  bool DevolverLineaEntrada(qint32 id, DatosLineaMercancia& datos) const;
  // Replaces line id with the values; its label choice stays, and its lot
  // expiry while the lot is the same. False outside 1..n (shown when
  // avisarError).
  bool Editar(qint32 id, DatosLineaMercancia& datos, bool avisarError = true);
  // Removes line id; the later lines and their tax details move down one.
  // True on an empty collection; false for an id outside 1..n and when the
  // user keeps a line of a web order.
  bool EliminarItem(qint32 id);
  // The quantity of a line as a whole number (halves to even); 0 outside
  // 1..n.
  qint32 Cantidad(qint32 renglon) const;
  // The line's description again from the item master.
  void RefrescarDescripcionItem(qint32 id);
  void CambiarImpresionEtiq(qint32 renglon, qint32 valor);
  // Up to four chained percentage discounts on every line; with
  // sustituir they replace each line's discount, otherwise they apply on
  // what is left after it.
  void AplicarDescuentoAnidado(const std::array<Monto, 4>& porcentajes, bool sustituir);

  // ---- totals and taxes
  Monto TotalImporte() const;
  Monto TotalBaseImponible() const;
  Monto TotalImpuesto() const;
  Monto TotalPiezas() const;
  // Makes the tax of that code the current one (an empty code: the general
  // tax, written back). False, the current one kept, when it is unknown.
  bool ActualizarImpuesto(QString& idImpuesto, bool forzar = false);
  Monto AlicuotaImpuestoActual(QString idImpuesto);
  const QString& ImpuestoActual() const { return idImpuestoActual_; }
  // The one tax that covers every line, all exempt or all taxed; the
  // document's charge lines do not count. An empty collection has one
  // with an empty code and rate 0. No value otherwise.
  std::optional<ImpuestoUnico> UnicoImpuestoHomogeneo() const;
  // Asks once per document, in a free zone, whether its lines are exempt.
  void DefaultExentoOK(bool forzar = false);
  void ActualizarDescuentoImpuesto(const Monto& valor);
  // The document's charges as the tax engine's lines -1 (taxable) and -2
  // (exempt), registered again each time, also at 0.
  void RegistrarCargosImpuesto(const Monto& imponibles, const Monto& noImponibles);
  Monto ImpuestoCargos() const;
  const Monto& CargosImponibles() const { return cargosImponibles_; }
  const Monto& CargosNoImponibles() const { return cargosNoImponibles_; }
  // The document's totals with the charges registered and the discount
  // given (TotalesDocumentoMercancia::Calcular).
  TotalesDocumentoMercancia Totales(const Monto& otroDescuento);
  // A document discount typed with its tax included, without it.
  Monto DescuentoSinImpuesto(const Monto& descuento);

  // ---- posting
  // The document for the posting engine: the header given with these
  // lines (those of the other direction go as its opposite lines), the
  // lots of lines without one as "DEF", the collection's inventory when
  // the header names none, the single tax rate when there is one, and the
  // import flag in import mode.
  DocumentoEntradaSalida DocumentoParaPosteo(const DocumentoEntradaSalida& encabezado);

  // ---- stored documents
  // The lines of a stored document, taken as they are: nothing is
  // recomputed or merged, and the tax engine's lines start empty for the
  // stored tax rows to be loaded (FilasMovimientoMercancia). The document's
  // charges and staging line are cleared.
  void ReemplazarRenglonesGuardados(QList<LineaMovimientoInventario> lineas);
  // ---- opposite lines, serials and lots
  // The lines that move the other way with this document (the raw
  // materials of its composite lines, or what an exchange gives out): the
  // posting makes them a second document of the opposite kind in the same
  // transaction. Null until the first preparation or exchange; Limpiar
  // drops it.
  std::shared_ptr<clsRenglonESInventario> RenglonesOpuestos;
  // Where the raw-material warehouse, lots and serial rules are read; null:
  // the in-memory answers (IConsultasOpuestosMercancia).
  void EstablecerConsultasOpuestos(std::shared_ptr<IConsultasOpuestosMercancia> consultas);
  IConsultasOpuestosMercancia& ConsultasOpuestos() { return *consultasOpuestos_; }
  // The serial lines of the goods lines; null: the installed kind
  // (SerialesMercancia::Crear), the in-memory set that cannot validate
  // while the serials module is not installed.
  void EstablecerSeriales(std::shared_ptr<SerialesMercancia> seriales);
  SerialesMercancia& Seriales() { return *seriales_; }
  // Set by an exchange: preparing the document keeps the opposite lines it
  // made. Limpiar resets it.
  bool OpuestosFijos() const { return opuestosFijos_; }
  // Rebuilds the opposite lines: for every component marked raw material
  // of a composite line, one line of the other direction in the
  // inventory's raw-material warehouse (the line's own when there is none),
  // costed from the component's newest lot; a component without a lot row
  // adds nothing. After an exchange nothing changes.
  void PrepararRenglonesOpuestos(bool entrada);
  bool TieneRenglonOpuesto() const;
  // Turns every line around for a reversal: entries become exits and the
  // other way round, the serials take the new direction and forget their
  // count cycle. A reversal is neither an import nor part of a web order or
  // scanner batch: the import flag and the order's link are cleared. An
  // empty collection is left as it is.
  void Invertir();
  // The document for the posting with the opposite lines prepared and
  // added (DocumentoParaPosteo, the opposite lines in their direction).
  DocumentoEntradaSalida DocumentoConOpuestos(const DocumentoEntradaSalida& encabezado);
  // Prepares the opposite lines for a document of this collection built
  // elsewhere and adds them to its lines, in their direction.
  void AgregarRenglonesOpuestos(DocumentoEntradaSalida& documento);
  // Exchange of goods at the same price: receives `cantidad` of one item
  // unit into a warehouse and gives out as much of another from another,
  // as an entry (supplier "DEF", entry kind 1, never a purchase) with its
  // opposite exit, posted at once through `posteo` in one transaction.
  // Each side is costed from its item unit's newest lot in the collection's
  // inventory. Right 513 is asked first (a supervisor may authorise;
  // security shows a refusal, so `error` stays empty then). False with the
  // reason in `error` when nothing was posted; refused before any change
  // for a missing right, a quantity not above 0 or a side without a lot
  // row.
  bool CambiarMercanciaMismoPrecio(const QString& codigoEntra, const QString& unidadEntra,
                                   const QString& depositoEntra, const QString& codigoSale, const QString& unidadSale,
                                   const QString& depositoSale, const Monto& cantidad, QWidget* F, clsDB& db,
                                   ServiciosEntradaSalidaInventario& posteo, QString& error);
  // A line of the item unit from its newest lot, in that quantity and
  // direction, in warehouse "DEF"; without idItem when there is no lot row.
  LineaMovimientoInventario ArmarRenglonDesdeCapa(const QString& idItem, const QString& idUnidad,
                                                  const Monto& cantidad, bool entrada);

  // Serials. Brings the serial lines in step with the items (asked again
  // for every line), validates them, then those of the opposite lines.
  // A serialised line must move whole units: 2.5 is refused with a
  // message. False stops the posting; asked before it begins.
  bool LoopSerialesValidados(bool noCorregirSerialesErroneos);
  // The serial lines of a stored document's lines, with the serials each
  // stored (index 0: line 1).
  void CargarSerialesGuardados(const QList<QStringList>& seriales);
  // The serial entry window over the lines; soloLectura for a stored
  // document, whose serials are only shown.
  void MostrarSeriales(bool soloLectura = false);
  bool RecuperarSerialTransporte(qint32 renglon, qint32 idMovimientoInventario, clsDB& db,
                                 const QString& nuevoDeposito);
  bool RenglonesSerializadosEstanCompletos() const;
  bool HayRenglonSerializado() const;
  // An empty serial does nothing; a serialised line without its serial line
  // yet gets one first.
  void InsertarSerialEnRenglon(qint32 renglon, const QString& serial);
  // Removes a line with its serial line; the later lines keep theirs.
  bool QuitarRenglon(qint32 renglon);
  // The serials entered for each line, line 1 first (none for a line
  // without serial line), as the posting stores them.
  QList<QStringList> SerialesPorRenglon() const;
  // The alternates typed for each serial of the line, by the serial in
  // capitals (serials compare without case; the first of a serial given
  // twice counts); empty for a serial without alternates.
  QHash<QString, QStringList> AlternosRenglon(qint32 renglon) const;

  // Lots. The window that asks the lot of every entry line kept in lots
  // (it records each through GuardarRenglonCapa); true when the user
  // accepted. Unset: each such line's own lot is checked as it is.
  using VentanaCapas = std::function<bool(clsRenglonESInventario& renglones, const QString& inventario, bool entrada)>;
  void EstablecerVentanaCapas(VentanaCapas ventana) { ventanaCapas_ = std::move(ventana); }
  // Asks until every lot is acceptable or the user gives up; an exit and a
  // document from a transfer pass at once.
  bool LoopCapasOK(bool entrada, const QString& inventario);
  bool CapasOK(bool entrada, const QString& inventario);
  // Checks lot `lote` for line `puntero` (it must be new when `nuevo`,
  // stored otherwise) and records it, with its expiry, on the line. A lot
  // that carries an expiry needs one to be received. False, the line's lot
  // kept, when refused.
  bool GuardarRenglonCapa(bool nuevo, qint32 puntero, const QString& lote, const QDate& vence,
                          const QString& inventario);
  bool CapasDisponiblesOK() const;
  // A typed lot number as it is stored: trimmed, inner blanks as "_", at
  // most 12 characters, upper case.
  static QString NormalizarLote(const QString& lote);
  // Inside the posting's transaction: makes the row of every new lot the
  // entry receives, with its date and expiry. A lot another station made
  // since it was checked fails with its name, and the transaction is to be
  // rolled back.
  bool ReclamarCapasNuevas(clsDB& db, const QString& inventario, const QDateTime& fecha, QString& error);
  // Posts the document through `posteo` in one transaction that first
  // makes its new lots (ReclamarCapasNuevas). On failure the document is
  // as it was given and nothing is kept.
  bool ValidarConCapasNuevas(DocumentoEntradaSalida& documento, ServiciosEntradaSalidaInventario& posteo,
                             QWidget* dueno, clsDB& db, QString& numeroPedido, QString& error);
  // The checks the saving runs before its transaction: the opposite lines
  // prepared, the serials (opposite lines included) and the lots.
  bool RevisarAntesDePostear(bool entrada, const QString& inventario, bool noCorregirSerialesErroneos = false);
  // ---- import
  // A line's import record once the document's import costs were spread
  // over it, with its landed unit cost (ImportacionMercancia).
  struct CostoImportacionLinea {
    typeCostoImportacion Costo;
    Monto CostoUnitario;
  };
  // Puts on line i the i-th record and landed cost: the line then carries
  // no discount, its total is unit cost x quantity and its tax is worked
  // out again. One record per line, all lines or none: a wrong count
  // throws std::invalid_argument and a figure out of range
  // std::overflow_error, the lines and their taxes as they were.
  void AplicarCostosImportacion(const QList<CostoImportacionLinea>& costos);

 private:
  bool cargar(DatosLineaMercancia& d);
  // Registers line `renglon` in the tax engine and writes back its tax and
  // rate; a class without a current tax leaves the line untaxed. Throws
  // std::overflow_error (the engine's rows as they were).
  void registrarImpuesto(qint32 renglon, bool soloCantidad);
  void cargarComponentes(LineaMovimientoInventario& l);
  qint32 buscarParaCondensar(const ClaveLineaMercancia& clave);
  void reconstruirIndice();

  std::shared_ptr<clsImpuesto> impuesto_;
  std::shared_ptr<IConsultasMercancia> consultas_;
  QString inventario_;
  ElegirOpcion elegir_;
  LineaMovimientoInventario staging_;
  QList<LineaMovimientoInventario> lineas_;
  // The first line of each key that may take a merge; rebuilt after any
  // change that is not an append or a merge.
  QHash<ClaveLineaMercancia, qint32> indice_;
  bool indiceAlDia_ = true;
  QString idImpuestoActual_;
  Monto alicuotaActual_;
  Monto cargosImponibles_;
  Monto cargosNoImponibles_;
  bool exencionPreguntada_ = false;
  bool modoImportado_ = false;
  bool permisoEditarSeriales_ = false;
  // ---- opposite lines, serials and lots
  bool sincronizarRenglonesSeriales();
  void agregarRenglonesMateriaPrima(qint32 renglon, bool entrada, const QString& deposito, const Monto& cantidad);
  std::shared_ptr<clsRenglonESInventario> nuevaColeccionOpuesta() const;
  std::shared_ptr<IConsultasOpuestosMercancia> consultasOpuestos_ = std::make_shared<IConsultasOpuestosMercancia>();
  std::shared_ptr<SerialesMercancia> seriales_ = SerialesMercancia::Crear();
  VentanaCapas ventanaCapas_;
  bool opuestosFijos_ = false;
};

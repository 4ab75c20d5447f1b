#pragma once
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
#include "LineaMovimientoInventario.h"
#include "TotalesDocumentoMercancia.h"
#include "taxes/clsImpuesto.h"

struct DocumentoEntradaSalida;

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
  std::optional<ImpuestoUnico> UnicoImpuestoHomogeneo();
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
};

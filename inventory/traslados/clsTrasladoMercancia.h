#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <vector>

#include "LineaTraslado.h"
#include "mercancia/SerialesMercancia.h"
#include "traslados/DestinoExternoTraslado.h"
#include "traslados/RenglonTraslado.h"

class clsDB;

// The lines of one stock transfer while a window composes it, numbered 1
// to n in the order they were added. It checks each line against the
// source's stock when it is added or edited, hands the lines to the
// posting (PosteoSesionTraslado) and takes back what the posting read, and
// loads the lines of a stored transfer from its ledger rows.
//
// A line is always written whole: an added or edited line starts with no
// target quantity and no read-back, so an edited line loses what an earlier
// posting read for it.
//
// The serial lines live in a serial set owned by the collection: serial
// line n belongs to line n and moves with it when an earlier line is
// removed. The serial numbers' part of the installation gives its own set;
// the plain one keeps the lines in memory and refuses to validate them.
class clsTrasladoMercancia {
 public:
  static constexpr qint32 kMaximoRenglones = 32767;
  // The ledger kind of a transfer, the origin of its serial lines.
  static constexpr qint32 kOrigenSeriales = 4;

  // Null: the plain serial set.
  explicit clsTrasladoMercancia(std::shared_ptr<SerialesMercancia> seriales = nullptr);
  ~clsTrasladoMercancia();
  clsTrasladoMercancia(const clsTrasladoMercancia&) = delete;
  clsTrasladoMercancia& operator=(const clsTrasladoMercancia&) = delete;

  // The line of the last stock move or ledger write that failed; kept
  // until the next failure overwrites it.
  qint32 ErrorRenglonCantidad = 0;

  // No lines, no external database, no serial lines.
  void Limpiar();

  // The title of the refusal of a line the window shows with Motivo().
  static QString TituloNoAgregar() { return QStringLiteral("No se puede agregar renglón"); }

  // Copies the line values of `valores` (item, description, warehouses,
  // quantity, source stock, serial flag, unit, lot, cells) into the working
  // line, with no target quantity and no read-back; an empty lot becomes
  // "DEF". Always true.
  bool CargarLineaMovimiento(const LineaTraslado& valores);
  const LineaTraslado& LineaEnPreparacion() const { return preparacion_; }

  // Appends a line; its number, or 0 when it was refused (Motivo() tells
  // why; BorrarLV comes back true on a refusal of a line or of its quantity,
  // so the window repaints its list whole). With verificarExistencia the
  // quantity, added to the document's other lines of the same item, unit,
  // lot and source, must not pass the source stock the window passes in
  // CantDepositoAnterior; equal passes. Without it any quantity goes (the
  // quick window and a sale's automatic transfer move unchecked). A line
  // with serials moves whole units, checked or not, and gets `nuevoSerial`
  // when it moves exactly one unit. Past kMaximoRenglones lines nothing is
  // added.
  qint32 Agregar(const LineaTraslado& valores, bool& BorrarLV, bool verificarExistencia = true,
                 const QString& nuevoSerial = QString());
  // Replaces line `renglon` by the values, checked as Agregar does without
  // counting the line itself. False, the line as it was, when it does not
  // exist or is refused (Motivo()).
  bool Editar(qint32 renglon, const LineaTraslado& valores, bool verificarExistencia = true);
  // Removes line `renglon`; the later lines and their serial lines move
  // down one. True on an empty collection; false for a line that does not
  // exist.
  bool EliminarItem(qint32 renglon);

  // Why the last Agregar or Editar refused; empty when it did not.
  const QString& Motivo() const { return motivo_; }

  qint32 Renglones() const { return static_cast<qint32>(lineas_.size()); }
  // Line `renglon`, 1 to n; std::out_of_range outside.
  const LineaTraslado& Linea(qint32 renglon) const;
  const std::vector<LineaTraslado>& Lineas() const { return lineas_; }
  // A copy of line `renglon`; false, with no message, when it does not
  // exist.
  bool DevolverLineaTraslado(qint32 renglon, LineaTraslado& linea) const;
  // The sum of the quantities moved; 0 without lines. Sums past the
  // amounts' range stop at their limit.
  Monto TotalPiezas() const;
  // The quantity of line `renglon` as a whole number, halves to even; 0
  // outside 1 to n.
  qint32 Cantidad(qint32 renglon) const;
  // What the document's lines of that item, unit, lot and source move
  // together, line `excluir` apart (0: none apart). Codes compare without
  // regard to case; an empty lot is "DEF".
  Monto CantidadEnDocumento(const QString& idItem, const QString& idUnidad, const QString& ItemCapaCodigo,
                            const QString& idDepositoAnterior, qint32 excluir = 0) const;
  // The first line moving that item, unit and lot from that source to that
  // target; 0 when none does.
  qint32 BuscarRenglon(const QString& idItem, const QString& idUnidad, const QString& ItemCapaCodigo,
                       const QString& idDepositoAnterior, const QString& idDeposito) const;
  // Any line needs serials.
  bool TieneSeriales() const;

  // The key of line `renglon`'s item in a list: "_" and the number.
  static QString ClaveLista(qint32 renglon) { return QStringLiteral("_") + QString::number(renglon); }
  // The seven cells of line `renglon` in a report grid: item, description,
  // lot, unit, quantity (locale form), source, target. Empty outside 1 to n.
  QStringList CeldasReporte(qint32 renglon) const;

  // The code of the external database the target belongs to; empty for a
  // transfer inside this database.
  const QString& DBExterna() const { return dbExterna_; }
  void SetDBExterna(const QString& valor) { dbExterna_ = valor; }

  SerialesMercancia& Seriales() { return *seriales_; }
  // Opens the serial entry of the lines (warning when none needs serials).
  bool MostrarSeriales();
  // Every serial line holds its serials and they are valid; true without
  // serial lines. The plain serial set refuses any serial line, saying so.
  bool LoopSerialesValidados();
  const SerialesMercancia& Seriales() const { return *seriales_; }

  // Every empty lot becomes "DEF".
  void CompletarCapas();

  // ---- posting
  // The lines as the posting takes them, in order, empty lots as "DEF".
  std::vector<RenglonTraslado> RenglonesParaPosteo() const;
  // After the commit: each line takes what the posting read back for it
  // (quantities left at the source and reached at the target, the unit and
  // lot it moved). False, nothing taken, when the count differs from the
  // lines'.
  bool AdoptarPosteo(const std::vector<RenglonTraslado>& posteados);
  // After the commit: line i takes the i-th ledger row id. False, nothing
  // taken, when the count differs from the lines'.
  bool AdoptarMovimientos(const std::vector<qint32>& idsMovimiento);

  // ---- a stored transfer
  // Replaces the lines by the ledger rows of kind 4 of transfer
  // `idTraslado`, in the order they were written, with their cells; a void
  // transfer loads too. False, the lines as they were, when a reading
  // failed. `historico`: the rows may lie among the archived ones.
  bool CargarRenglones(clsDB& db, qint32 idTraslado, bool historico = false);

  // ---- export
  // Sets DBExterna from every line's target warehouse in inventory `inv`:
  // the one external database they all go to, or empty for a transfer
  // inside this database. False, DBExterna emptied, the reason in *motivo
  // and the line in ErrorRenglonCantidad, when local and external targets
  // are mixed or two external databases are named (DestinoExternoTraslado):
  // goods sent so would reach nobody.
  bool DetectarDBExterna(clsDB& db, const QString& inv, QString* motivo = nullptr) {
    QStringList destinos;
    for (const LineaTraslado& l : lineas_) destinos << l.idDeposito;
    const DestinoExternoTraslado::Resultado r = DestinoExternoTraslado::DBExternaDeDepositos(db, inv, destinos);
    if (motivo) *motivo = r.Motivo;
    dbExterna_ = r.Aceptado ? r.DBExterna : QString();
    if (!r.Aceptado) ErrorRenglonCantidad = r.Renglon;
    return r.Aceptado;
  }

 private:
  // The working line checked against the stock as line `renglon` (0: a new
  // line); false with motivo_ set when refused.
  bool verificar(const LineaTraslado& l, qint32 renglon);
  // A line with serials moves whole units, checked or not.
  bool enteroSiSerial(const LineaTraslado& l);

  std::shared_ptr<SerialesMercancia> seriales_;
  LineaTraslado preparacion_;
  std::vector<LineaTraslado> lineas_;
  QString dbExterna_;
  QString motivo_;
};

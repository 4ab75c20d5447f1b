/*
 * Holds the lines of one stock transfer while it is composed, and keeps a store of serial numbers
 * in step with them. Agregar and Editar pass the given values through preparacion_, check them
 * there and only then touch the lines. For the posting, RenglonesParaPosteo hands out the lines by
 * position, and AdoptarPosteo and AdoptarMovimientos take the results back by that same position,
 * so the lines must not change in between. CargarRenglones replaces the lines with those of a
 * stored transfer. Line numbers count from 1 and also key the serial store, so a change to the
 * order of the lines must reach both.
 */
#include "clsTrasladoMercancia.h"

#include <stdexcept>

#include "clsDB.h"
#include "clsRecordset.h"
#include "mercancia/SerialesMercancia.h"
#include "patrones/Patrones.h"

namespace {

// The lot code that stands for an item without lots.
const QString& SinCapa() {
  static const QString def = QStringLiteral("DEF");
  return def;
}

// Only a blank code is replaced; another one returns untrimmed. Comparing lots through this makes
// an empty code and "DEF" the same lot.
QString Capa(const QString& codigo) { return codigo.trimmed().isEmpty() ? SinCapa() : codigo; }

bool MismoCodigo(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A sum past the amounts' range stops at their limit instead of throwing.
Monto Sumar(const Monto& a, const Monto& b) {
  // The sign of b picks the limit: a sum can only pass the lower one when b is negative and the
  // upper one when it is not.
  return a.sumar(b).value_or(b.esNegativo() ? Monto::minimo() : Monto::maximo());
}

// The units of a serial line: the quantity as a whole number.
qint32 Unidades(const Monto& cant) { return cant.aEntero32().value_or(0); }

}  // namespace

// Without a store given, the document creates its own. One that is given gets this form's origin
// and is cleared at once, so whatever it held before is gone.
clsTrasladoMercancia::clsTrasladoMercancia(std::shared_ptr<SerialesMercancia> seriales)
    : seriales_(seriales ? std::move(seriales) : SerialesMercancia::Crear()) {
  seriales_->SetOrigenFormulario(kOrigenSeriales);
  Limpiar();
}

// Clears the serial store too, which matters when somebody else still shares it.
clsTrasladoMercancia::~clsTrasladoMercancia() { Limpiar(); }

// Lines and serials go together, since a serial line left behind would refer to a line number that
// no longer exists.
void clsTrasladoMercancia::Limpiar() {
  lineas_.clear();
  preparacion_ = LineaTraslado();
  dbExterna_.clear();
  motivo_.clear();
  seriales_->Limpiar();
}

// Copies only what a user composes. The target's quantity, the balance read back and the ledger id
// fall to their defaults, so a line copied from a posted one does not pass for stored. The new
// line is built aside and moved in at the end, which lets v refer to preparacion_ itself.
bool clsTrasladoMercancia::CargarLineaMovimiento(const LineaTraslado& v) {
  LineaTraslado l;
  l.idItem = v.idItem;
  l.Descripcion = v.Descripcion;
  l.idDeposito = v.idDeposito;
  l.idDepositoAnterior = v.idDepositoAnterior;
  l.CantDepositoAnterior = v.CantDepositoAnterior;
  l.Cant = v.Cant;
  l.Patron = v.Patron;
  l.RequiereSerial = v.RequiereSerial;
  l.idUnidad = v.idUnidad;
  l.ItemCapaCodigo = Capa(v.ItemCapaCodigo);
  preparacion_ = std::move(l);
  return true;
}

// Adds up what the lines take from one stock row: same item, unit, lot and source warehouse. The
// target is left out on purpose of the match, as two lines to different targets still draw on the
// same stock. excluir is a 1-based line number to skip; 0 skips none.
Monto clsTrasladoMercancia::CantidadEnDocumento(const QString& idItem, const QString& idUnidad,
                                                const QString& ItemCapaCodigo, const QString& idDepositoAnterior,
                                                qint32 excluir) const {
  const QString capa = Capa(ItemCapaCodigo);
  Monto total;
  for (size_t i = 0; i < lineas_.size(); ++i) {
    const LineaTraslado& l = lineas_[i];
    if (static_cast<qint32>(i + 1) == excluir) continue;
    if (MismoCodigo(l.idItem, idItem) && MismoCodigo(l.idUnidad, idUnidad) &&
        MismoCodigo(Capa(l.ItemCapaCodigo), capa) && MismoCodigo(l.idDepositoAnterior, idDepositoAnterior))
      total = Sumar(total, l.Cant);
  }
  return total;
}

bool clsTrasladoMercancia::enteroSiSerial(const LineaTraslado& l) {
  // Rounding to no decimals must leave the quantity unchanged: 2.00 passes, 2.5 is refused. Lines
  // without serials may carry fractions.
  if (!l.RequiereSerial || l.Cant.redondear(0) == l.Cant) return true;
  motivo_ = QStringLiteral("La cantidad de un artículo con seriales debe ser un número entero (%1).")
                .arg(l.Cant.aTextoLocal());
  return false;
}

// renglon is the line being replaced, so its old quantity does not count against the new one; 0
// stands for a line not yet added. With 10 in stock and 6 on another line, 5 more make 11 and are
// refused, while 4 make exactly 10 and pass.
bool clsTrasladoMercancia::verificar(const LineaTraslado& l, qint32 renglon) {
  // The document's other lines of the same stock row leave the same
  // source: together they must fit in the stock given, to the last digit.
  const Monto otros = CantidadEnDocumento(l.idItem, l.idUnidad, l.ItemCapaCodigo, l.idDepositoAnterior, renglon);
  // Uses the plain sum and not Sumar: a total out of range must be refused, and stopping it at the
  // limit would hide that.
  const std::optional<Monto> total = l.Cant.sumar(otros);
  if (total && *total <= l.CantDepositoAnterior) return true;
  // When the sum has no value, the message falls back to the line's own quantity.
  const QString cant = total ? total->aTextoLocal() : l.Cant.aTextoLocal();
  motivo_ = QStringLiteral("La cantidad a trasladar (") + cant +
            (otros.esCero() ? QString()
                            : QStringLiteral(", con ") + otros.aTextoLocal() + QStringLiteral(" de otros renglones")) +
            QStringLiteral(") es mayor que la existencia del depósito ") + l.idDepositoAnterior + QStringLiteral(" (") +
            l.CantDepositoAnterior.aTextoLocal() + QStringLiteral(")");
  return false;
}

// Returns the new line's number, or 0 with the reason in motivo_. BorrarLV turns true only when
// the values themselves are refused; reaching the maximum of lines leaves it false.
qint32 clsTrasladoMercancia::Agregar(const LineaTraslado& valores, bool& BorrarLV, bool verificarExistencia,
                                     const QString& nuevoSerial) {
  BorrarLV = false;
  motivo_.clear();
  if (Renglones() >= kMaximoRenglones) {
    motivo_ = QStringLiteral("Un traslado no admite más de %1 renglones.").arg(kMaximoRenglones);
    return 0;
  }
  CargarLineaMovimiento(valores);
  // The whole-number check holds even when the caller skips the stock check, because serials are
  // counted in units.
  if (!enteroSiSerial(preparacion_) || (verificarExistencia && !verificar(preparacion_, 0))) {
    BorrarLV = true;
    return 0;
  }
  lineas_.push_back(preparacion_);
  const qint32 n = Renglones();
  const LineaTraslado& l = lineas_.back();
  // The serial line takes the number just given to the new line. A serial that came with the
  // values is passed on only for a quantity of exactly 1; with more units it could not be told
  // which one it belongs to.
  if (l.RequiereSerial)
    seriales_->AgregarRenglon(l.idItem, n, l.Descripcion, Unidades(l.Cant), l.idDepositoAnterior,
                              l.Cant == Monto(1) ? nuevoSerial : QString(), false);
  return n;
}

// Replaces a line once the new values pass; a refusal leaves the line and its serials as they
// were, though preparacion_ already holds the refused values.
bool clsTrasladoMercancia::Editar(qint32 renglon, const LineaTraslado& valores, bool verificarExistencia) {
  motivo_.clear();
  if (renglon < 1 || renglon > Renglones()) {
    motivo_ = QStringLiteral("El renglón %1 no existe.").arg(renglon);
    return false;
  }
  CargarLineaMovimiento(valores);
  if (!enteroSiSerial(preparacion_) || (verificarExistencia && !verificar(preparacion_, renglon))) return false;
  LineaTraslado& l = lineas_[static_cast<size_t>(renglon - 1)];
  // Both answers must be taken before the assignment below, because l refers to the stored line
  // and its old values are lost there.
  const bool teniaSerial = l.RequiereSerial;
  const bool mismoItem = MismoCodigo(l.idItem, preparacion_.idItem);
  l = preparacion_;
  // The serial line follows the line's own flag; the serials entered stay
  // while the item is the same.
  if (l.RequiereSerial && teniaSerial && mismoItem && seriales_->TieneRenglon(renglon))
    seriales_->EditarCantidad(renglon, Unidades(l.Cant), l.idDepositoAnterior);
  else if (l.RequiereSerial)
    seriales_->AgregarRenglon(l.idItem, renglon, l.Descripcion, Unidades(l.Cant), l.idDepositoAnterior, QString(),
                              false);
  else if (teniaSerial)
    seriales_->QuitarRenglon(renglon);
  return true;
}

// Deleting from an empty document counts as done, whatever the number; with lines present, a
// number out of range is refused.
bool clsTrasladoMercancia::EliminarItem(qint32 renglon) {
  if (lineas_.empty()) return true;
  if (renglon < 1 || renglon > Renglones()) return false;
  lineas_.erase(lineas_.begin() + (renglon - 1));
  // Its serial line goes; those of the later lines move down one with them.
  seriales_->CorrerRenglones(renglon);
  return true;
}

// Throws on a number out of range, since a reference has no empty value to return.
// DevolverLineaTraslado is the variant that answers false.
const LineaTraslado& clsTrasladoMercancia::Linea(qint32 renglon) const {
  if (renglon < 1 || renglon > Renglones()) throw std::out_of_range("renglón de traslado fuera de rango");
  return lineas_[static_cast<size_t>(renglon - 1)];
}

// On false, linea keeps what the caller had in it.
bool clsTrasladoMercancia::DevolverLineaTraslado(qint32 renglon, LineaTraslado& linea) const {
  if (renglon < 1 || renglon > Renglones()) return false;
  linea = lineas_[static_cast<size_t>(renglon - 1)];
  return true;
}

// Adds the quantities as they stand, without converting between units; a total out of range stops
// at the limit.
Monto clsTrasladoMercancia::TotalPiezas() const {
  Monto total;
  for (const LineaTraslado& l : lineas_) total = Sumar(total, l.Cant);
  return total;
}

// Gives 0 both for a line that does not exist and for a quantity with no 32-bit whole value.
qint32 clsTrasladoMercancia::Cantidad(qint32 renglon) const {
  if (renglon < 1 || renglon > Renglones()) return 0;
  return Unidades(lineas_[static_cast<size_t>(renglon - 1)].Cant);
}

// Unlike CantidadEnDocumento, the target counts here: the same goods sent to another warehouse are
// another line. Returns the first match, or 0 when there is none.
qint32 clsTrasladoMercancia::BuscarRenglon(const QString& idItem, const QString& idUnidad,
                                           const QString& ItemCapaCodigo, const QString& idDepositoAnterior,
                                           const QString& idDeposito) const {
  const QString capa = Capa(ItemCapaCodigo);
  for (size_t i = 0; i < lineas_.size(); ++i) {
    const LineaTraslado& l = lineas_[i];
    if (MismoCodigo(l.idItem, idItem) && MismoCodigo(l.idUnidad, idUnidad) &&
        MismoCodigo(Capa(l.ItemCapaCodigo), capa) && MismoCodigo(l.idDepositoAnterior, idDepositoAnterior) &&
        MismoCodigo(l.idDeposito, idDeposito))
      return static_cast<qint32>(i + 1);
  }
  return 0;
}

bool clsTrasladoMercancia::TieneSeriales() const {
  for (const LineaTraslado& l : lineas_)
    if (l.RequiereSerial) return true;
  return false;
}

// The cells have a fixed order: item, description, lot, unit, quantity, source, target. A number
// out of range gives an empty list.
QStringList clsTrasladoMercancia::CeldasReporte(qint32 renglon) const {
  if (renglon < 1 || renglon > Renglones()) return {};
  const LineaTraslado& l = lineas_[static_cast<size_t>(renglon - 1)];
  return {l.idItem,           l.Descripcion,        l.ItemCapaCodigo, l.idUnidad,
          l.Cant.aTextoLocal(), l.idDepositoAnterior, l.idDeposito};
}

bool clsTrasladoMercancia::MostrarSeriales() { return seriales_->MostrarFormSeriales(true, 0, QString(), false); }

bool clsTrasladoMercancia::LoopSerialesValidados() { return seriales_->LoopSerialesValidados(false); }

void clsTrasladoMercancia::CompletarCapas() {
  for (LineaTraslado& l : lineas_) l.ItemCapaCodigo = Capa(l.ItemCapaCodigo);
}

// Keeps the order of the lines, one entry for each, because the results come back matched by
// position alone. Serials are copied only when the line requires them and the store has an entry
// for it; otherwise they stay empty.
std::vector<RenglonTraslado> clsTrasladoMercancia::RenglonesParaPosteo() const {
  std::vector<RenglonTraslado> v;
  v.reserve(lineas_.size());
  for (qint32 n = 1; n <= static_cast<qint32>(lineas_.size()); ++n) {
    const LineaTraslado& l = lineas_[static_cast<size_t>(n - 1)];
    RenglonTraslado r;
    r.idItem = l.idItem;
    r.idUnidad = l.idUnidad;
    r.ItemCapaCodigo = Capa(l.ItemCapaCodigo);
    r.idDepositoOrigen = l.idDepositoAnterior;
    r.idDepositoDestino = l.idDeposito;
    r.Cant = l.Cant;
    r.Descripcion = l.Descripcion;
    r.Patron = l.Patron;
    r.RequiereSerial = l.RequiereSerial;
    if (const SerialesMercancia::Renglon* s = l.RequiereSerial ? seriales_->RenglonSerial(n) : nullptr)
      r.Seriales = s->Seriales;
    v.push_back(std::move(r));
  }
  return v;
}

// Takes the posted values by position. A different count means the lists do not correspond, so
// nothing is changed.
bool clsTrasladoMercancia::AdoptarPosteo(const std::vector<RenglonTraslado>& posteados) {
  if (posteados.size() != lineas_.size()) return false;
  for (size_t i = 0; i < lineas_.size(); ++i) {
    LineaTraslado& l = lineas_[i];
    const RenglonTraslado& r = posteados[i];
    l.idUnidad = r.idUnidad;
    l.ItemCapaCodigo = r.ItemCapaCodigo;
    l.CantDepositoAnterior = r.CantDepositoAnterior;
    l.CantDeposito = r.CantDeposito;
    l.TieneSaldoExistencia = r.TieneSaldoExistencia;
    // Without a balance read back, an earlier one is reset so that no stale amount stays behind.
    l.SaldoExistencia = r.TieneSaldoExistencia ? r.SaldoExistencia : Monto();
  }
  return true;
}

// The ids must come in the order of the lines. With a different count none is assigned, as a
// partial match could tie a line to another line's ledger row.
bool clsTrasladoMercancia::AdoptarMovimientos(const std::vector<qint32>& ids) {
  if (ids.size() != lineas_.size()) return false;
  for (size_t i = 0; i < lineas_.size(); ++i) lineas_[i].idMovimientoInventario = ids[i];
  return true;
}

// Builds the stored lines aside and swaps them in only when every read has succeeded, so a failure
// leaves the current document untouched. A transfer without rows loads as an empty document and
// still returns true.
bool clsTrasladoMercancia::CargarRenglones(clsDB& db, qint32 idTraslado, bool historico) {
  clsRecordset rs;
  // The left join keeps a line whose item is no longer in Items, with no description. Ordering by
  // ledger id gives the lines back in the order they were written.
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT M.idMovimientoInventario, M.idItem, M.DiferenciaAjuste, "
                                      "M.CantDepositoAnterior, M.idDeposito, M.idDepositoAnterior, "
                                      "M.RequiereSeriales, M.idUnidad, M.ItemCapaCodigo, M.TieneSaldoExistencia, "
                                      "M.SaldoExistencia, I.Descripcion FROM MovimientoInventario_A M LEFT JOIN "
                                      "Items I ON M.idItem = I.idItem WHERE M.idTraslado = ? AND M.Tipo = 4 "
                                      "ORDER BY M.idMovimientoInventario"),
                       {idTraslado}, {.avisarError = false}))
    return false;
  std::vector<LineaTraslado> nuevas;
  while (!rs.Eof()) {
    LineaTraslado l;
    l.idMovimientoInventario = rs.Entero(QStringLiteral("idMovimientoInventario"));
    l.idItem = rs.Texto(QStringLiteral("idItem"));
    l.Cant = rs.MontoCampo(QStringLiteral("DiferenciaAjuste"));
    l.CantDepositoAnterior = rs.MontoCampo(QStringLiteral("CantDepositoAnterior"));
    l.idDeposito = rs.Texto(QStringLiteral("idDeposito"));
    l.idDepositoAnterior = rs.Texto(QStringLiteral("idDepositoAnterior"));
    l.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
    l.RequiereSerial = rs.Logico(QStringLiteral("RequiereSeriales"));
    l.idUnidad = rs.Texto(QStringLiteral("idUnidad"));
    l.ItemCapaCodigo = rs.Texto(QStringLiteral("ItemCapaCodigo"));
    // A null balance means that none was read back, which stays distinct from a stored balance of
    // zero.
    l.TieneSaldoExistencia = !rs.EsNulo(QStringLiteral("SaldoExistencia"));
    if (l.TieneSaldoExistencia) l.SaldoExistencia = rs.MontoCampo(QStringLiteral("SaldoExistencia"));
    nuevas.push_back(std::move(l));
    rs.MoveNext();
  }
  // Each pattern is looked up by the ledger id of its row, so this runs after the ids are read.
  // The description it returns is not used.
  for (LineaTraslado& l : nuevas) {
    QString descripcion;
    if (!Patrones::CargarPatronMovimiento(l.idMovimientoInventario, l.Patron, descripcion, db, historico))
      return false;
  }
  // From here on nothing can refuse the load, so the old lines and their serials may go.
  lineas_ = std::move(nuevas);
  preparacion_ = LineaTraslado();
  seriales_->Limpiar();
  // The serial lines of a stored transfer are there to be looked at; the
  // serial numbers' part fills them from the stored rows.
  for (size_t i = 0; i < lineas_.size(); ++i) {
    const LineaTraslado& l = lineas_[i];
    if (l.RequiereSerial)
      seriales_->AgregarRenglon(l.idItem, static_cast<qint32>(i + 1), l.Descripcion, Unidades(l.Cant),
                                l.idDepositoAnterior, QString(), false);
  }
  return true;
}

/*
 * Composes the lines of an inventory adjustment, posts them and reads a posted adjustment back.
 * Incoming values go through llenar into the working line, which Agregar merges into a held line
 * or appends, and Editar puts in place of one. lineas_ holds the lines by position and indice_
 * maps each merge key to the first position that has it, so a step that moves lines or changes a
 * key must end in reindexar. Callers count lines from 1, positions start at 0. Results are worked
 * out on copies, so one out of range changes no held line.
 */
#include "ajustes/clsRenglonAjuste.h"

#include <QCoreApplication>

#include <optional>
#include <stdexcept>

#include "ajustes/PosteoConteo.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "mensajes/ServicioMensajes.h"

namespace {
const QString kFueraDeRango = QStringLiteral("La cantidad del renglón de %1 está fuera de rango");
// Keeps neighbouring codes apart in a key: without it, item 1 with unit 23 and item 12 with unit 3
// would both read 123 and merge.
const QChar kSeparador(0x1f);

// Only the test ignores spaces: a lot of blanks becomes DEF, but another code is returned
// untrimmed, so L1 and L1 with a trailing space stay two lots.
QString capa(const QString& c) {
  return c.trimmed().isEmpty() ? QString::fromLatin1(clsRenglonAjuste::kCapaPredeterminada) : c;
}

// Counted minus book, cell by cell, with the total of the differences.
bool diferenciaCeldas(const DatosPatron& actual, const DatosPatron& anterior, DatosPatron& diferencia) {
  qint64 total = 0;
  DatosPatron d;
  d.idPatron = actual.idPatron;
  for (int n = 1; n <= DatosPatron::kCeldas; ++n) {
    // Two 32-bit cells can differ by more than 32 bits hold, so the subtraction runs in 64:
    // 2000000000 against -2000000000 gives 4000000000 and is refused instead of wrapping.
    const qint64 v = static_cast<qint64>(actual.celda(n)) - anterior.celda(n);
    if (v < INT32_MIN || v > INT32_MAX) return false;
    d.celda(n) = static_cast<qint32>(v);
    total += v;
  }
  // Cells that fit one by one can still add up beyond the range, so the total has its own check.
  // The output is written only after both.
  if (total < INT32_MIN || total > INT32_MAX) return false;
  d.Cantidad = static_cast<qint32>(total);
  diferencia = d;
  return true;
}
}  // namespace

QString clsRenglonAjuste::ClaveCondensado(const QString& idDeposito, const QString& idItem, const QString& idUnidad,
                                          const QString& ItemCapaCodigo, const QString& idPatron) {
  return idDeposito + kSeparador + idItem + kSeparador + idUnidad + kSeparador + capa(ItemCapaCodigo) + kSeparador +
         idPatron;
}

QString clsRenglonAjuste::clave(const LineaAjuste& l) {
  return ClaveCondensado(l.idDeposito, l.idItem, l.idUnidad, l.ItemCapaCodigo, l.PatronActual.idPatron);
}

// Rebuilt whole, since a removal shifts the later positions and an edit can free a key or give it
// an earlier line. With keys A, B, A the loop writes A as 2, B as 1 and then A as 0.
void clsRenglonAjuste::reindexar() {
  indice_.clear();
  // From the last line back, so that each key ends on its first line.
  for (qint32 n = Renglones() - 1; n >= 0; --n) indice_[clave(lineas_[static_cast<size_t>(n)])] = n;
}

void clsRenglonAjuste::Limpiar() {
  lineas_.clear();
  indice_.clear();
  motivo_.clear();
}

void clsRenglonAjuste::Reservar(qint32 n) {
  if (n <= 0) return;
  lineas_.reserve(static_cast<size_t>(n));
  indice_.reserve(n);
}

// Works in n and moves it out only at the end, so l survives a refusal. Diferencia, CostoTotal and
// the difference cells in v are not read. Book 10, counted 7 and a unit cost of 2.50 give a
// difference of -3 and a cost of -7.50.
bool clsRenglonAjuste::llenar(const LineaAjuste& v, LineaAjuste& l) {
  LineaAjuste n;
  n.idItem = v.idItem;
  n.Descripcion = v.Descripcion;
  n.idDeposito = v.idDeposito;
  n.idUnidad = v.idUnidad;
  n.ItemCapaCodigo = capa(v.ItemCapaCodigo);
  n.Valido = v.Valido;
  n.CantidadAnterior = v.CantidadAnterior;
  n.CantidadActual = v.CantidadActual;
  n.CostoUnitario = v.CostoUnitario;
  const auto diferencia = n.CantidadActual.restar(n.CantidadAnterior);
  const auto costo = diferencia ? n.CostoUnitario.multiplicar(*diferencia) : std::nullopt;
  if (!costo) {
    motivo_ = kFueraDeRango.arg(v.idItem);
    return false;
  }
  n.Diferencia = *diferencia;
  n.CostoTotal = *costo;
  const QString patron = v.PatronActual.idPatron;
  n.PatronActual.idPatron = n.PatronAnterior.idPatron = n.PatronDiferencia.idPatron = patron;
  if (!patron.isEmpty()) {
    n.PatronActual = v.PatronActual;
    n.PatronAnterior = v.PatronAnterior;
    n.PatronAnterior.idPatron = patron;
    if (!diferenciaCeldas(n.PatronActual, n.PatronAnterior, n.PatronDiferencia)) {
      motivo_ = kFueraDeRango.arg(v.idItem);
      return false;
    }
  }
  l = std::move(n);
  return true;
}

bool clsRenglonAjuste::CargarLineaAjuste(const LineaAjuste& valores) {
  motivo_.clear();
  return llenar(valores, preparacion_);
}

qint32 clsRenglonAjuste::Agregar(const LineaAjuste& valores, bool& Condensar) {
  if (!CargarLineaAjuste(valores)) return 0;
  const QString k = clave(preparacion_);
  if (Condensar && !lineas_.empty()) {
    const auto hallada = indice_.constFind(k);
    if (hallada != indice_.constEnd()) {
      // Everything is computed on a copy: a merge out of range changes nothing.
      LineaAjuste l = lineas_[static_cast<size_t>(*hallada)];
      // The held line's book quantity and unit cost rule the merge; those of the incoming line are
      // dropped. A held count of 5 against 10 in the books, plus 3 more, gives 8 counted and a
      // difference of -2.
      const auto actual = l.CantidadActual.sumar(preparacion_.CantidadActual);
      const auto diferencia = actual ? actual->restar(l.CantidadAnterior) : std::nullopt;
      const auto costo = diferencia ? l.CostoUnitario.multiplicar(*diferencia) : std::nullopt;
      std::optional<qint32> piezas = actual ? actual->aEntero32() : std::nullopt;
      bool celdas = true;
      if (costo && piezas && !l.PatronActual.idPatron.isEmpty()) {
        for (int n = 1; n <= DatosPatron::kCeldas && celdas; ++n) {
          // Cells can be added index by index because the pattern code is part of the key, so both
          // lines use the same pattern.
          const qint64 c = static_cast<qint64>(l.PatronActual.celda(n)) + preparacion_.PatronActual.celda(n);
          celdas = c >= INT32_MIN && c <= INT32_MAX;
          if (celdas) l.PatronActual.celda(n) = static_cast<qint32>(c);
        }
        l.PatronActual.Cantidad = *piezas;
        celdas = celdas && diferenciaCeldas(l.PatronActual, l.PatronAnterior, l.PatronDiferencia);
      }
      if (!costo || !piezas || !celdas) {
        motivo_ = kFueraDeRango.arg(l.idItem);
        return 0;
      }
      l.CantidadActual = *actual;
      l.Diferencia = *diferencia;
      l.CostoTotal = *costo;
      lineas_[static_cast<size_t>(*hallada)] = std::move(l);
      const qint32 id = *hallada + 1;
      if (AvisarCondensado)
        ServicioMensajes::MsgBox(AvisoCondensado(id), vb::Information, QCoreApplication::applicationName());
      return id;
    }
  }
  // Set before the limit is checked, so a full document also returns with Condensar false. A
  // refused filling or merge leaves it as the caller passed it.
  Condensar = false;
  if (Renglones() >= kMaximoRenglones) {
    motivo_ = QStringLiteral("El documento no admite más renglones");
    return 0;
  }
  lineas_.push_back(preparacion_);
  const qint32 id = Renglones();
  // A repeated key added with Condensar false gets its own line, while indice_ keeps pointing at
  // the first, which is where a later merge goes.
  if (!indice_.contains(k)) indice_.insert(k, id - 1);
  return id;
}

// An edit can give a line the key of another one. The two are not merged; reindexar lets the key
// lead to the earlier of them.
bool clsRenglonAjuste::Editar(qint32 id, const LineaAjuste& valores) {
  if (id < 1 || id > Renglones()) return false;
  if (!CargarLineaAjuste(valores)) return false;
  lineas_[static_cast<size_t>(id - 1)] = preparacion_;
  reindexar();
  return true;
}

bool clsRenglonAjuste::DevolverLineaAjuste(qint32 id, LineaAjuste& linea) const {
  if (id < 1 || id > Renglones()) return false;
  const LineaAjuste& l = lineas_[static_cast<size_t>(id - 1)];
  if (l.PatronActual.idPatron.isEmpty()) {
    LineaAjuste copia = l;
    copia.PatronActual = linea.PatronActual;
    copia.PatronAnterior = linea.PatronAnterior;
    copia.PatronDiferencia = linea.PatronDiferencia;
    linea = std::move(copia);
  } else {
    linea = l;
  }
  return true;
}

bool clsRenglonAjuste::EliminarItem(qint32 id) {
  if (lineas_.empty()) return true;
  if (id < 1 || id > Renglones()) return false;
  lineas_.erase(lineas_.begin() + (id - 1));
  reindexar();
  return true;
}

const LineaAjuste& clsRenglonAjuste::Linea(qint32 id) const {
  if (id < 1 || id > Renglones()) throw std::out_of_range("renglón de ajuste inexistente");
  return lineas_[static_cast<size_t>(id - 1)];
}

qint32 clsRenglonAjuste::BuscarRenglon(const QString& idDeposito, const QString& idItem, const QString& idUnidad,
                                       const QString& ItemCapaCodigo, const QString& idPatron) const {
  // The hash holds positions from 0, and adding 1 leaves 0 free to mean not found. An empty lot
  // finds the DEF line, as ClaveCondensado fills it in.
  const auto h = indice_.constFind(ClaveCondensado(idDeposito, idItem, idUnidad, ItemCapaCodigo, idPatron));
  return h == indice_.constEnd() ? 0 : *h + 1;
}

bool clsRenglonAjuste::TotalCantidades(Monto& Fisica, Monto& Inventario, Monto& Diferencia, Monto& CFisica,
                                       Monto& CInventario, Monto& CDiferencia) const {
  Monto f, i, cf, ci;
  for (const LineaAjuste& l : lineas_) {
    const auto nf = f.sumar(l.CantidadActual);
    const auto ni = i.sumar(l.CantidadAnterior);
    const auto costoF = l.CostoUnitario.multiplicar(l.CantidadActual);
    const auto costoI = l.CostoUnitario.multiplicar(l.CantidadAnterior);
    const auto ncf = costoF ? cf.sumar(*costoF) : std::nullopt;
    const auto nci = costoI ? ci.sumar(*costoI) : std::nullopt;
    if (!nf || !ni || !ncf || !nci) return false;
    f = *nf, i = *ni, cf = *ncf, ci = *nci;
  }
  // The differences come from the totals, not from the lines' own Diferencia and CostoTotal. Lines
  // of 7 against 10 at 2.00 and 5 against 4 at 3.00 give 12 and 14, difference -2, and costs of 29
  // and 32, difference -3.
  const auto d = f.restar(i), cd = cf.restar(ci);
  if (!d || !cd) return false;
  Fisica = f, Inventario = i, Diferencia = *d, CFisica = cf, CInventario = ci, CDiferencia = *cd;
  return true;
}

QStringList clsRenglonAjuste::CeldasReporte(qint32 id) const {
  if (id < 1 || id > Renglones()) return {};
  const LineaAjuste& l = lineas_[static_cast<size_t>(id - 1)];
  // kColumnasMonto names the amount cells by their place in this list, so a cell added or moved
  // here must be moved there too.
  return {l.idItem,
          l.Descripcion,
          l.CostoUnitario.aTextoLocal(),
          l.idDeposito,
          l.idUnidad,
          l.ItemCapaCodigo,
          l.CantidadActual.aTextoLocal(),
          l.CantidadAnterior.aTextoLocal(),
          l.Diferencia.aTextoLocal(),
          l.CostoTotal.aTextoLocal()};
}

QString clsRenglonAjuste::AvisoRenglonSinAjustar(qint32 id) const {
  const LineaAjuste& l = Linea(id);
  return QStringLiteral("No ha ajustado la cantidad en todos los renglones\n\nCodigo: ") + l.idItem +
         QStringLiteral("\nDescripción: ") + l.Descripcion + QStringLiteral(" \nRenglón: ") + QString::number(id);
}

QString clsRenglonAjuste::AvisoCondensado(qint32 id) const {
  const LineaAjuste& l = Linea(id);
  return QStringLiteral("Se está a punto de agregar un artículo repetido, la información se sumará a la del "
                        "renglón ya ingresado.\r\n\r\n") +
         l.idItem + QStringLiteral("\r\n") + l.Descripcion;
}

// An empty document passes. The text goes to motivo_ whether or not avisar shows it, so a caller
// that keeps the box away can still tell it.
bool clsRenglonAjuste::TodosLosDatosIngresados(bool avisar) {
  for (qint32 id = 1; id <= Renglones(); ++id) {
    if (lineas_[static_cast<size_t>(id - 1)].Valido) continue;
    ErrorRenglonCantidad = id;
    motivo_ = AvisoRenglonSinAjustar(id);
    if (avisar) ServicioMensajes::MsgBox(motivo_, vb::Exclamation, QCoreApplication::applicationName());
    return false;
  }
  return true;
}

RenglonesConteo clsRenglonAjuste::RenglonesParaPosteo() const {
  RenglonesConteo r;
  for (const LineaAjuste& l : lineas_) {
    RenglonConteo c;
    c.idItem = l.idItem;
    c.idUnidad = l.idUnidad;
    c.idDeposito = l.idDeposito;
    c.ItemCapaCodigo = capa(l.ItemCapaCodigo);
    c.CantidadFisica = l.CantidadActual;
    c.CantidadInventario = l.CantidadAnterior;
    c.CostoUnitario = l.CostoUnitario;
    c.PatronActual = l.PatronActual;
    c.PatronAnterior = l.PatronAnterior;
    c.PatronDiferencia = l.PatronDiferencia;
    c.Descripcion = l.Descripcion;
    r.Agregar(c);
  }
  return r;
}

bool clsRenglonAjuste::Postear(PosteoConteo& posteo, EncabezadoConteo& encabezado) {
  RenglonesConteo renglones = RenglonesParaPosteo();
  if (!posteo.ValidarAjusteInventario(encabezado, renglones)) return false;
  const auto& posteados = renglones.Lista();
  // Units are copied back by position, which holds only while the posted list has one entry for
  // each line. The unit is part of the merge key, hence the reindexing.
  if (posteados.size() == lineas_.size()) {
    for (size_t n = 0; n < lineas_.size(); ++n)
      if (lineas_[n].idUnidad.trimmed().isEmpty()) lineas_[n].idUnidad = posteados[n].idUnidad;
    reindexar();
  }
  return true;
}

bool clsRenglonAjuste::CargarRenglones(clsDB& db, qint32 idAjuste) {
  motivo_.clear();
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT M.idItem, M.idDeposito, M.idUnidad, M.ItemCapaCodigo, M.Cant, "
                                      "M.CantAnterior, M.CostoUnitario, M.CostoTotalNeto, I.Descripcion "
                                      "FROM MovimientoInventario_A M LEFT JOIN Items I ON I.idItem = M.idItem "
                                      "WHERE M.idAjuste = ? AND M.Tipo = ? ORDER BY M.idMovimientoInventario"),
                       {idAjuste, RenglonesConteo::kTipoAjuste}, {.avisarError = false})) {
    motivo_ = QStringLiteral("No se pudieron leer los renglones del ajuste: ") + db.UltimoError().text();
    return false;
  }
  std::vector<LineaAjuste> lineas;
  for (; !rs.Eof(); rs.MoveNext()) {
    LineaAjuste l;
    l.idItem = rs.Texto(QStringLiteral("idItem"));
    l.idDeposito = rs.Texto(QStringLiteral("idDeposito"));
    l.idUnidad = rs.Texto(QStringLiteral("idUnidad"));
    l.ItemCapaCodigo = capa(rs.Texto(QStringLiteral("ItemCapaCodigo")));
    l.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
    l.CantidadActual = rs.MontoCampo(QStringLiteral("Cant"));
    l.CantidadAnterior = rs.MontoCampo(QStringLiteral("CantAnterior"));
    l.CostoUnitario = rs.MontoCampo(QStringLiteral("CostoUnitario"));
    l.CostoTotal = rs.MontoCampo(QStringLiteral("CostoTotalNeto"));
    const auto diferencia = l.CantidadActual.restar(l.CantidadAnterior);
    if (!diferencia) {
      motivo_ = kFueraDeRango.arg(l.idItem);
      return false;
    }
    l.Diferencia = *diferencia;
    lineas.push_back(std::move(l));
  }
  // The rows replace the held lines only once the last one was read. With no pattern loaded, rows
  // that differed in pattern alone now share a key, and it leads to the first of them.
  lineas_ = std::move(lineas);
  reindexar();
  return true;
}

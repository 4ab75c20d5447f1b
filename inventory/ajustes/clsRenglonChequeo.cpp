/*
 * Runs a stock check from the warehouse's book quantities to the posted ledger rows.
 * PreCargarRenglones makes one line per stock row and registers the serialised ones with
 * seriales_; Editar and MostrarSeriales then bring in the counts, and Validar refuses unconfirmed
 * lines before posting. During that posting AgregarRenglones is called back to write the rows and
 * their serials, and the outcome decides whether the serial lines adopt or discard what they
 * stored. seriales_ is asked about a line by its 1-based number, so lineas_ must keep its order
 * and length until the next load. CargarRenglones shows a posted check instead.
 */
#include "ajustes/clsRenglonChequeo.h"

#include <utility>

#include "ISerialesChequeo.h"
#include "RegistroServicios.h"
#include "ajustes/PosteoConteo.h"
#include "ajustes/RenglonesConteo.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"

const QString clsRenglonChequeo::kCapaPredeterminada = QStringLiteral("DEF");

namespace {
QVariant monto(const Monto& m) { return QVariant::fromValue(m); }
QString capa(const QString& c) { return c.isEmpty() ? clsRenglonChequeo::kCapaPredeterminada : c; }

QString renglonNombrado(const QString& encabezado, const LineaChequeo& l, qint32 n) {
  return encabezado + QStringLiteral("\r\n\r\nCodigo: ") + l.idItem + QStringLiteral("\r\nDescripción: ") +
         l.Descripcion + QStringLiteral(" \r\nRenglón: ") + QString::number(n);
}
}  // namespace

clsRenglonChequeo::clsRenglonChequeo(clsDB& db, ContextoAjusteSistema contexto)
    : clsRenglonChequeo(db, std::move(contexto), nullptr) {}

clsRenglonChequeo::clsRenglonChequeo(clsDB& db, ContextoAjusteSistema contexto,
                                     std::shared_ptr<ISerialesChequeo> seriales)
    : db_(db), contexto_(std::move(contexto)), seriales_(std::move(seriales)) {
  // The serial lines given by the caller come first, then new ones from the registered service,
  // then a plain ISerialesChequeo. seriales_ must be set from here on, as the other methods use it
  // without a null check, starting with Limpiar below.
  if (!seriales_) seriales_ = Servicio<ISerialesChequeo>()->Nuevo();
  if (!seriales_) seriales_ = std::make_shared<ISerialesChequeo>();
  Limpiar();
}

clsRenglonChequeo::~clsRenglonChequeo() = default;

void clsRenglonChequeo::Limpiar() {
  lineas_.clear();
  trabajo_ = LineaChequeo{};
  ErrorRenglonCantidad = 0;
  seriales_->Limpiar();
}

qint32 clsRenglonChequeo::UbicarRenglonItem(const QString& idItem) const {
  for (size_t n = 0; n < lineas_.size(); ++n)
    if (lineas_[n].idItem == idItem) return static_cast<qint32>(n + 1);
  return 0;
}

// Sets both derived fields or neither. Book 12, counted 9 and a unit cost of 4 give a difference
// of -3 and a cost of -12; a surplus is positive.
bool clsRenglonChequeo::derivar(LineaChequeo& l) {
  const auto diferencia = l.CantidadActual.restar(l.CantidadAnterior);
  const auto total = diferencia ? l.CostoUnitario.multiplicar(*diferencia) : std::nullopt;
  if (!diferencia || !total) {
    motivo_ = QStringLiteral("La cantidad del renglón de ") + l.idItem + QStringLiteral(" está fuera de rango");
    return false;
  }
  l.Diferencia = *diferencia;
  l.CostoTotal = *total;
  return true;
}

bool clsRenglonChequeo::CargarLinea(const LineaChequeo& linea) {
  motivo_.clear();
  LineaChequeo l = linea;
  if (!derivar(l)) return false;
  trabajo_ = std::move(l);
  return true;
}

// The line is replaced whole, unit, lot and serial flag included, so a caller that changes one
// field has to pass the rest as DevolverLinea gave it. Both checks come before CargarLinea, so
// trabajo_ stays as it was when they refuse.
bool clsRenglonChequeo::Editar(qint32 id, const LineaChequeo& linea) {
  motivo_.clear();
  if (id < 1 || id > Renglones()) {
    motivo_ = QStringLiteral("El renglón %1 no existe").arg(id);
    return false;
  }
  // Nothing on a shelf counts below zero; such a count is a typing error.
  if (linea.CantidadActual.esNegativo()) {
    motivo_ = QStringLiteral("La cantidad contada de ") + linea.idItem + QStringLiteral(" no puede ser negativa");
    return false;
  }
  if (!CargarLinea(linea)) return false;
  lineas_[static_cast<size_t>(id - 1)] = trabajo_;
  return true;
}

bool clsRenglonChequeo::DevolverLinea(qint32 id, LineaChequeo& linea) const {
  if (id < 1 || id > Renglones()) return false;
  linea = lineas_[static_cast<size_t>(id - 1)];
  return true;
}

bool clsRenglonChequeo::TotalCantidades(Monto& fisica, Monto& inventario, Monto& diferencia, Monto& cFisica,
                                        Monto& cInventario, Monto& cDiferencia) const {
  Monto f, i, cf, ci;
  for (const LineaChequeo& l : lineas_) {
    const auto costoF = l.CostoUnitario.multiplicar(l.CantidadActual);
    const auto costoI = l.CostoUnitario.multiplicar(l.CantidadAnterior);
    if (!costoF || !costoI) return false;
    const auto nf = f.sumar(l.CantidadActual), ni = i.sumar(l.CantidadAnterior), ncf = cf.sumar(*costoF),
               nci = ci.sumar(*costoI);
    if (!nf || !ni || !ncf || !nci) return false;
    f = *nf, i = *ni, cf = *ncf, ci = *nci;
  }
  // Taken from the totals. The six outputs are written together after the last check, so a false
  // leaves them untouched.
  const auto d = f.restar(i), cd = cf.restar(ci);
  if (!d || !cd) return false;
  fisica = f, inventario = i, diferencia = *d, cFisica = cf, cInventario = ci, cDiferencia = *cd;
  return true;
}

bool clsRenglonChequeo::serialesConfirmados(qint32 n, const LineaChequeo& l) const {
  // The serial lines have the last word: a count set by hand on a
  // serialised line does not confirm it.
  if (!seriales_->Disponible()) return false;
  qint32 esperados = 0, ingresados = 0;
  if (!seriales_->TotalSerialesIngresados(n, esperados, ingresados)) return false;
  // With 5 serials expected, 5 entered and a count of 5, a line marked Valido passes. Typing 6
  // over the count breaks the last test, and only 4 serials entered break the second.
  return l.Valido && ingresados == esperados && l.CantidadActual == Monto(ingresados);
}

// Stops at the first unconfirmed line and leaves its number in ErrorRenglonCantidad; success does
// not reset an earlier number. No lines at all count as confirmed.
bool clsRenglonChequeo::TodosLosDatosIngresados() {
  motivo_.clear();
  for (size_t i = 0; i < lineas_.size(); ++i) {
    const LineaChequeo& l = lineas_[i];
    const qint32 n = static_cast<qint32>(i + 1);
    if (l.RequiereSeriales ? serialesConfirmados(n, l) : l.Valido) continue;
    ErrorRenglonCantidad = n;
    if (!l.RequiereSeriales)
      motivo_ = renglonNombrado(QStringLiteral("No ha ajustado la cantidad en todos los renglones"), l, n);
    else if (!seriales_->Disponible())
      motivo_ = renglonNombrado(ISerialesChequeo::MensajeNoDisponible(), l, n);
    else
      motivo_ = renglonNombrado(QStringLiteral("No ha chequeado los seriales en todos los renglones"), l, n);
    return false;
  }
  return true;
}

bool clsRenglonChequeo::HaySerializados() const {
  for (const LineaChequeo& l : lineas_)
    if (l.RequiereSeriales) return true;
  return false;
}

bool clsRenglonChequeo::MostrarSeriales() {
  motivo_.clear();
  if (!HaySerializados()) {
    motivo_ = QStringLiteral("No hay artículos que requieran la introducción de seriales.");
    return false;
  }
  if (!seriales_->Disponible()) {
    motivo_ = ISerialesChequeo::MensajeNoDisponible();
    return false;
  }
  if (!seriales_->MostrarFormSeriales()) {
    motivo_ = QStringLiteral("No se pudo abrir la ventana de seriales.");
    return false;
  }
  // The totals are copied into the lines only when ModoEdicion() is false; otherwise the call
  // succeeds and the counts stay as they are.
  if (seriales_->ModoEdicion()) return true;
  for (size_t i = 0; i < lineas_.size(); ++i) {
    LineaChequeo l = lineas_[i];
    if (!l.RequiereSeriales) continue;
    qint32 esperados = 0, ingresados = 0;
    if (!seriales_->TotalSerialesIngresados(static_cast<qint32>(i + 1), esperados, ingresados)) continue;
    // The serials entered become the count: 3 of 5 expected set the count to 3 and leave the line
    // unconfirmed, and 5 of 5 confirm it. derivar has to run after this, as it reads the new
    // count.
    l.CantidadActual = Monto(ingresados);
    l.Valido = ingresados == esperados;
    if (!derivar(l)) return false;
    lineas_[i] = l;
  }
  return true;
}

// The held lines are replaced only when every row was read and derived. An unknown option is
// refused before the lines are touched, with motivo_ left empty.
bool clsRenglonChequeo::PreCargarRenglones(const QString& idDeposito, qint32 opcion) {
  motivo_.clear();
  if (opcion != Todos && opcion != Serializados && opcion != SinSeriales) return false;
  opcionPrecargar_ = opcion;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The units' costs are those of the same inventory as the stock rows,
  // and each lot of a unit is a stock row of its own, counted apart.
  QString sql = QStringLiteral(
      "SELECT C.Cantidad, C.ItemCapaCodigo, I.idItem, I.RequiereSeriales, IU.idUnidad, IU.CostoActual, "
      "C.idDeposito, I.Descripcion FROM Items I INNER JOIN ItemsUnidadesInv IU ON I.idItem = IU.idItem "
      "INNER JOIN Cantidades C ON IU.Inv = C.Inv AND IU.idItem = C.idItem AND IU.idUnidad = C.idUnidad "
      "WHERE C.Inv = ? AND C.Cantidad > 0 AND C.idDeposito = ?");
  if (opcion == Serializados) sql += QStringLiteral(" AND I.RequiereSeriales = ") + s.sTrue();
  if (opcion == SinSeriales) sql += QStringLiteral(" AND I.RequiereSeriales <> ") + s.sTrue();
  // This order decides the line numbers. It ends in item, unit and lot, so the lines of one item
  // stand together.
  sql += QStringLiteral(
      " ORDER BY I.idDepartamento, I.idMarca, I.RequiereSeriales, I.idItem, IU.idUnidad, C.ItemCapaCodigo");
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, {s.ValorStrg(contexto_.Inventario, false), s.ValorStrg(idDeposito, false)},
                        {.avisarError = false})) {
    motivo_ = QStringLiteral("No se pudo leer la existencia del depósito: ") + db_.UltimoError().text();
    return false;
  }
  std::vector<LineaChequeo> lineas;
  for (; !rs.Eof(); rs.MoveNext()) {
    LineaChequeo l;
    l.idItem = rs.Texto(QStringLiteral("idItem"));
    l.idDeposito = rs.Texto(QStringLiteral("idDeposito"));
    l.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
    l.idUnidad = rs.Texto(QStringLiteral("idUnidad"));
    l.ItemCapaCodigo = capa(rs.Texto(QStringLiteral("ItemCapaCodigo")));
    l.CantidadAnterior = rs.MontoCampo(QStringLiteral("Cantidad"));
    l.CostoUnitario = rs.MontoCampo(QStringLiteral("CostoActual"));
    l.RequiereSeriales = rs.Logico(QStringLiteral("RequiereSeriales"));
    if (!derivar(l)) return false;
    lineas.push_back(std::move(l));
  }
  lineas_ = std::move(lineas);
  trabajo_ = LineaChequeo{};
  ErrorRenglonCantidad = 0;
  seriales_->Limpiar();
  for (size_t i = 0; i < lineas_.size(); ++i) {
    const LineaChequeo& l = lineas_[i];
    if (!l.RequiereSeriales) continue;
    // As many serials as the books hold, in whole units.
    const qint32 esperados = l.CantidadAnterior.redondear(0).aEntero32().value_or(0);
    seriales_->AgregarRenglon(l.idItem, static_cast<qint32>(i + 1), l.Descripcion, esperados, l.idDeposito,
                              l.ItemCapaCodigo);
  }
  // A read that finds no stock also answers false; motivo_ is then empty, while a failed read or
  // an amount out of range leaves a text in it.
  return !lineas_.empty();
}

// Opens no transaction of its own: it runs inside the one of the posting, through the callback of
// Validar, and stops at the first failure with the rows before it already inserted. Undoing them
// is left to that transaction.
bool clsRenglonChequeo::AgregarRenglones(qint32 idChequeo, const QDateTime& fecha) {
  motivo_.clear();
  if (lineas_.empty()) return true;
  // An attempt the server undid left its serials' store behind: not this
  // attempt's.
  seriales_->DescartarGuardado();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString p = QStringLiteral("?");
  // The 17 placeholders here and the 17 values given to Ejecutar match by order, so a column added
  // in the middle needs its value at the same place. TieneSaldoExistencia, Valido and
  // RequiereSerialesCompuesto are written as literals and take no value.
  const QString sql = s.SentenciaInsertar(QStringLiteral("MovimientoInventario_A"),
                                          {{QStringLiteral("idCompania"), p},
                                           {QStringLiteral("idSedeCompania"), p},
                                           {QStringLiteral("Inv"), p},
                                           {QStringLiteral("Tipo"), p},
                                           {QStringLiteral("idChequeo"), p},
                                           {QStringLiteral("ClaseI"), p},
                                           {QStringLiteral("Fecha"), p},
                                           {QStringLiteral("idItem"), p},
                                           {QStringLiteral("idDeposito"), p},
                                           {QStringLiteral("idUnidad"), p},
                                           {QStringLiteral("ItemCapaCodigo"), p},
                                           {QStringLiteral("Cant"), p},
                                           {QStringLiteral("CantAnterior"), p},
                                           {QStringLiteral("DiferenciaAjuste"), p},
                                           {QStringLiteral("CostoUnitario"), p},
                                           {QStringLiteral("CostoTotalNeto"), p},
                                           {QStringLiteral("TieneSaldoExistencia"), s.sFalse()},
                                           {QStringLiteral("Valido"), s.sTrue()},
                                           {QStringLiteral("RequiereSeriales"), p},
                                           {QStringLiteral("RequiereSerialesCompuesto"), s.sFalse()}});
  auto sentencia = db_.Preparar(sql, false);
  for (size_t n = 0; n < lineas_.size(); ++n) {
    const LineaChequeo& l = lineas_[n];
    qint32 filas = 0;
    if (!sentencia ||
        !sentencia->Ejecutar({s.ValorStrg(contexto_.Compania), s.ValorStrg(contexto_.Sede),
                              s.ValorStrg(contexto_.Inventario, false), RenglonesConteo::kTipoChequeo, idChequeo,
                              -1, fecha, s.ValorStrg(l.idItem, false), s.ValorStrg(l.idDeposito),
                              s.ValorStrg(l.idUnidad, false), s.ValorStrg(capa(l.ItemCapaCodigo), false),
                              monto(l.CantidadActual), monto(l.CantidadAnterior), monto(l.Diferencia),
                              monto(l.CostoUnitario), monto(l.CostoTotal), l.RequiereSeriales ? 1 : 0},
                             &filas) ||
        filas != 1) {
      ErrorRenglonCantidad = static_cast<qint32>(n + 1);
      motivo_ = QStringLiteral("No se pudo guardar el movimiento de ") + l.idItem + QStringLiteral(": ") +
                db_.UltimoError().text();
      return false;
    }
    if (!l.RequiereSeriales) continue;
    QString porque;
    // The id has to be read right after the insert, before another statement can replace it; it is
    // that of the ledger row just written.
    if (!seriales_->AgregarRenglonSeriales(db_, db_.UltimoIdInsertado(), static_cast<qint32>(n + 1), porque)) {
      ErrorRenglonCantidad = static_cast<qint32>(n + 1);
      motivo_ = QStringLiteral("No se pudieron guardar los seriales de ") + l.idItem + QStringLiteral(": ") + porque;
      return false;
    }
  }
  return true;
}

bool clsRenglonChequeo::CargarRenglones(qint32 clave) {
  motivo_.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT M.idItem, M.idDeposito, M.idUnidad, M.ItemCapaCodigo, M.Cant, "
                                       "M.CantAnterior, M.CostoUnitario, M.CostoTotalNeto, M.RequiereSeriales, "
                                       "I.Descripcion FROM MovimientoInventario_A M LEFT JOIN Items I ON "
                                       "I.idItem = M.idItem WHERE M.idChequeo = ? AND M.Inv = ? AND M.Tipo = ? "
                                       "ORDER BY M.idMovimientoInventario"),
                        {clave, s.ValorStrg(contexto_.Inventario, false), RenglonesConteo::kTipoChequeo},
                        {.avisarError = false})) {
    motivo_ = QStringLiteral("No se pudieron leer los renglones del chequeo: ") + db_.UltimoError().text();
    return false;
  }
  std::vector<LineaChequeo> lineas;
  for (; !rs.Eof(); rs.MoveNext()) {
    LineaChequeo l;
    l.idItem = rs.Texto(QStringLiteral("idItem"));
    l.idDeposito = rs.Texto(QStringLiteral("idDeposito"));
    l.idUnidad = rs.Texto(QStringLiteral("idUnidad"));
    l.ItemCapaCodigo = capa(rs.Texto(QStringLiteral("ItemCapaCodigo")));
    l.CantidadActual = rs.MontoCampo(QStringLiteral("Cant"));
    l.CantidadAnterior = rs.MontoCampo(QStringLiteral("CantAnterior"));
    l.CostoUnitario = rs.MontoCampo(QStringLiteral("CostoUnitario"));
    l.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
    l.RequiereSeriales = rs.Logico(QStringLiteral("RequiereSeriales"));
    // derivar writes CostoTotal as well, so it must run before the stored cost is read into that
    // field.
    if (!derivar(l)) return false;
    // The cost stored with the check is the one shown.
    l.CostoTotal = rs.MontoCampo(QStringLiteral("CostoTotalNeto"));
    lineas.push_back(std::move(l));
  }
  lineas_ = std::move(lineas);
  trabajo_ = LineaChequeo{};
  // A posted check is only shown: its serials are not entered again.
  seriales_->Limpiar();
  return true;
}

RenglonesConteo clsRenglonChequeo::ParaPosteo() const {
  RenglonesConteo r;
  for (const LineaChequeo& l : lineas_) {
    RenglonConteo c;
    c.idItem = l.idItem;
    c.idUnidad = l.idUnidad;
    c.idDeposito = l.idDeposito;
    c.ItemCapaCodigo = capa(l.ItemCapaCodigo);
    c.CantidadFisica = l.CantidadActual;
    c.CantidadInventario = l.CantidadAnterior;
    c.CostoUnitario = l.CostoUnitario;
    r.Agregar(c);
  }
  r.OpcionPrecargar = opcionPrecargar_;
  return r;
}

bool clsRenglonChequeo::Validar(PosteoConteo& posteo, EncabezadoConteo& encabezado) {
  motivo_.clear();
  if (!lineas_.empty() && !TodosLosDatosIngresados()) return false;
  RenglonesConteo r = ParaPosteo();
  // The posting stores the header; the ledger rows, serials included, are
  // this collection's, written inside its transaction (afresh on a retry).
  const PosteoConteo::EscritorRenglones escritor = [this](qint32 idChequeo, const QDateTime& fecha,
                                                          QString& motivo) {
    if (AgregarRenglones(idChequeo, fecha)) return true;
    motivo = motivo_;
    return false;
  };
  // Either DescartarGuardado or AdoptarGuardado follows the posting, so serials stored in a
  // transaction that was undone are not taken for saved.
  if (!posteo.ValidarChequeoInventario(encabezado, r, escritor)) {
    seriales_->DescartarGuardado();
    motivo_ = posteo.Motivo();
    return false;
  }
  // Committed: only now do the serial lines keep what was stored.
  seriales_->AdoptarGuardado();
  return true;
}

#include "ajustes/clsRenglonChequeo.h"

#include <utility>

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
}  // namespace

clsRenglonChequeo::clsRenglonChequeo(clsDB& db, ContextoAjusteSistema contexto)
    : db_(db), contexto_(std::move(contexto)) {
  Limpiar();
}

void clsRenglonChequeo::Limpiar() {
  lineas_.clear();
  trabajo_ = LineaChequeo{};
  ErrorRenglonCantidad = 0;
}

qint32 clsRenglonChequeo::UbicarRenglonItem(const QString& idItem) const {
  for (size_t n = 0; n < lineas_.size(); ++n)
    if (lineas_[n].idItem == idItem) return static_cast<qint32>(n + 1);
  return 0;
}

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
  const auto d = f.restar(i), cd = cf.restar(ci);
  if (!d || !cd) return false;
  fisica = f, inventario = i, diferencia = *d, cFisica = cf, cInventario = ci, cDiferencia = *cd;
  return true;
}

bool clsRenglonChequeo::TodosLosDatosIngresados() {
  motivo_.clear();
  for (size_t n = 0; n < lineas_.size(); ++n) {
    const LineaChequeo& l = lineas_[n];
    if (l.RequiereSeriales || l.Valido) continue;
    ErrorRenglonCantidad = static_cast<qint32>(n + 1);
    motivo_ = QStringLiteral("No ha ajustado la cantidad en todos los renglones\r\n\r\nCodigo: ") + l.idItem +
              QStringLiteral("\r\nDescripción: ") + l.Descripcion + QStringLiteral(" \r\nRenglón: ") +
              QString::number(ErrorRenglonCantidad);
    return false;
  }
  return true;
}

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
  return !lineas_.empty();
}

bool clsRenglonChequeo::AgregarRenglones(qint32 idChequeo, const QDateTime& fecha) {
  motivo_.clear();
  if (lineas_.empty()) return true;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString p = QStringLiteral("?");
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
    if (!derivar(l)) return false;
    // The cost stored with the check is the one shown.
    l.CostoTotal = rs.MontoCampo(QStringLiteral("CostoTotalNeto"));
    lineas.push_back(std::move(l));
  }
  lineas_ = std::move(lineas);
  trabajo_ = LineaChequeo{};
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
  if (!posteo.ValidarChequeoInventario(encabezado, r)) {
    motivo_ = posteo.Motivo();
    return false;
  }
  return true;
}

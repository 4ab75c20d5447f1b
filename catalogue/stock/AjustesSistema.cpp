/*
 * Records the stock changes the system makes by itself: a header in AjusteInventario and, under
 * its number, ledger rows in MovimientoInventario_A. MoverExistencia updates a stock row, reads
 * the result back with Existencia and passes it to InsertarAjusteSistema, which asks
 * CrearAjusteSistema for a header when the caller has no number yet. They share the document's
 * context, its one server time and the statements prepared so far. No step undoes an earlier one,
 * so a false answer can leave a header or a stock update written in the caller's transaction.
 */
#include "stock/AjustesSistema.h"

#include <utility>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "precios/CostosItem.h"

namespace {
// Existencia, MoverExistencia and InsertarAjusteSistema all put this code in place of an empty
// lot, so the stock row and its ledger row name the same lot.
const QString kCapaPredeterminada = QStringLiteral("DEF");
QVariant monto(const Monto& m) { return QVariant::fromValue(m); }
}  // namespace

AjustesSistema::AjustesSistema(clsDB& db, ContextoAjusteSistema contexto) : db_(db), contexto_(std::move(contexto)) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString p = QStringLiteral("?");
  // The order of the columns is the order in which InsertarAjusteSistema binds its values. Valido
  // and TieneSaldoExistencia are literals and take none, so 19 columns need 17 values; a column
  // added here needs its value at the same place there.
  sqlMovimiento_ = s.SentenciaInsertar(QStringLiteral("MovimientoInventario_A"),
                                       {{QStringLiteral("idCompania"), p},
                                        {QStringLiteral("idSedeCompania"), p},
                                        {QStringLiteral("idAjuste"), p},
                                        {QStringLiteral("Inv"), p},
                                        {QStringLiteral("Tipo"), p},
                                        {QStringLiteral("idItem"), p},
                                        {QStringLiteral("idDeposito"), p},
                                        {QStringLiteral("Valido"), s.sTrue()},
                                        {QStringLiteral("Fecha"), p},
                                        {QStringLiteral("Cant"), p},
                                        {QStringLiteral("CantAnterior"), p},
                                        {QStringLiteral("idUnidad"), p},
                                        {QStringLiteral("CostoUnitario"), p},
                                        {QStringLiteral("CostoTotalNeto"), p},
                                        {QStringLiteral("DiferenciaAjuste"), p},
                                        {QStringLiteral("TieneSaldoExistencia"), s.sTrue()},
                                        {QStringLiteral("SaldoExistencia"), p},
                                        {QStringLiteral("MotivoAjuste"), p},
                                        {QStringLiteral("ItemCapaCodigo"), p}});
  // CrearAjusteSistema binds six values to these eight columns; AjusteRealizado and Sistema are
  // literals.
  sqlCabecera_ = s.SentenciaInsertar(QStringLiteral("AjusteInventario"),
                                     {{QStringLiteral("Fecha"), p},
                                      {QStringLiteral("RealizadoPor"), p},
                                      {QStringLiteral("AjusteRealizado"), s.sTrue()},
                                      {QStringLiteral("Sistema"), s.sTrue()},
                                      {QStringLiteral("Inv"), p},
                                      {QStringLiteral("idCompania"), p},
                                      {QStringLiteral("idSedeCompania"), p},
                                      {QStringLiteral("idLoteTransporte"), p}});
}

// Defined here because the unique_ptr members need the complete clsSentenciaPreparada, which the
// header only declares.
AjustesSistema::~AjustesSistema() = default;

// The text counts only on the first call for a holder and is ignored afterwards, so a holder must
// serve one fixed text. That is why adding and removing stock have a holder each.
clsSentenciaPreparada& AjustesSistema::sentencia(std::unique_ptr<clsSentenciaPreparada>& s, const QString& sql) {
  if (!s) s = std::make_unique<clsSentenciaPreparada>(db_, sql);
  return *s;
}

// A failed read leaves fecha_ invalid, so the next call asks the server again.
bool AjustesSistema::fechaDocumento(QVariant& fecha) {
  if (!fecha_.isValid()) {
    clsRecordset rs;
    if (!db_.AbrirRs(rs, QStringLiteral("SELECT ") + db_.Sintaxis().AhoraServidor() + QStringLiteral(" AS Ahora")) ||
        rs.Eof())
      return false;
    fecha_ = rs.Valor(QStringLiteral("Ahora"));
  }
  fecha = fecha_;
  return true;
}

qint32 AjustesSistema::CrearAjusteSistema() {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QVariant fecha;
  if (!fechaDocumento(fecha)) return 0;
  // Without a LoteAbierto function the batch is 0 and the header stores Null for it; a positive
  // number is stored, and a negative one means failure and stops before anything is written.
  const qint32 lote = contexto_.LoteAbierto ? contexto_.LoteAbierto(db_, contexto_.Compania, contexto_.Sede) : 0;
  if (lote < 0) return 0;
  const QVariant vLote = lote > 0 ? QVariant(lote) : QVariant(QMetaType::fromType<qint32>());
  qint32 n = 0;
  if (!sentencia(cabecera_, sqlCabecera_)
           .Ejecutar({fecha, s.ValorStrg(contexto_.Usuario), s.ValorStrg(contexto_.Inventario, false),
                             s.ValorStrg(contexto_.Compania), s.ValorStrg(contexto_.Sede), vLote},
                     &n) ||
      n != 1)
    return 0;
  // Must directly follow the header's insert, before another insert on this connection can change
  // the last id. An id that does not fit 32 bits is answered as 0.
  const qint64 id = db_.UltimoIdInsertado();
  return id > 0 && id <= INT32_MAX ? static_cast<qint32>(id) : 0;
}

// Completes a in place: the inventory, lot and cost it fills in stay there for the caller even
// when a later step fails.
bool AjustesSistema::InsertarAjusteSistema(AjusteSistema& a, qint32& idAjuste) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  if (a.Inventario.isEmpty()) a.Inventario = contexto_.Inventario;
  if (a.Capa.isEmpty()) a.Capa = kCapaPredeterminada;
  // Only a negative cost is looked up; a cost of 0 given by the caller is kept. The lookup needs
  // the inventory and lot completed above.
  if (a.Costo < Monto(0)) {
    RegistroCosto r;
    r.idItem = a.idItem;
    r.Unidad = a.Presentacion;
    r.Capa = a.Capa;
    r.Inventario = a.Inventario;
    // An item that has no cost yet moves at cost 0.
    a.Costo = CostosItem(db_).CostoItem(r) ? r.CostoActual : Monto(0);
  }
  if (idAjuste < 1) idAjuste = CrearAjusteSistema();
  if (idAjuste < 1) {
    idAjuste = 0;
    return false;
  }
  QVariant fecha;
  if (!fechaDocumento(fecha)) return false;
  // With a cost of 5, 3 units moved and 12 left, the row totals 15 when Anterior is given and 60
  // when it is not.
  const Monto total = a.Costo.multiplicar(a.Anterior ? a.Diferencia : a.Cantidad).value_or(Monto(0));
  // Reason 0 is a real code and is written; only negative ones become Null.
  const QVariant motivo = a.Motivo >= 0 ? QVariant(a.Motivo) : QVariant(QMetaType::fromType<qint32>());
  qint32 n = 0;
  // Cantidad is bound twice, as the row's quantity and as its balance.
  return sentencia(movimiento_, sqlMovimiento_)
             .Ejecutar({s.ValorStrg(contexto_.Compania), s.ValorStrg(contexto_.Sede), idAjuste,
                               s.ValorStrg(a.Inventario, false), a.Tipo, s.ValorStrg(a.idItem, false),
                               s.ValorStrg(a.Deposito), fecha, monto(a.Cantidad),
                               monto(a.Anterior.value_or(Monto(0))), s.ValorStrg(a.Presentacion, false), monto(a.Costo), monto(total),
                               monto(a.Diferencia), monto(a.Cantidad), motivo, s.ValorStrg(a.Capa, false)},
                       &n) &&
         n == 1;
}

// A caller must tell no value, a failed read, from 0, which can also mean that no row is stored.
std::optional<Monto> AjustesSistema::Existencia(const QString& idItem, const QString& unidad,
                                                const QString& deposito, const QString& capa) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!sentencia(existencia_,
                 QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = ? AND idItem = ? AND idUnidad = ? "
                                "AND idDeposito = ? AND ItemCapaCodigo = ?"))
           .Abrir(rs, {s.ValorStrg(contexto_.Inventario, false), s.ValorStrg(idItem, false),
                         s.ValorStrg(unidad, false), s.ValorStrg(deposito, false),
                         s.ValorStrg(capa.isEmpty() ? kCapaPredeterminada : capa, false)}))
    return std::nullopt;
  return rs.Eof() ? Monto(0) : rs.MontoCampo(QStringLiteral("Cantidad"));
}

// Taking 3 from a stock of 10 with kind 9 leaves Cantidad 7 and CantidadAnterior 10, and the
// ledger row gets quantity 7 and difference 3. The difference carries no sign of its own: the kind
// tells the direction.
bool AjustesSistema::MoverExistencia(const QString& idItem, const QString& deposito, const Monto& x,
                                     const QString& unidad, const QString& capa, qint32 tipo, qint32& idAjuste) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString lote = capa.isEmpty() ? kCapaPredeterminada : capa;
  const bool quita = tipo == AjusteSistema::kDescompuestas;
  qint32 n = 0;
  // CantidadAnterior is assigned first because MariaDB assigns from left to right and would
  // otherwise copy the new quantity. The subtraction is done by the database, so no quantity read
  // earlier can overwrite another station's change.
  if (!sentencia(quita ? quitar_ : agregar_,
                 QStringLiteral("UPDATE Cantidades SET CantidadAnterior = Cantidad, Cantidad = Cantidad") +
                     (quita ? QStringLiteral(" - ") : QStringLiteral(" + ")) +
                     QStringLiteral("? WHERE Inv = ? AND idItem = ? AND idUnidad = ? AND idDeposito = ? AND "
                                    "ItemCapaCodigo = ?"))
           .Ejecutar({monto(x), s.ValorStrg(contexto_.Inventario, false), s.ValorStrg(idItem, false), s.ValorStrg(unidad, false),
                      s.ValorStrg(deposito, false), s.ValorStrg(lote, false)},
                     &n) ||
      n != 1)
    return false;
  // Read after the update on the same connection, so it includes this move.
  const std::optional<Monto> nueva = Existencia(idItem, unidad, deposito, lote);
  if (!nueva) return false;
  // Anterior and Costo keep their defaults: the ledger row shows 0 as the quantity before, and its
  // cost is looked up and multiplied by what is left.
  AjusteSistema a;
  a.idItem = idItem;
  a.Deposito = deposito;
  a.Cantidad = *nueva;
  a.Presentacion = unidad;
  a.Capa = lote;
  a.Diferencia = x;
  a.Tipo = tipo;
  return InsertarAjusteSistema(a, idAjuste);
}

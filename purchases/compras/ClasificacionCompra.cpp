/*
 * Reads and writes the type and subtype codes of a purchase, either as chosen by the caller
 * (Escribir) or derived from its inventory links (Automatica). Both end in the private escribir,
 * which updates the row only if it still has the stamp that Leer gave. Escribir runs its own
 * transaction, while Automatica can also work inside one that its caller has open.
 */
#include "compras/ClasificacionCompra.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

// Codes are stored trimmed and in capitals, and a blank one as a null string: " caf " becomes CAF,
// "  " becomes NULL.
QVariant codigoONulo(const QString& t) {
  const QString v = t.trimmed().toUpper();
  return v.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(v);
}
// Zero or a negative number means no lot and is bound as a null Int.
QVariant loteONulo(qint32 lote) { return lote > 0 ? QVariant(lote) : QVariant(QMetaType(QMetaType::Int)); }

}  // namespace

ClasificacionCompra::ClasificacionCompra(clsDB& db, SesionCaja sesion) : db_(db), sesion_(std::move(sesion)) {}

QStringList ClasificacionCompra::TiposOfrecidos(bool fiscal) {
  return fiscal ? QStringList{QStringLiteral("G"), QStringLiteral("CAF")} : QStringList{QStringLiteral("GSI")};
}

// A type already stored wins. Otherwise one is proposed only for a fiscal purchase with fiscal
// credit, and an empty text leaves the choice open.
QString ClasificacionCompra::TipoPropuesto(const Leida& l) {
  if (!l.tipo.trimmed().isEmpty()) return l.tipo;
  return l.Fiscal && l.CreditoFiscal ? QString::fromLatin1(kTipoCompraConCredito) : QString();
}

// Nullopt is a failed reading; a Leida with idCompra 0 is a purchase not found in this company and
// branch. Callers test for both.
std::optional<ClasificacionCompra::Leida> ClasificacionCompra::Leer(qint32 idCompra) {
  Leida l;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT RWVS, Fiscal, CreditoFiscal, CreditoFiscalDeducible, "
                                       "TipoHechoEconomicoCompra, SubTipoHechoEconomicoCompra FROM Compras WHERE "
                                       "idCompra = ? AND idCompania = ? AND idSedeCompania = ?"),
                        {idCompra, sesion_.idCompania, sesion_.idSedeCompania}, {.avisarError = false}))
    return std::nullopt;
  if (rs.Eof()) return l;
  l.idCompra = idCompra;
  l.RWVS = rs.Entero(QStringLiteral("RWVS"));
  l.Fiscal = rs.Logico(QStringLiteral("Fiscal"));
  l.CreditoFiscal = rs.Logico(QStringLiteral("CreditoFiscal"));
  l.CreditoFiscalDeducible = rs.Logico(QStringLiteral("CreditoFiscalDeducible"));
  l.tipo = rs.Texto(QStringLiteral("TipoHechoEconomicoCompra")).trimmed();
  l.subtipo = rs.Texto(QStringLiteral("SubTipoHechoEconomicoCompra")).trimmed();
  clsRecordset e;
  // One row is enough, as only the existence of a link matters.
  if (!paso(Paso::Enlaces) ||
      !db_.AbrirRsParam(e,
                        db_.Sintaxis().LimitarRegistrosSQL(
                            1, QStringLiteral("SELECT idCompra FROM ComprasInventario WHERE idCompra = ?")),
                        {idCompra}, {.soloAvance = true, .avisarError = false}))
    return std::nullopt;
  l.enlaces = !e.Eof();
  return l;
}

// Opens no transaction and undoes nothing: both callers deal with that when the result is not
// Escrita.
ClasificacionCompra::Resultado ClasificacionCompra::escribir(const Leida& l, const QString& tipo,
                                                             const QString& subtipo, bool deducible, QString& motivo) {
  // The fiscal credit becomes deductible only on a purchase that has one:
  // an expense or a purchase without fiscal credit keeps its flag.
  const bool conDeducible = deducible && l.Fiscal && l.CreditoFiscal;
  QString sql = QStringLiteral(
      "UPDATE Compras SET TipoHechoEconomicoCompra = ?, SubTipoHechoEconomicoCompra = ?, idLoteTransporte = ?, "
      "RWVS = RWVS + 1");
  // Added as a literal, not as a parameter, so the seven values bound below fit both forms of the
  // statement.
  if (conDeducible) sql += QStringLiteral(", CreditoFiscalDeducible = ") + db_.Sintaxis().sTrue();
  sql += QStringLiteral(" WHERE idCompra = ? AND RWVS = ? AND idCompania = ? AND idSedeCompania = ?");
  qint32 n = 0;
  if (!paso(Paso::Compra) ||
      !db_.EjecutarSQLParam(sql, &n,
                            {codigoONulo(tipo), codigoONulo(subtipo), loteONulo(sesion_.LoteAbierto(db_)), l.idCompra,
                             l.RWVS, sesion_.idCompania, sesion_.idSedeCompania},
                            {.avisarError = false})) {
    motivo = TextoFallo();
    return Resultado::Fallido;
  }
  // If the row was read with stamp 4 and another write has made it 5, no row matches and nothing
  // is overwritten. A purchase deleted meanwhile ends the same way.
  if (n != 1) {
    motivo = TextoConflicto();
    return Resultado::Conflicto;
  }
  return Resultado::Escrita;
}

// Passes false for the deductible flag, so a choice made by hand leaves CreditoFiscalDeducible as
// it was.
ClasificacionCompra::Resultado ClasificacionCompra::Escribir(const Leida& l, const QString& tipo,
                                                             const QString& subtipo, QString& motivo) {
  motivo.clear();
  if (l.idCompra == 0) {
    motivo = QStringLiteral("La compra ya no existe.");
    return Resultado::NoExiste;
  }
  if (!db_.vBeginTrans()) {
    motivo = TextoFallo();
    return Resultado::Fallido;
  }
  const Resultado r = escribir(l, tipo, subtipo, false, motivo);
  // One rollback serves three failures. A failed write keeps the result and reason set by
  // escribir; a refused step or failed commit after a good write becomes Fallido.
  if (r != Resultado::Escrita || !paso(Paso::Confirmacion) || !db_.vCommitTrans(false)) {
    db_.vRollBackTrans();
    if (r == Resultado::Escrita) motivo = TextoFallo();
    return r == Resultado::Escrita ? Resultado::Fallido : r;
  }
  return Resultado::Escrita;
}

// With iniciarTransaccion false the caller owns the transaction: this method then neither commits
// nor rolls back, and the caller must act on the result.
ClasificacionCompra::Resultado ClasificacionCompra::Automatica(qint32 idCompra, bool iniciarTransaccion,
                                                               Deducible deducible, Leida* resultado,
                                                               QString& motivo) {
  motivo.clear();
  if (iniciarTransaccion && !db_.vBeginTrans()) {
    motivo = TextoFallo();
    return Resultado::Fallido;
  }
  auto terminar = [&](Resultado r) {
    if (iniciarTransaccion) db_.vRollBackTrans();
    return r;
  };
  const std::optional<Leida> l = Leer(idCompra);
  if (!l) {
    motivo = TextoFallo();
    return terminar(Resultado::Fallido);
  }
  if (l->idCompra == 0) {
    motivo = QStringLiteral("La compra ya no existe.");
    return terminar(Resultado::NoExiste);
  }
  // Without links both codes are empty and escribir stores NULL, so a classification held before
  // is cleared.
  const QString tipo = l->enlaces ? QString::fromLatin1(kTipoMercancia) : QString();
  const QString subtipo = l->enlaces ? QString::fromLatin1(kSubTipoMercancia) : QString();
  const bool hacerDeducible = l->enlaces && deducible == Deducible::PorEnlaces;
  const Resultado r = escribir(*l, tipo, subtipo, hacerDeducible, motivo);
  if (r != Resultado::Escrita) return terminar(r);
  if (iniciarTransaccion && (!paso(Paso::Confirmacion) || !db_.vCommitTrans(false))) {
    motivo = TextoFallo();
    return terminar(Resultado::Fallido);
  }
  // Filled only on success, to match the row without reading it again: stamp 4 becomes 5. The
  // condition for the deductible flag repeats the one in escribir and must change with it.
  if (resultado) {
    *resultado = *l;
    resultado->RWVS = l->RWVS + 1;
    resultado->tipo = tipo;
    resultado->subtipo = subtipo;
    if (hacerDeducible && l->Fiscal && l->CreditoFiscal) resultado->CreditoFiscalDeducible = true;
  }
  return Resultado::Escrita;
}

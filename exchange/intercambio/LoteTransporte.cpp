#include "intercambio/LoteTransporte.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"

namespace {

// Rounds of look-up and opening before giving up: another station may open
// the pair's lot between this one's look-up and its insertion (the one open
// lot a branch index then refuses the second), and the next look-up finds
// that station's lot.
constexpr int kRondas = 3;

QString condicionPar(const clsSQLSyntaxEngine& sx, const QString& compania, const QString& sede) {
  return QStringLiteral("idCompania = ") + sx.Strg(compania, false) + QStringLiteral(" AND idSedeCompania = ") +
         sx.Strg(sede, false);
}

}  // namespace

qint32 LoteTransporte::LeerLoteAbierto(clsDB& db, const clsSQLSyntaxEngine& sx, const QString& compania,
                                       const QString& sede, bool compartida) {
  const QString lectura = sx.LimitarRegistrosSQL(
      1, QStringLiteral("SELECT idLoteTransporte FROM LoteTransporteSubida WHERE ") +
             condicionPar(sx, compania, sede) + QStringLiteral(" AND Cerrado = 0 ORDER BY idLoteTransporte DESC"));
  const QString consulta = compartida ? sx.LecturaCompartida(lectura) : lectura;
  clsRecordset rs;
  if (!db.AbrirRs(rs, consulta, {.soloAvance = true, .avisarError = false})) return -1;
  if (rs.Eof()) return 0;
  bool ok = false;
  const qint32 n = rs.Valor(0).toInt(&ok);
  return ok && n > 0 ? n : -1;
}

qint32 LoteTransporte::AbrirNuevoLote(clsDB& db, const clsSQLSyntaxEngine& sx, const QString& compania,
                                      const QString& sede) {
  qint32 lote = -1;
  const auto cuerpo = [&]() {
    lote = -1;
    if (!db.EjecutarSQL(QStringLiteral("UPDATE LoteTransporteSubida SET Cerrado = 1, FechaCierre = ") +
                            sx.AhoraServidor() + QStringLiteral(" WHERE ") + condicionPar(sx, compania, sede) +
                            QStringLiteral(" AND Cerrado = 0"),
                        nullptr, {.avisarError = false}))
      return false;
    if (!db.EjecutarSQL(sx.SentenciaInsertar(QStringLiteral("LoteTransporteSubida"),
                                             {{QStringLiteral("idCompania"), sx.Strg(compania, false)},
                                              {QStringLiteral("idSedeCompania"), sx.Strg(sede, false)}}),
                        nullptr, {.avisarError = false}))
      return false;
    // Read back once: a lot that cannot be read after its insertion ends
    // the operation instead of closing it and opening yet another.
    lote = LeerLoteAbierto(db, sx, compania, sede);
    return lote > 0;
  };
  if (db.EjecutarTransaccion(cuerpo) != clsDB::FinTransaccion::Confirmada) return -1;
  return lote;
}

qint32 LoteTransporte::TomarLoteAbierto(clsDB& db, const clsSQLSyntaxEngine& sx, const QString& compania,
                                        const QString& sede) {
  if (db.NivelTransaccion() < 1) return -1;
  // Read without a lock: a shared lock here would be upgraded below, and
  // two stations upgrading the same row deadlock.
  const qint32 lote = LeerLoteAbierto(db, sx, compania, sede, false);
  if (lote < 1) return lote;
  const QString clave = QStringLiteral(" WHERE idLoteTransporte = ") + QString::number(lote);
  // An update that changes nothing holds the row for writing on MariaDB and
  // takes the database's write lock on SQLite.
  if (!db.EjecutarSQL(QStringLiteral("UPDATE LoteTransporteSubida SET Cerrado = Cerrado") + clave, nullptr,
                      {.avisarError = false}))
    return -1;
  // Read again now that the row is held: the read above may have seen a lot
  // another station has closed since.
  clsRecordset rs;
  if (!db.AbrirRs(rs,
                  sx.LecturaCompartida(QStringLiteral("SELECT Cerrado FROM LoteTransporteSubida") + clave),
                  {.soloAvance = true, .avisarError = false}))
    return -1;
  if (rs.Eof() || rs.Valor(0).toInt() != 0) return 0;
  return lote;
}

bool LoteTransporte::CerrarLoteTomado(clsDB& db, const clsSQLSyntaxEngine& sx, qint32 lote, const QString& compania,
                                      const QString& sede) {
  if (db.NivelTransaccion() < 1 || lote < 1) return false;
  // By its key only, the row already held: the close locks nothing more.
  if (!db.EjecutarSQL(QStringLiteral("UPDATE LoteTransporteSubida SET Cerrado = 1, FechaCierre = ") +
                          sx.AhoraServidor() + QStringLiteral(" WHERE idLoteTransporte = ") + QString::number(lote),
                      nullptr, {.avisarError = false}))
    return false;
  return db.EjecutarSQL(sx.SentenciaInsertar(QStringLiteral("LoteTransporteSubida"),
                                             {{QStringLiteral("idCompania"), sx.Strg(compania, false)},
                                              {QStringLiteral("idSedeCompania"), sx.Strg(sede, false)}}),
                        nullptr, {.avisarError = false});
}

qint32 LoteTransporte::ObtenerLoteAbierto(clsDB& db, const clsSQLSyntaxEngine& sx, const QString& compania,
                                          const QString& sede) {
  for (int ronda = 0; ronda < kRondas; ++ronda) {
    const qint32 lote = LeerLoteAbierto(db, sx, compania, sede);
    // A failed look-up is not a pair without a lot: it closes nothing.
    if (lote < 0) return -1;
    if (lote > 0) return lote;
    const qint32 nuevo = AbrirNuevoLote(db, sx, compania, sede);
    if (nuevo > 0) return nuevo;
    // Inside the caller's transaction a failed opening has doomed it: no
    // further round can succeed there.
    if (db.NivelTransaccion() > 0) return -1;
  }
  return -1;
}

bool LoteTransporte::AsignarLoteRegistro(clsRecordset& rs, clsDB& db, const clsSQLSyntaxEngine& sx,
                                         const QString& compania, const QString& sede) {
  const qint32 lote = ObtenerLoteAbierto(db, sx, compania, sede);
  if (lote < 1) return false;
  rs.EstablecerValor(QStringLiteral("idLoteTransporte"), QVariant(static_cast<qint32>(lote)));
  return true;
}

bool LoteTransporte::AsignarLoteRegistroActual(clsRecordset& rs, clsDB& db, const clsSQLSyntaxEngine& sx) {
  const auto seguridad = Servicio<ServiciosSeguridad>();
  return AsignarLoteRegistro(rs, db, sx, seguridad->CodigoCompania(), seguridad->SedeCompania());
}

bool LoteTransporte::MarcarLoteTabla(const QString& tabla, const QString& condicion, clsDB& db,
                                     const clsSQLSyntaxEngine& sx, const QString& compania, const QString& sede) {
  if (condicion.trimmed().isEmpty()) return false;
  bool hecho = false;
  const auto cuerpo = [&]() {
    hecho = false;
    const qint32 lote = ObtenerLoteAbierto(db, sx, compania, sede);
    if (lote < 1) return false;
    const QString n = QString::number(lote);
    hecho = db.EjecutarSQL(QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET idLoteTransporte = ") + n +
                               QStringLiteral(" WHERE (") + condicion +
                               QStringLiteral(") AND (idLoteTransporte IS NULL OR idLoteTransporte <> ") + n +
                               QStringLiteral(")"),
                           nullptr, {.avisarError = false});
    return hecho;
  };
  if (db.NivelTransaccion() > 0) return cuerpo();
  return db.EjecutarTransaccion(cuerpo) == clsDB::FinTransaccion::Confirmada && hecho;
}

QString LoteTransporte::FiltroLote(const QString& tabla, qint32 lote) {
  return QStringLiteral(" ( ") + tabla + QStringLiteral(".idLoteTransporte = ") + QString::number(lote) +
         QStringLiteral(" ) ");
}

#include "traslados/DestinoExternoTraslado.h"

#include <QSet>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

// DBExterna stays empty on a refusal, so Aceptado has to be tested before an empty name is taken
// to mean a local transfer.
DestinoExternoTraslado::Resultado rechazo(qint32 renglon, const QString& motivo) {
  DestinoExternoTraslado::Resultado r;
  r.Aceptado = false;
  r.Renglon = renglon;
  r.Motivo = motivo;
  return r;
}

}  // namespace

// The first line sets the kind and the database, and each later line is compared with it; the
// first that differs ends the loop. An empty list is accepted with DBExterna empty, the same
// result as a local transfer.
DestinoExternoTraslado::Resultado DestinoExternoTraslado::DBExternaDeLineas(const QStringList& destinos,
                                                                            const Depositos& depositos) {
  Resultado r;
  // The first line that decides: local or one external database.
  qint32 primero = 0;
  QString depositoPrimero;
  bool externo = false;
  for (qsizetype i = 0; i < destinos.size(); ++i) {
    const qint32 n = static_cast<qint32>(i + 1);
    const QString& codigo = destinos[i];
    const auto it = depositos.constFind(codigo.trimmed().toUpper());
    // A code absent from the map counts as local, so an unknown warehouse is not refused here.
    const bool esExterno = it != depositos.constEnd() && it->Tipo == 1;
    QString base;
    if (esExterno) {
      base = it->idDBExterna.trimmed();
      // An external warehouse with incomplete data is refused before any comparison; otherwise a
      // one-line transfer could pass with an empty DBExterna, which reads as local.
      if (base.isEmpty())
        return rechazo(n, QStringLiteral("El depósito ") + codigo +
                              QStringLiteral(" es de una base de datos externa, pero no indica cuál (renglón ") +
                              QString::number(n) + QStringLiteral(")."));
      if (it->DepositoExterno.trimmed().isEmpty() || it->InvExterna.trimmed().isEmpty())
        return rechazo(n, QStringLiteral("El depósito ") + codigo +
                              QStringLiteral(" no indica su depósito y su inventario en la base de datos externa ") +
                              base + QStringLiteral(" (renglón ") + QString::number(n) + QStringLiteral(")."));
    }
    if (primero == 0) {
      primero = n;
      depositoPrimero = codigo;
      externo = esExterno;
      r.DBExterna = base;
      continue;
    }
    if (esExterno != externo)
      return rechazo(n, QStringLiteral("Un traslado no puede llevar mercancía a la vez a depósitos de este "
                                       "inventario y a depósitos de una base de datos externa: el renglón ") +
                            QString::number(primero) + QStringLiteral(" va al depósito ") + depositoPrimero +
                            QStringLiteral(" y el renglón ") + QString::number(n) + QStringLiteral(" al depósito ") +
                            codigo + QStringLiteral("."));
    // Differences in case are accepted, and DBExterna keeps the spelling of the first line.
    if (esExterno && base.compare(r.DBExterna, Qt::CaseInsensitive) != 0)
      return rechazo(n, QStringLiteral("Un traslado no puede llevar mercancía a dos bases de datos externas: el "
                                       "renglón ") +
                            QString::number(primero) + QStringLiteral(" va a ") + r.DBExterna +
                            QStringLiteral(" y el renglón ") + QString::number(n) + QStringLiteral(" a ") + base +
                            QStringLiteral("."));
  }
  return r;
}

bool DestinoExternoTraslado::LeerDepositos(clsDB& db, const QString& inv, const QStringList& codigos,
                                           Depositos& depositos, QString* error) {
  depositos.clear();
  QStringList unicos;
  QSet<QString> vistos;
  for (const QString& c : codigos) {
    const QString clave = c.trimmed().toUpper();
    // Blank codes and repeats are skipped, so "a1", " A1 " and "" leave a single marker in the
    // query.
    if (clave.isEmpty() || vistos.contains(clave)) continue;
    vistos.insert(clave);
    unicos << c.trimmed();
  }
  // With no codes the query below would still hold one marker in its IN list and have no value for
  // it.
  if (unicos.isEmpty()) return true;
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  QVariantList valores{s.ValorStrg(inv, false)};
  for (const QString& c : unicos) valores << s.ValorStrg(c, false);
  // One marker is fixed and the rest are repeated: three codes give IN (?, ?, ?), filled after the
  // inventory.
  const QString sql = QStringLiteral("SELECT idDeposito, Tipo, idDBExterna, DepositoExterno, InvExterna FROM Depositos "
                                     "WHERE Inv = ? AND idDeposito IN (?") +
                      QStringLiteral(", ?").repeated(unicos.size() - 1) + QStringLiteral(")");
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, sql, valores, {.soloAvance = true, .avisarError = false})) {
    if (error) *error = db.UltimoError().text();
    return false;
  }
  for (; !rs.Eof(); rs.MoveNext()) {
    Deposito d;
    d.idDeposito = rs.Texto(QStringLiteral("idDeposito"));
    d.Tipo = rs.Entero(QStringLiteral("Tipo"));
    d.idDBExterna = rs.Texto(QStringLiteral("idDBExterna"));
    d.DepositoExterno = rs.Texto(QStringLiteral("DepositoExterno"));
    d.InvExterna = rs.Texto(QStringLiteral("InvExterna"));
    depositos.insert(d.idDeposito.trimmed().toUpper(), d);
  }
  return true;
}

DestinoExternoTraslado::Resultado DestinoExternoTraslado::DBExternaDeDepositos(clsDB& db, const QString& inv,
                                                                               const QStringList& destinos) {
  Depositos depositos;
  QString error;
  if (!LeerDepositos(db, inv, destinos, depositos, &error))
    return rechazo(0, QStringLiteral("No se pudieron leer los depósitos destino: ") + error);
  return DBExternaDeLineas(destinos, depositos);
}

DestinoExternoTraslado::Resultado DestinoExternoTraslado::DBExternaDeTraslado(clsDB& db, const QString& inv,
                                                                              qint32 idTraslado) {
  clsRecordset rs;
  // The transfer's own rows (kind 4), as the posting wrote them in the
  // lines' order; the row's warehouse is the target.
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT idDeposito FROM MovimientoInventario_A WHERE idTraslado = ? AND Tipo = 4 "
                                      "ORDER BY idMovimientoInventario"),
                       {idTraslado}, {.soloAvance = true, .avisarError = false}))
    return rechazo(0, QStringLiteral("No se pudieron leer los renglones del traslado: ") + db.UltimoError().text());
  // Repeated warehouses stay in the list, so the line named in a refusal is the row's position in
  // this order. A transfer without rows gives an empty list and is accepted as local.
  QStringList destinos;
  for (; !rs.Eof(); rs.MoveNext()) destinos << rs.Texto(QStringLiteral("idDeposito"));
  rs.Close();
  return DBExternaDeDepositos(db, inv, destinos);
}

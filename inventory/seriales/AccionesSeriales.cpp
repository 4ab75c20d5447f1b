/*
 * Turns a history row's key into the document it opens, and reads, titles and stores the five
 * detail values a serial has in InfoSeriales. The key is split into a movement id and a column
 * name, which then select the document number; FichaDeCampo serves both as the card lookup and as
 * the list of columns allowed in that query. Values and captions are matched by position alone, so
 * the n-th title belongs to V0n. The methods are static and keep no state between calls.
 */
#include "seriales/AccionesSeriales.h"

#include <QVariant>

#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "seriales/basSeriales.h"

bool AccionesSeriales::LeerClaveFila(const QString& clave, qint32& idMovimiento, QString& campoClave) {
  idMovimiento = 0;
  campoClave.clear();
  if (!clave.startsWith(QLatin1Char('_'))) return false;
  // With "_7_1523_idVenta" the leading "_" is dropped and the parts are "7", "1523" and "idVenta":
  // the id becomes 1523 and the column idVenta. The running number is not used.
  const QStringList partes = clave.mid(1).split(QLatin1Char('_'));
  if (partes.size() < 3) return false;
  bool ok = false;
  const qint32 id = partes.at(1).toInt(&ok);
  idMovimiento = ok ? id : 0;
  campoClave = partes.at(2);
  return true;
}

qint32 AccionesSeriales::FichaDeCampo(const QString& campoClave) {
  if (campoClave == QLatin1String("idVenta")) return kFichaVenta;
  if (campoClave == QLatin1String("idIngreso")) return kFichaIngreso;
  if (campoClave == QLatin1String("idEgreso")) return kFichaEgreso;
  return 0;
}

bool AccionesSeriales::DocumentoDeMovimiento(clsDB& db, qint32 idMovimiento, const QString& campoClave,
                                             qint32& numero) {
  numero = 0;
  // The column comes from a list row's key: only the three names that open
  // a card are ever written into the statement.
  if (FichaDeCampo(campoClave) == 0 || idMovimiento < 0) return false;
  clsRecordset rs;
  // A failed query, a missing line and a Null column all end here with numero still 0.
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT ") + campoClave +
                           QStringLiteral(" FROM MovimientoInventario_A WHERE idMovimientoInventario = ?"),
                       {idMovimiento}, {.avisarError = false}) ||
      rs.Eof() || rs.EsNulo(campoClave))
    return false;
  numero = rs.Entero(campoClave);
  return true;
}

bool AccionesSeriales::LeerDetalles(clsDB& db, const QString& serial, QStringList& valores) {
  valores.clear();
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT V01, V02, V03, V04, V05 FROM InfoSeriales WHERE Serial = ?"),
                       {serial}, {.avisarError = false}))
    return false;
  // No row is a success with an empty list, which a caller can tell from a failed read by the
  // result.
  if (rs.Eof()) return true;
  for (const char* c : {"V01", "V02", "V03", "V04", "V05"}) valores << rs.Texto(QString::fromLatin1(c));
  return true;
}

AccionesSeriales::Guardado AccionesSeriales::GuardarDetalles(clsDB& db, const QStringList& valores,
                                                             qint32 numeroValores, const QString& serial) {
  // The smallest of the three limits keeps valores.at(i) in range and the column names within V01
  // to V05: a count of 7 with 3 values stores 3. A zero or negative count ends before the
  // permission is looked at.
  const qint32 n = qMin(qMin(numeroValores, kMaximoValores), static_cast<qint32>(valores.size()));
  if (n <= 0) return Guardado::NadaQueGuardar;
  // The details form is reached from the browser, whose own right only lets
  // the user look: changing a serial's data is the editing right's.
  if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoEditar, QString(), QString(), false, false))
    return Guardado::SinPermiso;
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  QList<clsSQLSyntaxEngine::ColumnaValor> columnas;
  // The serial is bound first and the values after it in column order, matching the key and then
  // columnas in the statement.
  QVariantList parametros{serial};
  for (qint32 i = 0; i < n; ++i) {
    columnas.append({QStringLiteral("V0") + QString::number(i + 1), QStringLiteral("?")});
    parametros << s.ValorStrg(valores.at(i), true);
  }
  // A serial that never had extra data gets its row; an existing row keeps
  // its alternates and the values not given.
  const QString sql =
      s.SentenciaUpsert(QStringLiteral("InfoSeriales"), {{QStringLiteral("Serial"), QStringLiteral("?")}}, columnas);
  qint32 afectados = 0;
  if (sql.isEmpty() || !db.EjecutarSQLParam(sql, &afectados, parametros) || afectados <= 0) return Guardado::Fallido;
  return Guardado::Guardado;
}

QString AccionesSeriales::MascaraDetalles(clsDB& db, const QString& idItem) {
  QString rotulo, mascara;
  qint32 complementarios = 0;
  basSeriales::ReglasSerialesDepartamento(idItem, db, rotulo, mascara, complementarios);
  return mascara.trimmed();
}

QStringList AccionesSeriales::CamposDetalles(clsDB& db, const QString& idMascara, const QString& serial) {
  QStringList titulos;
  clsRecordset rs;
  // The table is looked for first because an installation may not have it; a mask without fields
  // falls through to the captions stored with the serial.
  if (db.ExisteTabla(QStringLiteral("MascarasServiciosCampos")) &&
      db.AbrirRsParam(
          rs, QStringLiteral("SELECT Caption FROM MascarasServiciosCampos WHERE idMascara = ? ORDER BY idCampo"),
          {idMascara}, {.avisarError = false})) {
    for (; !rs.Eof() && titulos.size() < kMaximoValores; rs.MoveNext()) titulos << rs.Texto(QStringLiteral("Caption"));
    if (!titulos.isEmpty()) return titulos;
  }
  clsRecordset guardados;
  if (db.AbrirRsParam(guardados, QStringLiteral("SELECT T01, T02, T03, T04, T05 FROM InfoSeriales WHERE Serial = ?"),
                      {serial}, {.avisarError = false}) &&
      !guardados.Eof()) {
    // Blank captions at the end are dropped, but one in the middle keeps its place so later titles
    // stay beside their values: "Color", "", "Talla", "", "" gives "Color", "Dato 2", "Talla".
    // Five blanks leave the list empty and the default titles follow.
    for (const char* c : {"T01", "T02", "T03", "T04", "T05"}) titulos << guardados.Texto(QString::fromLatin1(c));
    while (!titulos.isEmpty() && titulos.last().trimmed().isEmpty()) titulos.removeLast();
    if (!titulos.isEmpty()) {
      for (int i = 0; i < titulos.size(); ++i)
        if (titulos[i].trimmed().isEmpty()) titulos[i] = QStringLiteral("Dato ") + QString::number(i + 1);
      return titulos;
    }
  }
  for (int i = 1; i <= kMaximoValores; ++i) titulos << QStringLiteral("Dato ") + QString::number(i);
  return titulos;
}

bool AccionesSeriales::BorrarReporte(clsDB& db, const QString& idInstancia) {
  return db.EjecutarSQLParam(QStringLiteral("DELETE FROM RptTemporal_SerialesMostrar WHERE idInstancia = ?"), nullptr,
                             {idInstancia});
}

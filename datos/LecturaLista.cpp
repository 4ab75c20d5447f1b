#include "LecturaLista.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

#include "LecturaAsincrona.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

// The same choices as a recordset's reading, over the rows the asynchronous
// reading brought.
bool leerAsincrono(clsDB& db, const LecturaLista::Peticion& p, const QString& sql, LecturaLista::Contenido& c) {
  ILecturaAsincrona::Resultado r;
  if (!LecturaAsincrona::Leer(db, sql, r)) {
    c = LecturaLista::Contenido();
    return false;
  }
  if (r.columnas.isEmpty()) return true;
  const int porClave = p.clave.isEmpty() ? -1 : r.Columna(p.clave);
  const int columna = porClave >= 0 ? porClave : 0;
  const int dato = p.usarItemData ? r.Columna(p.campoItemData) : -1;
  c.columna = porClave >= 0 ? p.clave : r.columnas[0];
  const bool conLimite = p.limite >= 1;
  const qint64 total = r.filas.size();
  c.traspasaLimite = conLimite && total > p.limite;
  if (c.traspasaLimite && p.noLlenarSiTraspasaLimite) return true;
  qint64 tope = total;
  if (conLimite) tope = std::min<qint64>(tope, qint64{p.limite} + (p.incluirExcedente ? 1 : 0));
  for (qint64 i = 0; i < tope; ++i) {
    const QVector<QVariant>& fila = r.filas[i];
    c.textos << clsRecordset::TextoDe(fila.value(columna));
    if (p.usarItemData) {
      const QVariant v = dato >= 0 ? fila.value(dato) : QVariant();
      c.datos << (v.isNull() ? QVariant() : v);
    }
  }
  return true;
}

}  // namespace

bool LecturaLista::EsNombreTabla(const QString& origen) {
  static const QRegularExpression nombre(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  return nombre.match(origen.trimmed()).hasMatch();
}

QString LecturaLista::Consulta(const clsSQLSyntaxEngine& sintaxis, const QString& origen) {
  if (EsNombreTabla(origen)) return QStringLiteral("SELECT * FROM ") + sintaxis.nC(origen.trimmed());
  return origen;
}

bool LecturaLista::Leer(clsDB& db, const Peticion& p, Contenido& c, bool optimizarConexionRemota) {
  c = Contenido();
  const bool conLimite = p.limite >= 1;
  // On a slow link a list that may be long is not filled at all.
  if (conLimite && optimizarConexionRemota) return true;
  c.consultado = true;

  QString sql = Consulta(db.Sintaxis(), p.origen);
  // One row beyond the limit tells whether the source goes on; the rest is
  // never read.
  if (conLimite && p.limite < std::numeric_limits<qint32>::max())
    sql = db.Sintaxis().LimitarRegistrosSQL(p.limite + 1, sql);

  if (p.asincrono) return leerAsincrono(db, p, sql, c);

  clsRecordset rs;
  if (!db.AbrirRs(rs, sql)) return false;
  if (rs.NumeroCampos() == 0) return true;

  const QString columna = !p.clave.isEmpty() && rs.ExisteCampo(p.clave) ? p.clave : rs.NombreCampo(0);
  c.columna = columna;
  // A statement that already had its own limit comes back unlimited from
  // the builder; the count is then taken from what was read.
  c.traspasaLimite = conLimite && rs.RecordCount() > p.limite;
  if (c.traspasaLimite && p.noLlenarSiTraspasaLimite) return true;
  qint64 tope = rs.RecordCount();
  if (conLimite) tope = std::min<qint64>(tope, qint64{p.limite} + (p.incluirExcedente ? 1 : 0));
  for (qint64 i = 0; i < tope && !rs.Eof(); ++i, rs.MoveNext()) {
    c.textos << rs.Texto(columna);
    if (p.usarItemData) c.datos << (rs.EsNulo(p.campoItemData) ? QVariant() : rs.Valor(p.campoItemData));
  }
  return true;
}

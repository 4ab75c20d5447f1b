#include "traslados/BusquedaTraslados.h"

#include <QVariant>

#include <algorithm>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "formato/FormatoValores.h"

namespace {

const QString kMascaraFecha = QStringLiteral("dd-mmm-yy Hh:Nn");

QString patronLiteral(const QString& texto) {
  QString p;
  p.reserve(texto.size() + 2);
  p += QLatin1Char('%');
  for (const QChar ch : texto) {
    if (ch == QLatin1Char('!') || ch == QLatin1Char('%') || ch == QLatin1Char('_')) p += QLatin1Char('!');
    p += ch;
  }
  p += QLatin1Char('%');
  return p;
}

QString siNo(bool v) { return v ? QStringLiteral("Si") : QString(); }

}  // namespace

QStringList BusquedaTraslados::Columnas(const Criterio& c) {
  QStringList n{QStringLiteral("Código:")};
  if (c.ModoDiferido) n << QStringLiteral("Inventario");
  n << QStringLiteral("Usuario:") << QStringLiteral("Fecha:") << QStringLiteral("Base de Datos Externa")
    << QStringLiteral("Transferido") << QStringLiteral("Diferido") << QStringLiteral("Observaciones");
  return n;
}

BusquedaTraslados::Consulta BusquedaTraslados::Construir(clsDB& db, const Criterio& c, const Pagina& p) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  Consulta q;
  q.sql = QStringLiteral(
      "SELECT T.idTraslado, T.Inv, T.idUsuario, T.FechaCreacion, T.DBDestino, T.Entregado, T.Diferido, "
      "T.Observaciones FROM TrasladoMercancia T WHERE ");
  QStringList donde;
  if (c.ModoDiferido) {
    donde << QStringLiteral("T.Diferido = ") + s.sTrue() << QStringLiteral("T.OrdenDeEntradaCreada = ") + s.sFalse();
  } else {
    donde << QStringLiteral("T.Inv = ?");
    q.valores << s.ValorStrg(c.Inventario, false);
  }
  const QString texto = c.Texto.trimmed();
  if (!texto.isEmpty()) {
    bool numero = false;
    const qint32 n = texto.toInt(&numero);
    QString o = QStringLiteral("(T.idUsuario LIKE ? ESCAPE '!' OR T.DBDestino LIKE ? ESCAPE '!' OR "
                               "T.Observaciones LIKE ? ESCAPE '!'");
    const QString patron = patronLiteral(texto);
    q.valores << patron << patron << patron;
    if (numero && n > 0) {
      o += QStringLiteral(" OR T.idTraslado = ?");
      q.valores << n;
    }
    donde << o + QLatin1Char(')');
  }
  const bool porFecha = c.EsServidorVWeb;
  if (!porFecha && p.DespuesDe > 0) {
    donde << QStringLiteral("T.idTraslado < ?");
    q.valores << p.DespuesDe;
  }
  q.sql += donde.join(QStringLiteral(" AND "));
  q.sql += porFecha ? QStringLiteral(" ORDER BY T.FechaCreacion DESC, T.idTraslado DESC")
                    : QStringLiteral(" ORDER BY T.idTraslado DESC");
  const qint32 filas = std::max<qint32>(1, p.Filas);
  q.sql = porFecha && p.Saltar > 0 ? s.PaginaRegistrosSQL(p.Saltar, filas, q.sql) : s.LimitarRegistrosSQL(filas, q.sql);
  return q;
}

BusquedaTraslados::Pagina BusquedaTraslados::Siguiente(const Criterio& c, const QList<Fila>& filas) {
  Pagina p;
  p.Filas = std::min<qint32>(kPagina, kMaximo - static_cast<qint32>(filas.size()));
  if (filas.isEmpty()) return p;
  if (c.EsServidorVWeb)
    p.Saltar = static_cast<qint32>(filas.size());
  else
    p.DespuesDe = filas.back().id;
  return p;
}

bool BusquedaTraslados::Leer(clsDB& db, const Criterio& c, const Pagina& p, QList<Fila>& filas, QString& error) {
  error.clear();
  filas.clear();
  if (p.Filas <= 0) return true;
  const Consulta q = Construir(db, c, p);
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, q.sql, q.valores, {.soloAvance = true, .avisarError = false})) {
    error = QStringLiteral("Error al intentar ejecutar busqueda");
    const QString motor = db.UltimoError().text();
    if (!motor.trimmed().isEmpty()) error += QStringLiteral(": ") + motor;
    return false;
  }
  for (; !rs.Eof(); rs.MoveNext()) {
    Fila f;
    f.id = rs.Valor(QStringLiteral("idTraslado")).toInt();
    f.celdas << QStringLiteral("%1").arg(f.id, 5, 10, QLatin1Char('0'));
    if (c.ModoDiferido) f.celdas << rs.Texto(QStringLiteral("Inv"));
    const QDateTime creada = rs.FechaHora(QStringLiteral("FechaCreacion"));
    f.celdas << rs.Texto(QStringLiteral("idUsuario"))
             << (creada.isValid() ? FormatoValores::formatear(creada, kMascaraFecha) : QString())
             << rs.Texto(QStringLiteral("DBDestino")) << siNo(rs.Logico(QStringLiteral("Entregado")))
             << siNo(rs.Logico(QStringLiteral("Diferido"))) << rs.Texto(QStringLiteral("Observaciones"));
    filas << f;
  }
  return true;
}

/*
 * Builds the query for one page of the transfer list, runs it and turns each row into the texts
 * the window shows. Leer hands the criteria and page to Construir, which returns SQL with its
 * values in marker order, and then formats the rows by column position. Siguiente derives the next
 * page from the rows already shown, so it needs the whole list and not just the last page.
 * Finished SQL texts stay in a cache shared between calls behind a mutex.
 */
#include "traslados/BusquedaTraslados.h"

#include <QHash>
#include <QMutex>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "clsSQLSyntaxEngine.h"
#include "formato/FormatoValores.h"

namespace {

const QString kMascaraDia = QStringLiteral("dd-mmm-yy");

// Builds a "contains" pattern in which the typed text stands for itself: "!", "%" and "_" each get
// a "!" in front, matching the ESCAPE '!' in Construir. For example 50%_a becomes %50!%!_a%.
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

// A date as either engine hands it (a date-time, or its text), as the
// day and the hour and minute the list shows; no time zone is looked up.
struct Momento {
  QDate dia;
  int hora = 0;
  int minuto = 0;
};

Momento momento(const QVariant& v) {
  Momento r;
  if (v.isNull()) return r;
  if (v.metaType().id() == QMetaType::QDateTime) {
    const QDateTime d = v.toDateTime();
    r.dia = d.date();
    r.hora = d.time().hour();
    r.minuto = d.time().minute();
    return r;
  }
  if (v.metaType().id() == QMetaType::QDate) {
    r.dia = v.toDate();
    return r;
  }
  // "yyyy-MM-dd[ HH:mm[:ss]]", read by position.
  const QString t = v.toString();
  const auto numero = [&t](int desde, int largo, bool& ok) {
    int n = 0;
    for (int i = desde; i < desde + largo; ++i) {
      const char16_t ch = i < t.size() ? t.at(i).unicode() : u' ';
      if (ch < u'0' || ch > u'9') {
        ok = false;
        return 0;
      }
      n = n * 10 + (ch - u'0');
    }
    return n;
  };
  bool ok = t.size() >= 10;
  const QDate dia(numero(0, 4, ok), numero(5, 2, ok), numero(8, 2, ok));
  if (!ok || !dia.isValid()) return r;
  r.dia = dia;
  // The time has its own flag, so a missing or bad one keeps the day at 00:00: "2024-03-05 25:10"
  // gives that day at midnight.
  bool conHora = t.size() >= 16;
  const int h = numero(11, 2, conHora);
  const int m = numero(14, 2, conHora);
  if (conHora && h < 24 && m < 60) {
    r.hora = h;
    r.minuto = m;
  }
  return r;
}

// Hour and minute of a "yyyy-MM-dd HH:mm..." text.
bool horaMinuto(const QString& t, int& h, int& m) {
  const auto d = [&t](int i) { return int(t.at(i).unicode()) - '0'; };
  for (int i : {11, 12, 14, 15})
    if (d(i) < 0 || d(i) > 9) return false;
  h = d(11) * 10 + d(12);
  m = d(14) * 10 + d(15);
  return h < 24 && m < 60;
}

// Pads to five digits, filling from the right: 42 writes 2, then 4, and leaves 00042. Negative
// numbers and those above 99999 come back unpadded.
QString cincoDigitos(qint32 n) {
  if (n < 0 || n > 99999) return QString::number(n);
  QString t(5, QLatin1Char('0'));
  QChar* d = t.data();
  for (int i = 4; i >= 0 && n > 0; --i, n /= 10) d[i] = QChar(u'0' + n % 10);
  return t;
}

}  // namespace

// These captions have to match the cells Leer builds, one for one: eight with the Inventario
// column in ModoDiferido, seven without it.
QStringList BusquedaTraslados::Columnas(const Criterio& c) {
  QStringList n{QStringLiteral("Código:")};
  if (c.ModoDiferido) n << QStringLiteral("Inventario");
  n << QStringLiteral("Usuario:") << QStringLiteral("Fecha:") << QStringLiteral("Base de Datos Externa")
    << QStringLiteral("Transferido") << QStringLiteral("Diferido") << QStringLiteral("Observaciones");
  return n;
}

// Values are appended in the order their markers appear in the SQL: inventory, three patterns,
// number, last id. A new condition has to keep both in step and enter the cache key.
BusquedaTraslados::Consulta BusquedaTraslados::Construir(clsDB& db, const Criterio& c, const Pagina& p) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  Consulta q;
  if (!c.ModoDiferido) q.valores << s.ValorStrg(c.Inventario, false);
  const QString texto = c.Texto.trimmed();
  bool numero = false;
  // A whole positive number also searches by id; "0", "-5" or a number past 32 bits leaves numero
  // false and is searched only as text.
  const qint32 n = texto.isEmpty() ? 0 : texto.toInt(&numero);
  numero = numero && n > 0;
  if (!texto.isEmpty()) {
    const QString patron = patronLiteral(texto);
    q.valores << patron << patron << patron;
    if (numero) q.valores << n;
  }
  // Ids need not follow the dates, so the date order pages by rows skipped, while the number order
  // continues below the last id.
  const bool porFecha = c.EsServidorVWeb;
  const bool despues = !porFecha && p.DespuesDe > 0;
  if (despues) q.valores << p.DespuesDe;
  // The limits also keep filas and saltar within 16 bits each, so they do not overlap in the key:
  // 100 rows after 200 give 100 << 16 | 200.
  const qint32 filas = std::clamp<qint32>(p.Filas, 1, kMaximo);
  const qint32 saltar = porFecha ? std::clamp<qint32>(p.Saltar, 0, kMaximo) : 0;

  // The text depends only on the list's shape: each shape is built once.
  const quint64 clave = (quint64(db.SintaxisSQL()) << 48) | (quint64(c.ModoDiferido) << 40) |
                        (quint64(porFecha) << 41) | (quint64(!texto.isEmpty()) << 42) | (quint64(numero) << 43) |
                        (quint64(despues) << 44) | (quint64(filas) << 16) | quint64(saltar);
  // The lock is let go while a text is built, so two threads may build the same one; the later
  // insert just replaces it with an equal text.
  static QMutex candado;
  static QHash<quint64, QString> textos;
  {
    const QMutexLocker bloqueo(&candado);
    const auto i = textos.constFind(clave);
    if (i != textos.cend()) {
      q.sql = *i;
      return q;
    }
  }
  QString sql = QStringLiteral(
      "SELECT T.idTraslado, T.Inv, T.idUsuario, T.FechaCreacion, T.DBDestino, T.Entregado, T.Diferido, "
      "T.Observaciones FROM TrasladoMercancia T WHERE ");
  QStringList donde;
  if (c.ModoDiferido)
    donde << QStringLiteral("T.Diferido = ") + s.sTrue() << QStringLiteral("T.OrdenDeEntradaCreada = ") + s.sFalse();
  else
    donde << QStringLiteral("T.Inv = ?");
  if (!texto.isEmpty())
    donde << QStringLiteral("(T.idUsuario LIKE ? ESCAPE '!' OR T.DBDestino LIKE ? ESCAPE '!' OR "
                            "T.Observaciones LIKE ? ESCAPE '!'") +
                 (numero ? QStringLiteral(" OR T.idTraslado = ?)") : QStringLiteral(")"));
  if (despues) donde << QStringLiteral("T.idTraslado < ?");
  sql += donde.join(QStringLiteral(" AND "));
  // idTraslado breaks ties between equal dates; without it rows could swap places between two
  // pages and be repeated or lost.
  sql += porFecha ? QStringLiteral(" ORDER BY T.FechaCreacion DESC, T.idTraslado DESC")
                  : QStringLiteral(" ORDER BY T.idTraslado DESC");
  sql = saltar > 0 ? s.PaginaRegistrosSQL(saltar, filas, sql) : s.LimitarRegistrosSQL(filas, sql);
  const QMutexLocker bloqueo(&candado);
  textos.insert(clave, sql);
  q.sql = sql;
  return q;
}

QString BusquedaTraslados::TextoFecha(const QString& dia, const QTime& hora) {
  // The text starts uninitialized, so each of the six characters after the day has to be written:
  // "05-mar-24" at 9:07 becomes "05-mar-24 09:07".
  QString t(dia.size() + 6, Qt::Uninitialized);
  QChar* d = t.data();
  std::copy(dia.cbegin(), dia.cend(), d);
  d += dia.size();
  const int h = hora.hour();
  const int m = hora.minute();
  d[0] = QLatin1Char(' ');
  d[1] = QChar(u'0' + h / 10);
  d[2] = QChar(u'0' + h % 10);
  d[3] = QLatin1Char(':');
  d[4] = QChar(u'0' + m / 10);
  d[5] = QChar(u'0' + m % 10);
  return t;
}

QString BusquedaTraslados::MascaraFecha() { return kMascaraDia + QStringLiteral(" Hh:Nn"); }

BusquedaTraslados::Pagina BusquedaTraslados::Siguiente(const Criterio& c, const QList<Fila>& filas) {
  Pagina p;
  // The list stops at kMaximo: with 2450 rows shown the page asks for 50, and with 2500 for 0,
  // which Leer answers without a query.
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
  // Construir raises the row count to at least 1, so without this exit a full list would read one
  // more row.
  if (p.Filas <= 0) return true;
  const Consulta q = Construir(db, c, p);
  // One statement a shape of the list, kept by the database object: each
  // page and each filter typed runs it again with new values.
  clsSentenciaPreparada& st = db.SentenciaReutilizableSilenciosa(q.sql);
  filas.reserve(p.Filas);
  // Rows in order share their day: its text is made once for them, and
  // a row of the same day as the one before only reads its time.
  QDate ultimoDia;
  // Holds the first ten characters of the date behind textoDia, or nothing when the engine gave no
  // text. The two have to change together, or a row would show another row's day.
  QString ultimoCrudo;
  QString textoDia;
  const auto celdaFecha = [&](const QVariant& v) {
    if (v.metaType().id() == QMetaType::QString && !ultimoCrudo.isEmpty()) {
      const QString t = v.toString();
      int h = 0, m = 0;
      // The length is tested first because horaMinuto indexes up to position 15 unchecked. A text
      // that fails here goes on to momento, which can still keep its day.
      if (t.size() >= 16 && QStringView(t).left(10) == ultimoCrudo && horaMinuto(t, h, m))
        return TextoFecha(textoDia, QTime(h, m));
    }
    const Momento m = momento(v);
    if (!m.dia.isValid()) return QString();
    if (m.dia != ultimoDia) {
      ultimoDia = m.dia;
      textoDia = FormatoValores::formatear(m.dia, kMascaraDia);
    }
    ultimoCrudo = v.metaType().id() == QMetaType::QString ? v.toString().left(10) : QString();
    return TextoFecha(textoDia, QTime(m.hora, m.minuto));
  };
  const auto marca = [](const QVariant& v) {
    if (v.metaType().id() == QMetaType::LongLong || v.metaType().id() == QMetaType::Int)
      return v.toLongLong() != 0 ? QStringLiteral("Si") : QString();
    return siNo(clsRecordset::LogicoDe(v));
  };
  const bool ok = st.Recorrer(q.valores, [&](const QSqlQuery& r) {
    Fila f;
    f.id = clsRecordset::EnteroDe(r.value(0));
    if (c.ModoDiferido)
      f.celdas = QStringList{cincoDigitos(f.id),          clsRecordset::TextoDe(r.value(1)),
                             clsRecordset::TextoDe(r.value(2)), celdaFecha(r.value(3)),
                             clsRecordset::TextoDe(r.value(4)), marca(r.value(5)),
                             marca(r.value(6)),                 clsRecordset::TextoDe(r.value(7))};
    else
      f.celdas = QStringList{cincoDigitos(f.id),     clsRecordset::TextoDe(r.value(2)), celdaFecha(r.value(3)),
                             clsRecordset::TextoDe(r.value(4)), marca(r.value(5)),      marca(r.value(6)),
                             clsRecordset::TextoDe(r.value(7))};
    filas.push_back(std::move(f));
  });
  // Rows read before the failure are dropped, so the caller gets no partial page.
  if (!ok) {
    filas.clear();
    error = QStringLiteral("Error al intentar ejecutar busqueda");
    const QString motor = db.UltimoError().text();
    if (!motor.trimmed().isEmpty()) error += QStringLiteral(": ") + motor;
    return false;
  }
  return true;
}

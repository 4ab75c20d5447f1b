#include "patrones/Patrones.h"

#include <QHash>
#include <QSqlQuery>
#include <QVarLengthArray>

#include <limits>
#include <utility>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "clsSQLSyntaxEngine.h"

namespace {
// Null and text that is no whole number read as 0.
qint32 celdaDe(const QVariant& valor) {
  bool ok = false;
  const qint32 v = valor.toInt(&ok);
  return ok ? v : 0;
}
qint32 celdaDe(const clsRecordset& rs, const QString& columna) { return celdaDe(rs.Valor(columna)); }

// The masters read in the open transaction of one database object: a
// posting of many lines reads each pattern it meets once. The transaction's
// number tells a later one (of this object or of another at the same
// address) from it. One thread works one connection at a time.
struct MaestrosLeidos {
  const clsDB* db = nullptr;
  quint64 serie = 0;
  QHash<QString, std::pair<int, Patrones::Maestro>> porPatron;
};
thread_local MaestrosLeidos tMaestros;

// The statement that writes a movement line's row of cells (key, pattern,
// 36 cells, text, all bound in that order): the upsert, or the plain
// insert where the dialect has none. Built once per dialect and thread.
const QString& sentenciaCeldasMovimiento(const clsSQLSyntaxEngine& s, bool upsert) {
  thread_local QHash<int, QString> hechas;
  const int clave = int(s.SintaxisSQL()) * 2 + (upsert ? 1 : 0);
  auto it = hechas.find(clave);
  if (it == hechas.end()) {
    using CV = clsSQLSyntaxEngine::ColumnaValor;
    const QString ligado = QStringLiteral("?");
    const QList<CV> llave{CV{QStringLiteral("idMovimientoInventario"), ligado},
                          CV{QStringLiteral("TipoCantidad"), ligado}};
    QList<CV> columnas{CV{QStringLiteral("idPatron"), ligado}};
    for (int n = 1; n <= DatosPatron::kCeldas; ++n) columnas << CV{Patrones::ColumnaCelda(n), ligado};
    columnas << CV{QStringLiteral("Descripcion"), ligado};
    const QString tabla = QStringLiteral("MovimientoInventario_Patrones_A");
    it = hechas.insert(clave, upsert ? s.SentenciaUpsert(tabla, llave, columnas)
                                     : s.SentenciaInsertar(tabla, llave + columnas));
  }
  return *it;
}

bool cabe(qint64 v) {
  return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
}

// The last character off (a comma, or the blank after the title when no
// cell was written), blanks trimmed, a full stop.
QString cerrar(QString t) {
  t.chop(1);
  return t.trimmed() + QLatin1Char('.');
}
}  // namespace

QString Patrones::ColumnaCelda(int n) { return QStringLiteral("C%1").arg(n, 2, 10, QLatin1Char('0')); }
QString Patrones::ColumnaTitulo(int n) { return QStringLiteral("T%1").arg(n, 2, 10, QLatin1Char('0')); }

bool Patrones::DiferenciaCeldas(const DatosPatron& a, const DatosPatron& b, DatosPatron& resultado) {
  DatosPatron::Celdas c{};
  qint64 total = 0;
  for (int n = 1; n <= DatosPatron::kCeldas; ++n) {
    const qint64 v = qint64(a.celda(n)) - b.celda(n);
    if (!cabe(v)) return false;
    c[size_t(n - 1)] = qint32(v);
    total += v;
  }
  if (!cabe(total)) return false;
  resultado.C = c;
  resultado.Cantidad = qint32(total);
  return true;
}

QString Patrones::SQLActualizarCeldas(const QString& operador, const DatosPatron& d, bool valoresAbsolutos,
                                      bool negar) {
  QString r;
  for (int n = 1; n <= DatosPatron::kCeldas; ++n) {
    const QString col = ColumnaCelda(n);
    const qint64 v = d.celda(n);
    if (valoresAbsolutos) {
      // Negated in 64 bits: the lowest cell has no 32-bit opposite.
      r += QStringLiteral(", ") + col + QLatin1Char('=') + QString::number(negar ? -v : v);
    } else if (v != 0) {
      r += QStringLiteral(", ") + col + QLatin1Char('=') + col + operador + QLatin1Char('(') + QString::number(v) +
           QLatin1Char(')');
    }
  }
  return r;
}

QString Patrones::SQLActualizarCeldasLigadas(const QString& operador, bool valoresAbsolutos) {
  QString r;
  for (int n = 1; n <= DatosPatron::kCeldas; ++n) {
    const QString col = ColumnaCelda(n);
    r += valoresAbsolutos ? QStringLiteral(", ") + col + QStringLiteral("=?")
                          : QStringLiteral(", ") + col + QLatin1Char('=') + col + operador + QStringLiteral("(?)");
  }
  return r;
}

void Patrones::AgregarValoresCeldas(const DatosPatron& d, bool negar, QVariantList& valores) {
  for (int n = 1; n <= DatosPatron::kCeldas; ++n) {
    const qint64 v = d.celda(n);
    valores << (negar ? -v : v);
  }
}

void Patrones::leerMaestro(const clsRecordset& rs, Maestro& m) {
  m.titulo = rs.Texto(QStringLiteral("Titulo"));
  m.descripcion = rs.Texto(QStringLiteral("Descripcion"));
  m.renglones = qBound(0, int(rs.Entero(QStringLiteral("Renglones"))), DatosPatron::kCeldas);
  m.titulos.clear();
  for (int n = 1; n <= DatosPatron::kCeldas; ++n) m.titulos << rs.Texto(ColumnaTitulo(n));
}

int Patrones::LeerMaestro(const QString& idPatron, Maestro& m) { return leerMaestroDe(db_, idPatron, m); }

int Patrones::leerMaestroDe(clsDB& db, const QString& idPatron, Maestro& m) {
  if (idPatron.isEmpty()) return 0;
  static const QString sql = [] {
    QString t = QStringLiteral("SELECT Titulo, Descripcion, Renglones");
    for (int n = 1; n <= DatosPatron::kCeldas; ++n) t += QStringLiteral(", ") + ColumnaTitulo(n);
    return t + QStringLiteral(" FROM CantidadesPatrones WHERE idPatron = ?");
  }();
  clsRecordset rs;
  if (!db.SentenciaReutilizable(sql).Abrir(rs, {db.Sintaxis().ValorStrg(idPatron, true)})) return -1;
  if (rs.Eof()) return 0;
  leerMaestro(rs, m);
  return 1;
}

int Patrones::maestroEnTransaccion(clsDB& transaccion, clsDB& lector, const QString& idPatron, Maestro& m) {
  if (transaccion.NivelTransaccion() == 0) return leerMaestroDe(lector, idPatron, m);
  MaestrosLeidos& c = tMaestros;
  if (c.db != &transaccion || c.serie != transaccion.SerieTransaccion()) {
    c.db = &transaccion;
    c.serie = transaccion.SerieTransaccion();
    c.porPatron.clear();
  }
  const auto it = c.porPatron.constFind(idPatron);
  if (it != c.porPatron.cend()) {
    m = it->second;
    return it->first;
  }
  const int r = leerMaestroDe(lector, idPatron, m);
  // A failed read is not kept: the posting fails on it anyway.
  if (r >= 0) c.porPatron.insert(idPatron, {r, m});
  return r;
}

QStringList Patrones::TitulosCeldas(const QString& idPatron) {
  Maestro m;
  if (LeerMaestro(idPatron, m) != 1) return {};
  return m.titulos.mid(0, m.renglones);
}

QString Patrones::ArmarDescripcion(const QString& titulo, const QStringList& titulos, const DatosPatron& d,
                                   const DatosPatron& referencia, bool mostrarReferencia, bool signoMas) {
  QString t = QLatin1Char(' ') + titulo + QLatin1Char(' ');
  for (int n = 1; n <= DatosPatron::kCeldas; ++n) {
    const qint32 v = d.celda(n);
    const qint32 ref = referencia.celda(n);
    const bool conReferencia = mostrarReferencia && ref != 0;
    if (v == 0 && !conReferencia) continue;
    t += QLatin1Char(' ') + titulos.value(n - 1) + QStringLiteral(": ") + QString::number(v);
    if (conReferencia)
      t += (signoMas && ref >= 0 ? QStringLiteral("(+") : QStringLiteral("(")) + QString::number(ref) +
           QLatin1Char(')');
    t += QLatin1Char(',');
  }
  return cerrar(t);
}

QString Patrones::ArmarDescripcionExistencia(const QString& titulo, const QStringList& titulos, int renglones,
                                             const DatosPatron::Celdas& celdas) {
  QString t = titulo + QLatin1Char(' ');
  for (int n = 1; n <= qMin(renglones, DatosPatron::kCeldas); ++n) {
    const qint32 v = celdas[size_t(n - 1)];
    if (v != 0) t += QLatin1Char(' ') + titulos.value(n - 1) + QStringLiteral(": ") + QString::number(v) + u',';
  }
  return cerrar(t);
}

QString Patrones::DescripcionPatron(const DatosPatron& d, const DatosPatron& referencia, bool mostrarReferencia,
                                    bool signoMas) {
  Maestro m;
  if (LeerMaestro(d.idPatron, m) != 1) return {};
  return ArmarDescripcion(m.titulo, m.titulos, d, referencia, mostrarReferencia, signoMas);
}

int Patrones::textoCeldasDelPatron(const QString& inv, const QString& lote, const QString& idItem,
                                   const QString& idDeposito, const QString& idPatron, clsDB& db) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  Maestro m;
  const int leido = maestroEnTransaccion(db, db, idPatron, m);
  if (leido != 1) return leido;
  // The row's text made by the database from the cells the posting has
  // just left on it, as ArmarDescripcionExistencia writes it: the title and
  // the captions of the pattern's cells are bound, each cell that is not 0
  // adds ", caption: n", the first comma goes and the whole is trimmed.
  // Only the pattern's own cells are in it, so a pattern of a few sizes
  // costs the server a few terms. The row is written only while its item
  // still has that pattern.
  thread_local QHash<int, QString> hechas;
  const bool unDeposito = !idDeposito.isEmpty();
  const int forma = (int(s.SintaxisSQL()) * 2 + (unDeposito ? 1 : 0)) * (DatosPatron::kCeldas + 1) + m.renglones;
  auto sql = hechas.find(forma);
  if (sql == hechas.end()) {
    QStringList celdas;
    for (int n = 1; n <= m.renglones; ++n) {
      const QString c = ColumnaCelda(n);
      celdas << QStringLiteral("CASE WHEN ") + c + QStringLiteral(" <> 0 THEN ") +
                    s.Concat({QStringLiteral("', '"), QStringLiteral("COALESCE(?, '')"), QStringLiteral("': '"), c}) +
                    QStringLiteral(" ELSE '' END");
    }
    // An empty title or caption reaches the database as Null.
    QStringList texto{QStringLiteral("COALESCE(?, '')")};
    if (!celdas.isEmpty())
      texto << QStringLiteral("' '") << QStringLiteral("SUBSTR(") + s.Concat(celdas) + QStringLiteral(", 2)");
    sql = hechas.insert(forma, QStringLiteral("UPDATE Cantidades SET Descripcion = ") +
                                   s.Concat({QStringLiteral("TRIM(") + s.Concat(texto) + u')', QStringLiteral("'.'")}) +
                                   QStringLiteral(" WHERE Inv = ? AND ItemCapaCodigo = ?") +
                                   (unDeposito ? QStringLiteral(" AND idDeposito = ?") : QString()) +
                                   QStringLiteral(" AND idItem = ? AND (SELECT idPatron FROM Items WHERE idItem = "
                                                  "Cantidades.idItem) = ?"));
  }
  QVariantList valores{s.ValorStrg(m.titulo, false)};
  for (int n = 1; n <= m.renglones; ++n) valores << s.ValorStrg(m.titulos.value(n - 1), false);
  valores << s.ValorStrg(inv, true) << s.ValorStrg(lote, true);
  if (unDeposito) valores << s.ValorStrg(idDeposito, true);
  valores << s.ValorStrg(idItem, true) << s.ValorStrg(idPatron, true);
  qint32 filas = 0;
  if (!db.SentenciaReutilizable(*sql).Ejecutar(valores, &filas)) return -1;
  return filas;
}

bool Patrones::DescripcionCeldasExistencia(const QString& inv, const QString& lote, const QString& idItem,
                                           const QString& idDeposito, clsDB& db, const QString& idPatronLinea) {
  if (!idPatronLinea.isEmpty()) {
    // The pattern the posted line carries is almost always the item's: its
    // rows are written in one statement. Nothing written (another pattern
    // on the item by now, no row, a text already right) goes the long way.
    const int escritas = textoCeldasDelPatron(inv, lote, idItem, idDeposito, idPatronLinea, db);
    if (escritas < 0) return false;
    if (escritas > 0) return true;
  }
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // One read: the item's pattern beside its lot's stock rows with their
  // present text and their 36 cells in one text ("3;0;-1;..."), which the
  // drivers hand over far faster than 36 columns (one row of Nulls when
  // the item has no such rows). The rows are taken by position as the
  // driver reads them, without a set.
  thread_local QHash<int, QString> leer;
  const bool unDeposito = !idDeposito.isEmpty();
  const int forma = int(s.SintaxisSQL()) * 2 + (unDeposito ? 1 : 0);
  auto sql = leer.find(forma);
  if (sql == leer.end()) {
    QStringList piezas;
    for (int n = 1; n <= DatosPatron::kCeldas; ++n) {
      if (n > 1) piezas << QStringLiteral("';'");
      piezas << QStringLiteral("COALESCE(C.") + ColumnaCelda(n) + QStringLiteral(", 0)");
    }
    sql = leer.insert(forma, QStringLiteral("SELECT I.idPatron, C.idDeposito, C.idUnidad, C.Descripcion, ") +
                                 s.Concat(piezas) +
                                 QStringLiteral(" FROM Items I LEFT JOIN Cantidades C ON (C.idItem = I.idItem AND "
                                                "C.Inv = ? AND C.ItemCapaCodigo = ?") +
                                 (unDeposito ? QStringLiteral(" AND C.idDeposito = ?") : QString()) +
                                 QStringLiteral(") WHERE I.idItem = ?"));
  }
  QVariantList valores{s.ValorStrg(inv, true), s.ValorStrg(lote, true)};
  if (unDeposito) valores << s.ValorStrg(idDeposito, true);
  valores << s.ValorStrg(idItem, true);
  struct Fila {
    QString idDeposito, idUnidad, descripcion;
    bool sinDescripcion;
    DatosPatron::Celdas celdas;
  };
  QString idPatron;
  QVarLengthArray<Fila, 4> filas;
  const bool leido = db.SentenciaReutilizable(*sql).Recorrer(valores, [&](const QSqlQuery& q) {
    if (filas.isEmpty() && idPatron.isEmpty()) idPatron = clsRecordset::TextoDe(q.value(0));
    if (q.isNull(2)) return;
    Fila f;
    f.idDeposito = clsRecordset::TextoDe(q.value(1));
    f.idUnidad = clsRecordset::TextoDe(q.value(2));
    f.sinDescripcion = q.isNull(3);
    f.descripcion = clsRecordset::TextoDe(q.value(3));
    f.celdas = {};
    const QString celdas = clsRecordset::TextoDe(q.value(4));
    int n = 0;
    for (const QStringView v : QStringView(celdas).split(u';')) {
      if (n >= DatosPatron::kCeldas) break;
      bool ok = false;
      const qint32 x = v.toInt(&ok);
      f.celdas[size_t(n++)] = ok ? x : 0;
    }
    filas.append(std::move(f));
  });
  if (!leido) return false;
  if (idPatron.isEmpty()) return true;
  Maestro m;
  const int leidoMaestro = maestroEnTransaccion(db, db, idPatron, m);
  if (leidoMaestro < 0) return false;
  // A pattern without its master row has no text to give.
  if (leidoMaestro == 0) return true;

  // The rows found by the same inventory, item and lot, each by its own
  // warehouse and unit.
  clsSentenciaPreparada& escribir = db.SentenciaReutilizable(
      QStringLiteral("UPDATE Cantidades SET Descripcion = ? WHERE Inv = ? AND idDeposito = ? AND idItem = ? AND "
                     "idUnidad = ? AND ItemCapaCodigo = ?"));
  const QVariant vInv = s.ValorStrg(inv, true), vItem = s.ValorStrg(idItem, true), vLote = s.ValorStrg(lote, true);
  for (const Fila& f : filas) {
    const QString texto = ArmarDescripcionExistencia(m.titulo, m.titulos, m.renglones, f.celdas);
    if (!f.sinDescripcion && f.descripcion == texto) continue;
    if (!escribir.Ejecutar({s.ValorStrg(texto, true), vInv, s.ValorStrg(f.idDeposito, false), vItem,
                            s.ValorStrg(f.idUnidad, false), vLote}))
      return false;
  }
  return true;
}

Patrones::GuardadoCeldas Patrones::GuardarPatronMovimiento(qint32 idMovimiento, const DatosPatron& d,
                                                           const DatosPatron& referencia, qint32 tipoCantidad,
                                                           bool mostrarReferencia, clsDB& db) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const auto borrar = [&db, idMovimiento, tipoCantidad] {
    return db
        .SentenciaReutilizable(QStringLiteral(
            "DELETE FROM MovimientoInventario_Patrones_A WHERE idMovimientoInventario = ? AND TipoCantidad = ?"))
        .Ejecutar({idMovimiento, tipoCantidad});
  };
  // A line whose pattern was taken away keeps no row of that kind.
  if (d.idPatron.isEmpty()) return borrar() ? GuardadoCeldas::SinPatron : GuardadoCeldas::Fallo;

  Maestro m;
  const int leido = maestroEnTransaccion(db, db_, d.idPatron, m);
  if (leido < 0) return GuardadoCeldas::Fallo;
  const QString descripcion =
      leido == 1 ? ArmarDescripcion(m.titulo, m.titulos, d, referencia, mostrarReferencia, true) : QString();

  QVariantList valores{idMovimiento, tipoCantidad, s.ValorStrg(d.idPatron, true)};
  for (int n = 1; n <= DatosPatron::kCeldas; ++n) valores << d.celda(n);
  valores << s.ValorStrg(descripcion, true);
  if (s.SoportaUpsert()) {
    // One statement a line. Every column but the key is written, so the
    // row updated in place is the row a replacement would leave. Its count
    // of rows differs by engine (MariaDB counts a changed row twice, an
    // unchanged one not at all): success is enough.
    return db.SentenciaReutilizable(sentenciaCeldasMovimiento(s, true)).Ejecutar(valores) ? GuardadoCeldas::Escrito
                                                                                         : GuardadoCeldas::Fallo;
  }
  if (!borrar()) return GuardadoCeldas::Fallo;
  qint32 filas = 0;
  if (!db.SentenciaReutilizable(sentenciaCeldasMovimiento(s, false)).Ejecutar(valores, &filas) || filas != 1)
    return GuardadoCeldas::Fallo;
  return GuardadoCeldas::Escrito;
}

bool Patrones::CargarPatronMovimiento(qint32 idMovimiento, DatosPatron& d, QString& descripcion, clsDB& db,
                                      bool /*historico*/) {
  d = DatosPatron{};
  descripcion.clear();
  // Adjustment lines also keep their book cells and differences: the line
  // moves the cells of kind 1.
  clsRecordset rs;
  if (!db.SentenciaReutilizable(QStringLiteral("SELECT * FROM MovimientoInventario_Patrones_A WHERE "
                                               "idMovimientoInventario = ? AND TipoCantidad = 1"))
           .Abrir(rs, {idMovimiento}))
    return false;
  if (rs.Eof()) return true;
  d.idPatron = rs.Texto(QStringLiteral("idPatron"));
  descripcion = rs.Texto(QStringLiteral("Descripcion"));
  qint64 total = 0;
  for (int n = 1; n <= DatosPatron::kCeldas; ++n) {
    const qint32 v = celdaDe(rs, ColumnaCelda(n));
    d.celda(n) = v;
    // A total past 32 bits leaves that cell out of it rather than wrap.
    if (cabe(total + v)) total += v;
  }
  d.Cantidad = qint32(total);
  return true;
}

namespace {
QString sqlFilaPrincipal(const clsSQLSyntaxEngine& s, const QString& inv, const QString& idItem,
                         const QString& idDeposito, const QString& lote) {
  return QStringLiteral("SELECT * FROM Cantidades WHERE Inv = ") + s.Strg(inv, true) +
         QStringLiteral(" AND idItem = ") + s.Strg(idItem, true) + QStringLiteral(" AND idDeposito = ") +
         s.Strg(idDeposito, true) + QStringLiteral(" AND ItemCapaCodigo = ") +
         s.Strg(lote.isEmpty() ? QStringLiteral("DEF") : lote, true) + QStringLiteral(" AND EsUnidadPrincipal = ") +
         s.sTrue();
}
}  // namespace

bool Patrones::ExistenciaCeldas(const QString& inv, const QString& idItem, const QString& idDeposito,
                                DatosPatron& d, const QString& lote) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset ri;
  if (!db_.AbrirRs(ri, QStringLiteral("SELECT idPatron FROM Items WHERE idItem = ") + s.Strg(idItem, true) +
                           QLatin1Char(';'),
                   {.soloAvance = true}) ||
      ri.Eof())
    return false;
  DatosPatron leido;
  leido.idPatron = ri.Texto(QStringLiteral("idPatron"));
  if (!leido.idPatron.isEmpty()) {
    clsRecordset rs;
    if (!db_.AbrirRs(rs, sqlFilaPrincipal(s, inv, idItem, idDeposito, lote), {.soloAvance = true})) return false;
    if (!rs.Eof()) {
      // Whole pieces: the principal unit of a patterned item is the piece.
      leido.Cantidad = rs.Entero(QStringLiteral("Cantidad"));
      for (int n = 1; n <= DatosPatron::kCeldas; ++n) leido.celda(n) = celdaDe(rs, ColumnaCelda(n));
    }
  }
  d = leido;
  return true;
}

bool Patrones::TextoExistenciaCeldas(const QString& inv, const QString& idItem, const QString& idDeposito,
                                     const DatosPatron::Celdas& pedidas, QString& faltantes, const QString& lote) {
  faltantes.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rp;
  if (!db_.AbrirRs(rp, QStringLiteral("SELECT Items.idItem, Items.idPatron as cpoPATRON, CantidadesPatrones.* FROM "
                                      "Items LEFT JOIN CantidadesPatrones ON Items.idPatron = "
                                      "CantidadesPatrones.idPatron WHERE Items.idItem = ") +
                           s.Strg(idItem, true) + QLatin1Char(';'),
                   {.soloAvance = true}) ||
      rp.Eof())
    return false;
  if (rp.Texto(QStringLiteral("cpoPATRON")).isEmpty()) return true;
  Maestro m;
  leerMaestro(rp, m);
  clsRecordset rs;
  if (!db_.AbrirRs(rs, sqlFilaPrincipal(s, inv, idItem, idDeposito, lote), {.soloAvance = true}) || rs.Eof())
    return false;
  bool cubre = true;
  for (int n = 1; n <= DatosPatron::kCeldas; ++n) {
    const qint32 pedida = pedidas[size_t(n - 1)];
    const qint32 hay = celdaDe(rs, ColumnaCelda(n));
    if (pedida == 0 || hay >= pedida) continue;
    cubre = false;
    faltantes += m.titulo + QLatin1Char(' ') + m.titulos.value(n - 1) + QStringLiteral(": Cantidad: ") +
                 QString::number(pedida) + QStringLiteral(". En depósito: ") + QString::number(hay) +
                 QStringLiteral(".\r\n");
  }
  return cubre;
}

void Patrones::RangoPatronItem(const QString& idItem, qint32& desde, qint32& hasta) {
  desde = 1;
  hasta = DatosPatron::kCeldas;
  clsRecordset rs;
  if (db_.AbrirRs(rs, QStringLiteral("SELECT UsarPatronDesde, UsarPatronHasta FROM Items WHERE idItem = ") +
                          db_.Sintaxis().Strg(idItem, true) + QLatin1Char(';'),
                  {.soloAvance = true}) &&
      !rs.Eof()) {
    bool ok = false;
    const qint32 d = rs.Valor(QStringLiteral("UsarPatronDesde")).toInt(&ok);
    if (ok && !rs.EsNulo(QStringLiteral("UsarPatronDesde"))) desde = d;
    const qint32 h = rs.Valor(QStringLiteral("UsarPatronHasta")).toInt(&ok);
    if (ok && !rs.EsNulo(QStringLiteral("UsarPatronHasta"))) hasta = h;
  }
  if (hasta < desde) std::swap(desde, hasta);
  if (desde < 1) desde = 1;
  if (hasta > DatosPatron::kCeldas) hasta = DatosPatron::kCeldas;
  // A range wholly outside the cells (say 40 to 50, or -5 to -1) keeps
  // nothing to offer once clamped: the item uses every cell.
  if (desde > DatosPatron::kCeldas || hasta < 1) {
    desde = 1;
    hasta = DatosPatron::kCeldas;
  }
}

bool Patrones::GuardarRangoPatron(const QString& idItem, qint32 desde, qint32 hasta) {
  const QString clave = QStringLiteral(" WHERE idItem = ") + db_.Sintaxis().Strg(idItem, true);
  const QString sql =
      desde > 0 ? QStringLiteral("UPDATE Items SET UsarPatronDesde = ") + QString::number(desde) +
                      QStringLiteral(", UsarPatronHasta = ") + QString::number(hasta) + clave
                : QStringLiteral("UPDATE Items SET UsarPatronDesde = Null, UsarPatronHasta = Null") + clave;
  qint32 afectados = 0;
  return db_.EjecutarSQL(sql, &afectados) && afectados == 1;
}

/*
 * Builds and runs the queries that list orders for browsing. PorOrden and PorFiltro produce an
 * object holding the SQL and its bound values, and Leer runs it on the given connection, handing
 * rows over in batches until they end or the receiver returns false. A plain filtered list is read
 * page by page by order number; a ranked customer search runs as one statement, because its rows
 * are not sorted by that number. LeerOrden uses the same path to refresh a single row.
 */
#include "ConsultaBrowseServicios.h"

#include <QSqlError>
#include <QSqlQuery>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "textocompleto/clsFTS.h"

namespace {
// The searched customer columns, as the ranked search reads them.
const QStringList& columnasCliente() {
  static const QStringList c{QStringLiteral("idCliente"), QStringLiteral("Descripcion"),
                             QStringLiteral("Representante"), QStringLiteral("Direccion"), QStringLiteral("RIF"),
                             QStringLiteral("Telefonos"),  QStringLiteral("Observaciones"), QStringLiteral("email")};
  return c;
}

// Matches the text anywhere in the column. A wildcard the user typed is escaped, so each LIKE
// using this pattern needs kEscape after it.
QString patronContiene(const clsSQLSyntaxEngine& s, const QString& texto) {
  return u'%' + s.EscaparLike(texto) + u'%';
}
const QString kEscape = QStringLiteral(" ESCAPE '!'");
}  // namespace

// The column order is a contract with fila, which reads by position. The inner join leaves out an
// order whose customer does not exist, while one without a state stays with a Null title.
QString ConsultaBrowseServicios::seleccion(const clsSQLSyntaxEngine&, const QString& masJoins) {
  return QStringLiteral(
             "SELECT O.idOrden, O.Abierto, O.Cerrado, O.FechaCreacion, O.idCliente, O.FechaVisitaADomicilio, "
             "C.Descripcion AS NombreCliente, O.idPaciente, O.ServidorAsignadoVisitaDomicilio, "
             "OSS.Titulo AS EstadoCliente FROM OrdenServicios O INNER JOIN Clientes C ON C.idCliente = O.idCliente "
             "LEFT JOIN OrdenServiciosStatus OSS ON OSS.idEstado = O.ServicioAbiertoEstadoActual") +
         masJoins;
}

ConsultaBrowseServicios ConsultaBrowseServicios::PorOrden(const clsSQLSyntaxEngine& s, qint32 idOrden) {
  ConsultaBrowseServicios c;
  c.sql = seleccion(s, QString()) + QStringLiteral(" WHERE O.idOrden = ?");
  c.parametros << idOrden;
  return c;
}

ConsultaBrowseServicios ConsultaBrowseServicios::PorFiltro(const clsSQLSyntaxEngine& s,
                                                           const FiltroBrowseServicios& f, clsFTS* fts) {
  ConsultaBrowseServicios c;
  // This first condition is always present, so base_ always has a WHERE and Leer can append its
  // page limit with AND.
  QStringList donde{QStringLiteral("O.Valido = ") + s.sTrue()};
  // Values are bound by position: each one must be added in the same order as its placeholder
  // enters donde.
  QVariantList valores;
  using D = FiltroBrowseServicios::Domicilio;
  using M = FiltroBrowseServicios::Marcas;
  if (f.domicilio == D::Si) donde << QStringLiteral("O.ADomicilio > 0");
  if (f.domicilio == D::No) donde << QStringLiteral("O.ADomicilio = 0");
  // A mark that holds no value is not set: such an order is not open.
  const QString noAbierto = QStringLiteral("(O.Abierto IS NULL OR O.Abierto = ") + s.sFalse() + u')';
  switch (f.marcas) {
    case M::Todos:
      break;
    case M::SinComenzar:
      donde << noAbierto;
      break;
    case M::Abierto:
      donde << QStringLiteral("O.Abierto = ") + s.sTrue()
            << QStringLiteral("(O.Cerrado IS NULL OR O.Cerrado = ") + s.sFalse() + u')';
      break;
    case M::Cerrado:
      donde << QStringLiteral("O.Cerrado = ") + s.sTrue();
      break;
  }
  if (!f.visitador.isEmpty()) {
    donde << QStringLiteral("O.ServidorAsignadoVisitaDomicilio = ?");
    valores << f.visitador;
  }
  QString joins;
  const QString cliente = Normalizar(f.cliente);
  if (!cliente.isEmpty()) {
    QString rango;
    // The ranked search is used only when it is installed and yields something to search for;
    // otherwise rango stays empty and the LIKE search below takes over.
    if (fts && fts->InstaladoOKCache()) {
      bool vacia = true;
      rango = fts->TablaRangoFTS(QStringLiteral("Clientes"), cliente, vacia, true, columnasCliente());
      if (vacia) rango.clear();
    }
    if (!rango.isEmpty()) {
      joins = QStringLiteral(" INNER JOIN ") + rango + QStringLiteral(" Q ON Q.ClaveFTS = O.idCliente");
      c.porRango = true;
    } else {
      donde << QStringLiteral("(O.idCliente LIKE ?") + kEscape + QStringLiteral(" OR C.Descripcion LIKE ?") +
                   kEscape + u')';
      const QString p = patronContiene(s, cliente);
      valores << p << p;
    }
  }
  const QString paciente = Normalizar(f.paciente);
  if (!paciente.isEmpty()) {
    donde << QStringLiteral("O.idPaciente LIKE ?") + kEscape;
    valores << patronContiene(s, paciente);
  }
  // State 0 is a valid filter; a negative number means any state.
  if (f.idEstado >= 0) {
    donde << QStringLiteral("O.ServicioAbiertoEstadoActual = ?");
    valores << f.idEstado;
  }
  c.base_ = seleccion(s, joins) + QStringLiteral(" WHERE ") + donde.join(QStringLiteral(" AND "));
  c.sql = c.base_ + (c.porRango ? QStringLiteral(" ORDER BY Q.RangoFTS DESC, O.idOrden DESC")
                                : QStringLiteral(" ORDER BY O.idOrden DESC"));
  if (f.limite > 0) c.sql = s.LimitarRegistrosSQL(f.limite, c.sql);
  c.parametros = valores;
  c.limite_ = f.limite;
  c.paginar_ = !c.porRango;
  // A copy of the dialect is kept because Leer needs it to limit each page, possibly after the
  // caller's reference is gone.
  c.s_ = std::make_shared<const clsSQLSyntaxEngine>(s);
  return c;
}

// Returns 0, which means no limit, for text that is not a positive number: "abc" and "-5" give 0,
// " 50 " gives 50, and 3000000000 is capped at 2147483647.
qint32 ConsultaBrowseServicios::Limite(const QString& texto) {
  bool ok = false;
  const qint64 n = texto.trimmed().toLongLong(&ok);
  if (!ok || n <= 0) return 0;
  return n > 2147483647 ? 2147483647 : static_cast<qint32>(n);
}

namespace {
// Positions 0 to 9 follow the select list in seleccion; adding or moving a column there means
// changing these indexes too.
FilaBrowseServicio fila(const QSqlQuery& q) {
  FilaBrowseServicio f;
  f.idOrden = clsRecordset::EnteroDe(q.value(0));
  f.abierto = clsRecordset::LogicoDe(q.value(1));
  f.cerrado = clsRecordset::LogicoDe(q.value(2));
  f.fechaCreacion = clsRecordset::FechaHoraSinZonaDe(q.value(3));
  f.idCliente = clsRecordset::TextoDe(q.value(4));
  f.fechaVisita = clsRecordset::FechaHoraSinZonaDe(q.value(5));
  f.nombreCliente = clsRecordset::TextoDe(q.value(6));
  f.idPaciente = clsRecordset::TextoDe(q.value(7));
  f.visitador = clsRecordset::TextoDe(q.value(8));
  f.estadoCliente = clsRecordset::TextoDe(q.value(9));
  return f;
}
}  // namespace

// Runs one statement and adds to the counters shared by all pages. A receiver that stops sets
// seguir to false but still returns true, since false is kept for database errors.
bool ConsultaBrowseServicios::leerUna(QSqlDatabase c, const QString& sentencia, const QVariantList& valores,
                                      int lote,
                                      const std::function<bool(std::vector<FilaBrowseServicio>&&)>& entregar,
                                      QString* error, int& leidas, qint32& ultima, bool& seguir) const {
  QSqlQuery q(c);
  q.setForwardOnly(true);
  // A statement with nothing to bind goes as it is: preparing it first
  // would cost the server a round trip more.
  bool ok = false;
  if (valores.isEmpty()) {
    ok = q.exec(sentencia);
  } else if (q.prepare(sentencia)) {
    for (const QVariant& v : valores) q.addBindValue(v);
    ok = q.exec();
  }
  if (!ok) {
    if (error) *error = q.lastError().text();
    return false;
  }
  std::vector<FilaBrowseServicio> filas;
  filas.reserve(lote);
  seguir = true;
  while (q.next()) {
    filas.push_back(fila(q));
    // Rows of a paged read come in descending order, so this ends as the lowest number read and
    // the next page starts below it.
    ultima = filas.back().idOrden;
    ++leidas;
    if (static_cast<int>(filas.size()) >= lote) {
      if (!entregar(std::move(filas))) {
        seguir = false;
        return true;
      }
      filas = {};
      filas.reserve(lote);
    }
  }
  // next() returns false both at the end and on an error, so the two are told apart here. Batches
  // already handed over are not taken back.
  if (q.lastError().isValid()) {
    if (error) *error = q.lastError().text();
    return false;
  }
  if (!filas.empty() && !entregar(std::move(filas))) seguir = false;
  return true;
}

// Continuing after the last order read, instead of skipping rows, keeps a page from repeating or
// missing rows when new orders arrive meanwhile. With lote 100 and a limit of 2500 the pages hold
// 100, 2000 and 400 rows, and then n reaches 0 and the loop ends.
bool ConsultaBrowseServicios::Leer(QSqlDatabase c, int lote,
                                   const std::function<bool(std::vector<FilaBrowseServicio>&&)>& entregar,
                                   QString* error) const {
  if (lote < 1) lote = 1;
  int leidas = 0;
  qint32 ultima = 0;
  bool seguir = true;
  if (!paginar_ || !s_) return leerUna(c, sql, parametros, lote, entregar, error, leidas, ultima, seguir);
  // Newest first, one page after another: the first as long as a screen,
  // the next ones longer, each after the last order read.
  constexpr int kPaginaLarga = 2000;
  int pagina = lote;
  bool primera = true;
  while (seguir) {
    int n = pagina;
    if (limite_ > 0) n = std::min(n, limite_ - leidas);
    if (n <= 0) break;
    QVariantList valores = parametros;
    QString sentencia = base_;
    if (!primera) {
      sentencia += QStringLiteral(" AND O.idOrden < ?");
      // The page's placeholder is the last one in the text, so its value goes after the filter's.
      valores << ultima;
    }
    sentencia = s_->LimitarRegistrosSQL(n, sentencia + QStringLiteral(" ORDER BY O.idOrden DESC"));
    const int antes = leidas;
    if (!leerUna(c, sentencia, valores, lote, entregar, error, leidas, ultima, seguir)) return false;
    // A page shorter than requested proves nothing is left and saves an empty query.
    if (leidas - antes < n) break;  // the last page
    primera = false;
    pagina = kPaginaLarga;
  }
  return true;
}

// Returns false both when the order is not listed and when the query fails, and f is then
// unchanged. A batch of 1 delivers the row at once, and the false returned by the receiver ends
// the read.
bool ConsultaBrowseServicios::LeerOrden(clsDB& db, qint32 idOrden, FilaBrowseServicio& f) {
  const ConsultaBrowseServicios c = PorOrden(db.Sintaxis(), idOrden);
  bool hallada = false;
  c.Leer(db.Conexion(), 1, [&](std::vector<FilaBrowseServicio>&& filas) {
    if (!filas.empty()) {
      f = filas.front();
      hallada = true;
    }
    return false;
  });
  return hallada;
}

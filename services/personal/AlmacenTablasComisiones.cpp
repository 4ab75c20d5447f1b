/*
 * Reads and writes commission schemes: a header row, up to four sets of range segments, and lines
 * per price list and payment form. Guardar replaces header and segments in one transaction, while
 * lines are added and removed singly, outside it. Scheme codes are trimmed and upper-cased before
 * they are looked up or stored. CargarRangos and GuardarRangos are inverse conversions of
 * percentages and lower bounds, so a change in one needs its counterpart in the other. Leer,
 * Guardar, Eliminar and Agregar clear error_ first and leave the database's text there when a
 * statement fails.
 */
#include "personal/AlmacenTablasComisiones.h"

#include "clsDB.h"
#include "comunes/ConsultasDocumento.h"
#include "clsRecordset.h"

const QString AlmacenTablasComisiones::kPredeterminado = QStringLiteral("DEF");

namespace {
const Monto kCien(100);

// Wraps the amount so that it is bound as a Monto, with no detour through text or floating point.
QVariant monto(const Monto& m) { return QVariant::fromValue(m); }
// Saving and searching share this form, so " def " and "DEF" reach the same row.
QString normalizado(const QString& codigo) { return codigo.trimmed().toUpper(); }
}  // namespace

bool AlmacenTablasComisiones::Codigos(QStringList& codigos) {
  codigos.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idTablaComision FROM TablaComisiones ORDER BY idTablaComision"))) return false;
  for (; !rs.Eof(); rs.MoveNext()) codigos << rs.Texto(QStringLiteral("idTablaComision"));
  return true;
}

// For an existing scheme everything is read into a local copy and assigned at the end, so on
// NoExiste or Error the caller's tabla is unchanged. For a new one the query, limited to one row,
// serves just to learn the column's size.
LecturaFicha AlmacenTablasComisiones::Leer(const QString& codigo, bool nuevo, TablaComision& tabla) {
  error_.clear();
  clsRecordset rs;
  const QString select = QStringLiteral("SELECT idTablaComision, Descripcion FROM TablaComisiones");
  const bool ok = nuevo ? db_.AbrirRs(rs, db_.Sintaxis().LimitarRegistrosSQL(1, select), {.avisarError = false})
                        : db_.AbrirRsParam(rs, select + QStringLiteral(" WHERE idTablaComision = ?"),
                                           {normalizado(codigo)}, {.avisarError = false});
  if (!ok) {
    error_ = db_.UltimoError().text();
    return LecturaFicha::Error;
  }
  // Taken before the row is looked at, because the size belongs to the column and is needed even
  // when no row came back.
  longitudDescripcion_ = rs.DefinedSize(QStringLiteral("Descripcion"));
  if (nuevo) {
    tabla.idTablaComision = normalizado(codigo);
    tabla.Descripcion.clear();
    return LecturaFicha::Leido;
  }
  if (rs.Eof()) return LecturaFicha::NoExiste;
  TablaComision leida;
  leida.idTablaComision = rs.Texto(QStringLiteral("idTablaComision"));
  leida.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  if (!CargarRangos(leida.idTablaComision, leida)) return LecturaFicha::Error;
  tabla = leida;
  return LecturaFicha::Leido;
}

// Relies on the rows coming ordered by Tipo and Orden: the first accepted row of a kind settles
// EsPorcentaje for its whole set, and later rows are scaled by it.
bool AlmacenTablasComisiones::CargarRangos(const QString& codigo, TablaComision& tabla) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Tipo, EsPorcentaje, Orden, Desde, Hasta, Valor FROM "
                                       "TablaComisiones_Rangos WHERE idTablaComision = ? ORDER BY Tipo, Orden"),
                        {codigo}, {.avisarError = false})) {
    error_ = db_.UltimoError().text();
    return false;
  }
  // The loop recognises the first row of a kind by Aplica still being false, so the sets must be
  // reset before it.
  for (RangosComision& r : tabla.Rangos) r.Inicializar(false, false, true);
  for (; !rs.Eof(); rs.MoveNext()) {
    const int tipo = rs.Entero(QStringLiteral("Tipo"));
    const int orden = rs.Entero(QStringLiteral("Orden"));
    // Tipo counts from 1 and Orden from 0. Rows outside those limits are skipped, since they would
    // index past the arrays: Tipo 1 goes to Rangos[0], Tipo 0 has no place.
    if (tipo < 1 || tipo > TablaComision::kTipos || orden < 0 || orden >= RangosComision::kSegmentos) continue;
    RangosComision& r = tabla.Rangos[tipo - 1];
    // The first segment of a kind says whether the set is of percentages.
    if (!r.Aplica) r.EsPorcentaje = rs.Logico(QStringLiteral("EsPorcentaje"));
    r.Aplica = true;
    // Renglones follows the highest Orden, not the number of rows: stored orders 0 and 2 give 3,
    // and segment 1 stays as initialised.
    r.Renglones = std::max(r.Renglones, orden + 1);
    const Monto valor = rs.MontoCampo(QStringLiteral("Valor"));
    // A stored 0.05 is shown as 5 in a percentage set; other values pass unchanged.
    r.Valor[orden] = r.EsPorcentaje ? valor * 100 : valor;
    r.Hasta[orden] = rs.MontoCampo(QStringLiteral("Hasta"));
    // Undoes the subtraction made on saving: a stored 1000 is shown as 1001.
    r.Desde[orden] = rs.MontoCampo(QStringLiteral("Desde")) + Monto(1);
  }
  return true;
}

// Must run inside the transaction of Guardar: it deletes before inserting, so a failure halfway
// would otherwise leave the scheme with part of its segments. It expects a normalised code and
// leaves recording the error to the caller.
bool AlmacenTablasComisiones::GuardarRangos(const TablaComision& tabla) {
  if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM TablaComisiones_Rangos WHERE idTablaComision = ?"), nullptr,
                            {tabla.idTablaComision}, {.avisarError = false}))
    return false;
  for (int t = 1; t <= TablaComision::kTipos; ++t) {
    const RangosComision& r = tabla.Rangos[t - 1];
    // A set that is not applied gets no rows, and the delete above has removed its old ones, so it
    // reads back as not applied.
    if (!r.Aplica) continue;
    for (int j = 0; j < std::min(r.Renglones, RangosComision::kSegmentos); ++j) {
      // Four decimals of the fraction keep two of the percentage: 12.5 is stored as 0.125, while
      // 33.333 becomes 0.3333 and reads back as 33.33.
      const Monto valor = r.EsPorcentaje ? (r.Valor[j] / kCien).redondear(4) : r.Valor[j];
      if (!db_.EjecutarSQLParam(
              QStringLiteral("INSERT INTO TablaComisiones_Rangos (idTablaComision, Tipo, EsPorcentaje, Orden, Desde, "
                             "Hasta, Valor) VALUES (?, ?, ?, ?, ?, ?, ?)"),
              nullptr,
              {tabla.idTablaComision, t, r.EsPorcentaje, j, monto(r.Desde[j] - Monto(1)), monto(r.Hasta[j]),
               monto(valor)},
              {.avisarError = false}))
        return false;
    }
  }
  return true;
}

// Works on a normalised copy, so the caller's tabla keeps what was typed. An empty code is
// answered with SinDescripcion, just like an empty name, before any transaction starts.
AlmacenTablasComisiones::Guardado AlmacenTablasComisiones::Guardar(const TablaComision& tabla, bool nuevo) {
  error_.clear();
  TablaComision t = tabla;
  t.idTablaComision = normalizado(t.idTablaComision);
  t.Descripcion = NormalizarDescripcion(t.Descripcion);
  if (t.Descripcion.isEmpty() || t.idTablaComision.isEmpty()) return Guardado::SinDescripcion;
  bool faltaba = false;
  // The order of the sets must match the four Aplica columns, which both statements below list in
  // the same order; swapping two would flag the wrong kind of commission.
  const QVariantList banderas{t.Rangos[0].Aplica, t.Rangos[1].Aplica, t.Rangos[2].Aplica, t.Rangos[3].Aplica};
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // Reset inside the body, so that the flag tells of the latest run should the body be run
    // again.
    faltaba = false;
    qint32 filas = 0;
    const bool ok =
        nuevo ? db_.EjecutarSQLParam(
                    QStringLiteral("INSERT INTO TablaComisiones (idTablaComision, Descripcion, "
                                   "AplicaComisionPorRangoVentas, AplicaComisionPorUtilidadVentas, "
                                   "AplicaComisionPorRangoCobranzas, AplicaRebajaComisionPorDiasCobranza) VALUES (?, ?, "
                                   "?, ?, ?, ?)"),
                    &filas, QVariantList{t.idTablaComision, t.Descripcion} + banderas, {.avisarError = false})
              : db_.EjecutarSQLParam(
                    QStringLiteral("UPDATE TablaComisiones SET Descripcion = ?, AplicaComisionPorRangoVentas = ?, "
                                   "AplicaComisionPorUtilidadVentas = ?, AplicaComisionPorRangoCobranzas = ?, "
                                   "AplicaRebajaComisionPorDiasCobranza = ? WHERE idTablaComision = ?"),
                    &filas, QVariantList{t.Descripcion} + banderas + QVariantList{t.idTablaComision},
                    {.avisarError = false});
    if (!ok) {
      error_ = db_.UltimoError().text();
      return false;
    }
    // An UPDATE that matches no header means the scheme is gone. Returning false here stops the
    // segments from being written without their header.
    if (filas != 1) {
      faltaba = true;
      return false;
    }
    if (!GuardarRangos(t)) {
      error_ = db_.UltimoError().text();
      return false;
    }
    return true;
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return Guardado::Guardado;
  // A text recorded inside the body is kept. The connection's error is fetched just for the
  // outcomes other than Confirmada and Fallida, when no step left a text.
  if (fin != clsDB::FinTransaccion::Fallida && error_.isEmpty()) error_ = db_.UltimoError().text();
  return faltaba ? Guardado::NoExiste : Guardado::Fallido;
}

// The code is normalised before the comparison, so "def" is refused as well. An empty code ends as
// NoExiste without touching the database.
AlmacenTablasComisiones::Eliminacion AlmacenTablasComisiones::Eliminar(const QString& codigo) {
  error_.clear();
  const QString c = normalizado(codigo);
  if (c == kPredeterminado) return Eliminacion::Predeterminado;
  if (c.isEmpty()) return Eliminacion::NoExiste;
  bool faltaba = false;
  // The lines and segments go with their scheme, whether or not the
  // database cascades the delete itself.
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    faltaba = false;
    qint32 filas = 0;
    // Child rows go first, so that a foreign key without cascade does not block the header's
    // delete. Table names cannot be bound as parameters, hence the %1, filled from this fixed
    // list.
    for (const char* hija : {"TablaComisiones_Rangos", "TablaComisiones_Precios", "TablaComisiones_Pagos"})
      if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM %1 WHERE idTablaComision = ?").arg(QLatin1String(hija)),
                                nullptr, {c}, {.avisarError = false})) {
        error_ = db_.UltimoError().text();
        return false;
      }
    if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM TablaComisiones WHERE idTablaComision = ?"), &filas, {c},
                              {.avisarError = false, .codigoExplicacionError = 15001})) {
      error_ = db_.UltimoError().text();
      return false;
    }
    // With no header deleted the body returns false, which also undoes the child deletes above.
    faltaba = filas != 1;
    return !faltaba;
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return Eliminacion::Eliminado;
  return faltaba ? Eliminacion::NoExiste : Eliminacion::Fallido;
}

// 150 gives 1, 12.5 gives 0.125, and both 0 and -3 give 0.01, so the result is not negative.
Monto AlmacenTablasComisiones::FraccionPrecio(const Monto& porcentaje) {
  Monto p = porcentaje;
  if (p > kCien) p = kCien;
  if (p <= Monto()) p = Monto(1);
  return (p / kCien).redondear(4);
}

// Here just an exact zero is replaced by 1 percent: 0 gives 0.01, -5 gives -0.05 and -150 gives
// -1.
Monto AlmacenTablasComisiones::FraccionPago(const Monto& porcentaje) {
  Monto p = porcentaje;
  if (p > kCien) p = kCien;
  if (p < -kCien) p = -kCien;
  if (p.esCero()) p = Monto(1);
  return (p / kCien).redondear(4);
}

namespace {
// Shared by the two code lists below; campo must name a column that sql returns.
bool codigosDe(clsDB& db, const QString& sql, const QString& campo, QStringList& codigos) {
  codigos.clear();
  clsRecordset rs;
  if (!db.AbrirRs(rs, sql, {.avisarError = false})) return false;
  for (; !rs.Eof(); rs.MoveNext()) codigos << rs.Texto(campo);
  return true;
}
}  // namespace

bool AlmacenTablasComisiones::CodigosListas(QStringList& codigos) {
  return codigosDe(db_, QStringLiteral("SELECT idLista FROM ListaDePrecios ORDER BY idLista"), QStringLiteral("idLista"),
                   codigos);
}

// The ORDER BY is appended to a query built elsewhere, so that text must end where such a clause
// can follow.
bool AlmacenTablasComisiones::CodigosFormasDePago(QStringList& codigos) {
  // The forms a sale may be paid with, as a cash box with no list of its
  // own offers them.
  return codigosDe(db_, ConsultasDocumento::SQLFormasDePagoCaja(db_, QString(), false) +
                            QStringLiteral(" ORDER BY idFormaDePago"),
                   QStringLiteral("idFormaDePago"), codigos);
}

// Both queries passed in must name their columns Codigo, Descripcion and Porcentaje and take the
// scheme code as their single parameter. The percentage is handed over as stored, a fraction such
// as 0.05, unlike segment values, which are scaled back by 100.
bool AlmacenTablasComisiones::Lineas(const QString& sql, const QString& codigo, QList<LineaComision>& lineas) {
  lineas.clear();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, {normalizado(codigo)}, {.avisarError = false})) {
    error_ = db_.UltimoError().text();
    return false;
  }
  for (; !rs.Eof(); rs.MoveNext())
    lineas.append({rs.Texto(QStringLiteral("Codigo")), rs.Texto(QStringLiteral("Descripcion")),
                   rs.MontoCampo(QStringLiteral("Porcentaje"))});
  return true;
}

// The inner join supplies the list's description and leaves out lines whose price list no longer
// exists.
bool AlmacenTablasComisiones::LineasPrecio(const QString& codigo, QList<LineaComision>& lineas) {
  return Lineas(QStringLiteral("SELECT l.idLista AS Codigo, l.Descripcion AS Descripcion, t.Porcentaje AS Porcentaje "
                               "FROM TablaComisiones_Precios t INNER JOIN ListaDePrecios l ON l.idLista = t.idLista "
                               "WHERE t.idTablaComision = ? ORDER BY l.idLista"),
                codigo, lineas);
}

bool AlmacenTablasComisiones::LineasPago(const QString& codigo, QList<LineaComision>& lineas) {
  return Lineas(QStringLiteral("SELECT f.idFormaDePago AS Codigo, f.Descripcion AS Descripcion, t.Porcentaje AS "
                               "Porcentaje FROM TablaComisiones_Pagos t INNER JOIN FormasDePago f ON f.idFormaDePago = "
                               "t.idFormaDePago WHERE t.idTablaComision = ? ORDER BY f.idFormaDePago"),
                codigo, lineas);
}

// Expects a code already normalised. When the query fails existe is not written, so the return
// value has to be checked first.
bool AlmacenTablasComisiones::Existe(const QString& codigo, bool& existe) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idTablaComision FROM TablaComisiones WHERE idTablaComision = ?"),
                        {codigo}, {.avisarError = false})) {
    error_ = db_.UltimoError().text();
    return false;
  }
  existe = !rs.Eof();
  return true;
}

// The statement must take scheme, key and fraction in that order. Fallida comes from the lookup of
// the scheme; a rejected INSERT is answered with Repetida, its text in error_.
AlmacenTablasComisiones::Linea AlmacenTablasComisiones::Agregar(const QString& sql, const QString& codigo,
                                                                const QString& clave, const Monto& fraccion) {
  error_.clear();
  const QString c = normalizado(codigo);
  bool existe = false;
  if (!Existe(c, existe)) return Linea::Fallida;
  if (!existe) return Linea::SinTabla;
  if (!db_.EjecutarSQLParam(sql, nullptr, {c, clave.trimmed(), monto(fraccion)}, {.avisarError = false})) {
    error_ = db_.UltimoError().text();
    return Linea::Repetida;
  }
  return Linea::Agregada;
}

// The typed percentage is converted before it is bound, so 5 reaches the table as 0.05.
AlmacenTablasComisiones::Linea AlmacenTablasComisiones::AgregarPrecio(const QString& codigo, const QString& lista,
                                                                      const Monto& porcentaje) {
  return Agregar(QStringLiteral("INSERT INTO TablaComisiones_Precios (idTablaComision, idLista, Porcentaje, Tipo) "
                                "VALUES (?, ?, ?, 1)"),
                 codigo, lista, FraccionPrecio(porcentaje));
}

// Uses FraccionPago, not FraccionPrecio, because a payment form may carry a negative percentage,
// which the other would turn into 0.01.
AlmacenTablasComisiones::Linea AlmacenTablasComisiones::AgregarPago(const QString& codigo, const QString& forma,
                                                                    const Monto& porcentaje) {
  return Agregar(QStringLiteral("INSERT INTO TablaComisiones_Pagos (idTablaComision, idFormaDePago, Porcentaje, "
                                "Tipo) VALUES (?, ?, ?, 1)"),
                 codigo, forma, FraccionPago(porcentaje));
}

// No row count is requested, so removing a line that is not there also returns true. error_ is
// left as it was.
bool AlmacenTablasComisiones::QuitarPrecio(const QString& codigo, const QString& lista) {
  return db_.EjecutarSQLParam(
      QStringLiteral("DELETE FROM TablaComisiones_Precios WHERE idTablaComision = ? AND idLista = ?"), nullptr,
      {normalizado(codigo), lista});
}

bool AlmacenTablasComisiones::QuitarPago(const QString& codigo, const QString& forma) {
  return db_.EjecutarSQLParam(
      QStringLiteral("DELETE FROM TablaComisiones_Pagos WHERE idTablaComision = ? AND idFormaDePago = ?"), nullptr,
      {normalizado(codigo), forma});
}

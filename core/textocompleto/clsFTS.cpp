#include "textocompleto/clsFTS.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "reportestemp/clsReporteTemporalMini.h"

namespace {
QString nombreFTS5(const QString& tabla) { return tabla + QStringLiteral("_VelmoraFTS"); }
QString columnaClaveFTS5(const QString& clave) { return QStringLiteral("k_") + clave; }

// MariaDB's boolean-mode operators; a word keeps only what its parser would
// read as part of a word anyway.
bool esOperadorMySQL(QChar c) { return QStringView(u"+-<>()~@'\\").contains(c); }

// First number of a version text ("10.11.6-MariaDB" gives 10, "9.00.5000" 9);
// -1 when it does not start with one.
int parteVersion(const QString& version, int indice) {
  const QStringList partes = version.split(u'.');
  if (indice >= partes.size()) return -1;
  QString digitos;
  for (const QChar c : partes.at(indice)) {
    if (!c.isDigit()) break;
    digitos += c;
  }
  bool ok = false;
  const int n = digitos.toInt(&ok);
  return ok ? n : -1;
}

QString prefijado(const QString& prefijo, const QString& columna) {
  return prefijo.isEmpty() ? columna : prefijo + u'.' + columna;
}
}  // namespace

const QList<clsFTS::TablaFTS>& clsFTS::Tablas() {
  static const QList<TablaFTS> tablas{
      {QStringLiteral("Items"), QStringLiteral("aaaaaItems_PK"),
       {QStringLiteral("idItem"), QStringLiteral("Descripcion"), QStringLiteral("Descripcion2"),
        QStringLiteral("ReferenciaFabrica"), QStringLiteral("idMarca"), QStringLiteral("idDepartamento")}},
      {QStringLiteral("Clientes"), QStringLiteral("aaaaaClientes_PK"),
       {QStringLiteral("idCliente"), QStringLiteral("Descripcion"), QStringLiteral("Representante"),
        QStringLiteral("Direccion"), QStringLiteral("RIF"), QStringLiteral("Telefonos"),
        QStringLiteral("Observaciones"), QStringLiteral("email"), QStringLiteral("Referencia")}},
      {QStringLiteral("OrdenServiciosDetalle"), QStringLiteral("aaaaaOrdenServiciosDetalle_PK"),
       {QStringLiteral("Descripcion")}},
  };
  return tablas;
}

const clsFTS::TablaFTS* clsFTS::BuscarTabla(const QString& tabla) {
  for (const TablaFTS& t : Tablas())
    if (t.tabla.compare(tabla, Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

clsFTS::clsFTS(clsDB& db) : db_(db) {}

// ---------------------------------------------------------------- engine

bool clsFTS::pruebaVersionMS() {
  clsRecordset rs;
  const QString sql = QStringLiteral("SELECT SERVERPROPERTY(") + db_.Sintaxis().Strg(QStringLiteral("productversion")) +
                      QStringLiteral(") VersionSQL");
  if (!db_.AbrirRs(rs, sql, {.avisarError = false}) || rs.Eof()) return false;
  return VersionMSAdmiteFTS(rs.Texto(QStringLiteral("VersionSQL")));
}

bool clsFTS::VersionMSAdmiteFTS(const QString& version) {
  // The whole first part must be a number: "10a.0" is no version.
  bool ok = false;
  const int mayor = version.split(u'.').front().toInt(&ok);
  return ok && mayor > 9;
}

bool clsFTS::MotorActivo() {
  clsRecordset rs;
  switch (db_.SintaxisSQL()) {
    case esSQL_MS:
      if (!pruebaVersionMS()) return false;
      return db_.AbrirRs(rs, QStringLiteral("SELECT 1 WHERE FULLTEXTSERVICEPROPERTY('IsFullTextInstalled') = 1"),
                         {.avisarError = false}) &&
             !rs.Eof();
    case esSQL_MySQL: {
      if (!db_.AbrirRs(rs, QStringLiteral("SELECT VERSION() AS VersionSQL"), {.avisarError = false}) || rs.Eof())
        return false;
      const QString v = rs.Texto(QStringLiteral("VersionSQL"));
      const int mayor = parteVersion(v, 0);
      if (v.contains(QStringLiteral("mariadb"), Qt::CaseInsensitive)) return mayor >= 10;
      // InnoDB full-text indexes came with MySQL 5.6.
      return mayor > 5 || (mayor == 5 && parteVersion(v, 1) >= 6);
    }
    case esSQL_SQLite:
      // The function exists only where the FTS5 module is compiled in.
      return db_.AbrirRs(rs, QStringLiteral("SELECT fts5_source_id() AS Version"), {.avisarError = false}) && !rs.Eof();
    case esSQL_JetSQL:
    case esSQL_Ansi:
      break;
  }
  return false;
}

bool clsFTS::FTSHabilitado() {
  if (!MotorActivo()) return false;
  if (db_.SintaxisSQL() != esSQL_MS) return true;
  return db_.HayRegistrosSQL(QStringLiteral("SELECT name FROM sys.fulltext_catalogs WHERE name = ") +
                             db_.Sintaxis().Strg(kCatalogo));
}

bool clsFTS::InstalarFTS() {
  if (db_.SintaxisSQL() != esSQL_MS) return false;
  if (!MotorActivo() || FTSHabilitado()) return false;
  if (!db_.EjecutarSQL(QStringLiteral("CREATE FULLTEXT CATALOG ") + kCatalogo +
                       QStringLiteral(" WITH ACCENT_SENSITIVITY = OFF AS DEFAULT")))
    return false;
  return crearIndices();
}

bool clsFTS::InstaladoOK() {
  if (!MotorActivo()) return false;
  // A server's indexes are the set-up's work: the daily login only looks,
  // so no program start or search ever sends DDL to the server.
  if (db_.SintaxisSQL() == esSQL_MySQL) return indicesPresentes();
  if (FTSHabilitado()) return crearIndices();
  return InstalarFTS() && FTSHabilitado();
}

bool clsFTS::PrepararIndices() {
  if (!MotorActivo()) return false;
  if (db_.SintaxisSQL() == esSQL_MS && !FTSHabilitado()) return InstalarFTS() && FTSHabilitado();
  return crearIndices();
}

bool clsFTS::indicesPresentes() {
  for (const TablaFTS& t : Tablas())
    if (existeTabla(t.tabla) && !existeIndice(t)) return false;
  return true;
}

bool clsFTS::InstaladoOKCache() {
  if (!cacheLlena_) {
    cache_ = InstaladoOK();
    cacheLlena_ = true;
  }
  return cache_;
}

// ---------------------------------------------------------------- indexes

bool clsFTS::crearIndices() {
  if (indicesHechos_) return true;
  for (const TablaFTS& t : Tablas()) {
    // Tables of parts of the program this database does not hold yet get
    // their index when their own scripts create them.
    if (!existeTabla(t.tabla)) continue;
    LimpiarTabla(t.tabla);
    if (!crearIndice(t)) return false;
  }
  indicesHechos_ = true;
  return true;
}

bool clsFTS::existeTabla(const QString& tabla) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  bool exito = false;
  bool hay = false;
  switch (db_.SintaxisSQL()) {
    case esSQL_MySQL:
      hay = db_.HayRegistrosSQL(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE "
                                               "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ") +
                                    s.Strg(tabla),
                                &exito);
      break;
    case esSQL_SQLite:
      hay = db_.HayRegistrosSQL(
          QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ") + s.Strg(tabla), &exito);
      break;
    default:
      return true;
  }
  return exito && hay;
}

bool clsFTS::existeIndice(const TablaFTS& t) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  bool exito = false;
  bool hay = false;
  switch (db_.SintaxisSQL()) {
    case esSQL_MySQL:
      hay = db_.HayRegistrosSQL(QStringLiteral("SELECT INDEX_NAME FROM information_schema.STATISTICS WHERE "
                                               "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ") +
                                    s.Strg(t.tabla) + QStringLiteral(" AND INDEX_NAME = ") + s.Strg(kCatalogo),
                                &exito);
      break;
    case esSQL_SQLite:
      hay = db_.HayRegistrosSQL(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ") +
                                    s.Strg(nombreFTS5(t.tabla)),
                                &exito);
      break;
    default:
      return false;
  }
  return exito && hay;
}

bool clsFTS::crearIndice(const TablaFTS& t) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  switch (db_.SintaxisSQL()) {
    case esSQL_MS: {
      QStringList columnas;
      for (const QString& c : t.columnas) columnas << c + QStringLiteral(" LANGUAGE 0 ");
      return db_.EjecutarSQL(
          QStringLiteral("IF NOT EXISTS (SELECT 1 FROM sys.fulltext_indexes WHERE object_id = object_id ( ") +
          s.Strg(t.tabla) + QStringLiteral(")) ") + QStringLiteral(" CREATE FULLTEXT INDEX ON ") + t.tabla +
          QStringLiteral(" ( ") + columnas.join(QStringLiteral(", ")) + QStringLiteral(" ) KEY INDEX ") +
          t.indiceClave + QStringLiteral(" ON ") + kCatalogo);
    }
    case esSQL_MySQL:
      if (existeIndice(t)) return true;
      // MariaDB commits the open transaction before any ALTER TABLE: never
      // from inside one.
      if (db_.NivelTransaccion() > 0) return false;
      return db_.EjecutarSQL(QStringLiteral("ALTER TABLE ") + t.tabla + QStringLiteral(" ADD FULLTEXT INDEX ") +
                             kCatalogo + QStringLiteral(" (") + t.columnas.join(QStringLiteral(", ")) + u')');
    case esSQL_SQLite:
      return existeIndice(t) || crearIndiceSQLite(t);
    case esSQL_JetSQL:
    case esSQL_Ansi:
      break;
  }
  return false;
}

QStringList clsFTS::clavesSQLite(const QString& tabla) {
  const QString k = tabla.toLower();
  if (const auto it = clavesSQLite_.constFind(k); it != clavesSQLite_.cend()) return *it;
  clsRecordset rs;
  if (!db_.AbrirRs(rs,
                   QStringLiteral("SELECT name FROM pragma_table_info(") + db_.Sintaxis().Strg(tabla) +
                       QStringLiteral(") WHERE pk > 0 ORDER BY pk"),
                   {.avisarError = false}))
    return {};
  QStringList claves;
  for (; !rs.Eof(); rs.MoveNext()) claves << rs.Texto(QStringLiteral("name"));
  // A table without a declared key is followed by its rowid.
  if (claves.isEmpty()) claves << QStringLiteral("rowid");
  clavesSQLite_.insert(k, claves);
  return claves;
}

bool clsFTS::crearIndiceSQLite(const TablaFTS& t) {
  const QStringList claves = clavesSQLite(t.tabla);
  if (claves.isEmpty()) return false;
  const bool porRowid = claves == QStringList{QStringLiteral("rowid")};
  const QString fts = nombreFTS5(t.tabla);

  QStringList columnasFTS, destino, nuevos, viejosIguales, origen;
  if (porRowid) {
    destino << QStringLiteral("rowid");
    nuevos << QStringLiteral("NEW.rowid");
    origen << QStringLiteral("rowid");
    viejosIguales << QStringLiteral("rowid = OLD.rowid");
  } else {
    for (const QString& c : claves) {
      columnasFTS << columnaClaveFTS5(c) + QStringLiteral(" UNINDEXED");
      destino << columnaClaveFTS5(c);
      nuevos << QStringLiteral("NEW.") + c;
      origen << c;
      viejosIguales << columnaClaveFTS5(c) + QStringLiteral(" = OLD.") + c;
    }
  }
  for (const QString& c : t.columnas) {
    columnasFTS << c;
    destino << c;
    nuevos << QStringLiteral("NEW.") + c;
    origen << c;
  }
  const QString insertar = QStringLiteral("INSERT INTO ") + fts + QStringLiteral(" (") + destino.join(QStringLiteral(", ")) +
                           QStringLiteral(") VALUES (") + nuevos.join(QStringLiteral(", ")) + QStringLiteral("); ");
  const QString borrar =
      QStringLiteral("DELETE FROM ") + fts + QStringLiteral(" WHERE ") + viejosIguales.join(QStringLiteral(" AND ")) +
      QStringLiteral("; ");
  const QString disparador = QStringLiteral("CREATE TRIGGER ") + fts;

  // The index table, its triggers and its first filling stand or fall
  // together.
  const QStringList sentencias{
      QStringLiteral("CREATE VIRTUAL TABLE ") + fts + QStringLiteral(" USING fts5(") +
          columnasFTS.join(QStringLiteral(", ")) + QStringLiteral(", tokenize = 'unicode61 remove_diacritics 2')"),
      disparador + QStringLiteral("_ai AFTER INSERT ON ") + t.tabla + QStringLiteral(" BEGIN ") + insertar +
          QStringLiteral("END"),
      disparador + QStringLiteral("_ad AFTER DELETE ON ") + t.tabla + QStringLiteral(" BEGIN ") + borrar +
          QStringLiteral("END"),
      disparador + QStringLiteral("_au AFTER UPDATE ON ") + t.tabla + QStringLiteral(" BEGIN ") + borrar + insertar +
          QStringLiteral("END"),
      QStringLiteral("INSERT INTO ") + fts + QStringLiteral(" (") + destino.join(QStringLiteral(", ")) +
          QStringLiteral(") SELECT ") + origen.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + t.tabla,
  };
  if (!db_.vBeginTrans()) return false;
  for (const QString& sql : sentencias) {
    if (!db_.EjecutarSQL(sql)) {
      db_.vRollBackTrans();
      return false;
    }
  }
  return db_.vCommitTrans();
}

void clsFTS::LimpiarTabla(const QString& Tabla) {
  if (!clsReporteTemporalMini::EsNombreSimple(Tabla)) return;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  bool exito = false;
  if (!db_.HayRegistrosSQL(QStringLiteral("SELECT * FROM FTSBorrar WHERE Tabla=") + s.Strg(Tabla), &exito) || !exito)
    return;

  bool quitado = false;
  switch (db_.SintaxisSQL()) {
    case esSQL_MS:
      quitado = db_.EjecutarSQL(QStringLiteral("DROP FULLTEXT INDEX ON ") + Tabla, nullptr, {.avisarError = false});
      break;
    case esSQL_MySQL: {
      const TablaFTS* t = BuscarTabla(Tabla);
      const TablaFTS sinColumnas{Tabla, QString(), {}};
      // An index that is already gone needs no dropping; the request is
      // done all the same. The drop copies the table: dropped in place,
      // InnoDB keeps the table's full-text bookkeeping, and an index added
      // back over it misses every row written since the last sync of the
      // old index (MariaDB 10.11 at least), so the rebuilt index would
      // find nothing of them.
      quitado = !existeIndice(t ? *t : sinColumnas) ||
                (db_.NivelTransaccion() == 0 &&
                 db_.EjecutarSQL(QStringLiteral("ALTER TABLE ") + Tabla + QStringLiteral(" DROP INDEX ") + kCatalogo +
                                     QStringLiteral(", ALGORITHM=COPY"),
                                 nullptr, {.avisarError = false}));
      break;
    }
    case esSQL_SQLite: {
      const QString fts = nombreFTS5(Tabla);
      const QStringList sentencias{QStringLiteral("DROP TRIGGER IF EXISTS ") + fts + QStringLiteral("_ai"),
                                   QStringLiteral("DROP TRIGGER IF EXISTS ") + fts + QStringLiteral("_ad"),
                                   QStringLiteral("DROP TRIGGER IF EXISTS ") + fts + QStringLiteral("_au"),
                                   QStringLiteral("DROP TABLE IF EXISTS ") + fts};
      quitado = db_.vBeginTrans();
      for (const QString& sql : sentencias) {
        if (!quitado) break;
        quitado = db_.EjecutarSQL(sql, nullptr, {.avisarError = false});
      }
      if (quitado)
        quitado = db_.vCommitTrans(false);
      else if (db_.NivelTransaccion() > 0)
        db_.vRollBackTrans();
      clavesSQLite_.remove(Tabla.toLower());
      break;
    }
    case esSQL_JetSQL:
    case esSQL_Ansi:
      break;
  }
  if (quitado) db_.EjecutarSQL(QStringLiteral("DELETE FROM FTSBorrar WHERE Tabla=") + s.Strg(Tabla));
}

// ---------------------------------------------------------------- conditions

QStringList clsFTS::Terminos(const QString& Texto) {
  QString t = Texto.trimmed();
  t.remove(u'"').remove(u'*');
  QStringList terminos;
  for (const QString& parte : t.split(u' ')) {
    const QString p = parte.trimmed();
    if (!p.isEmpty()) terminos << p;
  }
  return terminos;
}

QString clsFTS::CondicionBusquedaFTS(const QString& Texto, bool& Vacia, bool BusquedaPrefijo) const {
  QString condicion;
  const QStringList terminos = Terminos(Texto);
  switch (db_.SintaxisSQL()) {
    case esSQL_MySQL: {
      // Boolean mode: words without an operator are alternatives already.
      QStringList palabras;
      for (QString p : terminos) {
        for (QChar& c : p)
          if (esOperadorMySQL(c)) c = u' ';
        for (const QString& w : p.split(u' ', Qt::SkipEmptyParts)) palabras << (BusquedaPrefijo ? w + u'*' : w);
      }
      condicion = palabras.join(u' ');
      break;
    }
    case esSQL_SQLite: {
      // FTS5 reads everything between double quotes as text; the prefix
      // mark goes after the closing quote.
      QStringList partes;
      for (const QString& p : terminos)
        partes << u'"' + p + u'"' + (BusquedaPrefijo ? QStringLiteral("*") : QString());
      condicion = partes.join(QStringLiteral(" OR "));
      break;
    }
    default: {
      QStringList partes;
      for (const QString& p : terminos)
        partes << u'"' + p + (BusquedaPrefijo ? QStringLiteral("*") : QString()) + u'"';
      condicion = partes.join(QStringLiteral(" OR "));
      break;
    }
  }
  condicion = condicion.trimmed();
  Vacia = condicion.isEmpty();
  return db_.Sintaxis().Strg(condicion, true);
}

bool clsFTS::claveFTSOK(const QString& Texto, QString& Condicion) {
  if (!InstaladoOKCache() || Texto.isEmpty()) return false;
  bool vacia = false;
  Condicion = CondicionBusquedaFTS(Texto, vacia, true);
  return !vacia;
}

QString clsFTS::condicionLike(const TablaFTS& t, const QStringList& terminos, const QString& prefijo) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QStringList porTermino;
  for (const QString& termino : terminos) {
    QStringList columnas;
    for (const QString& c : t.columnas) columnas << s.CondicionLike(prefijado(prefijo, c), termino);
    porTermino << u'(' + columnas.join(QStringLiteral(" OR ")) + u')';
  }
  return u'(' + porTermino.join(QStringLiteral(" OR ")) + u')';
}

QString clsFTS::CondicionBusqueda(const QString& Tabla, const QString& Texto, bool& Vacia, bool BusquedaPrefijo,
                                  const QString& Alias) {
  Vacia = true;
  const TablaFTS* t = BuscarTabla(Tabla);
  const QStringList terminos = Terminos(Texto);
  if (!t || terminos.isEmpty()) return {};

  if (InstaladoOKCache()) {
    bool vacia = false;
    const QString literal = CondicionBusquedaFTS(Texto, vacia, BusquedaPrefijo);
    if (!vacia) {
      QStringList columnas;
      for (const QString& c : t->columnas) columnas << prefijado(Alias, c);
      switch (db_.SintaxisSQL()) {
        case esSQL_MS:
          Vacia = false;
          return QStringLiteral("CONTAINS((") + columnas.join(QStringLiteral(", ")) + QStringLiteral("), ") + literal +
                 u')';
        case esSQL_MySQL:
          Vacia = false;
          return QStringLiteral("MATCH (") + columnas.join(QStringLiteral(", ")) + QStringLiteral(") AGAINST (") +
                 literal + QStringLiteral(" IN BOOLEAN MODE)");
        case esSQL_SQLite: {
          const QStringList claves = clavesSQLite(t->tabla);
          if (claves.isEmpty()) break;
          const QString fts = nombreFTS5(t->tabla);
          QStringList externas, internas;
          for (const QString& c : claves) {
            externas << prefijado(Alias, c);
            internas << (c == QStringLiteral("rowid") ? c : columnaClaveFTS5(c));
          }
          const QString izquierda =
              externas.size() == 1 ? externas.front() : u'(' + externas.join(QStringLiteral(", ")) + u')';
          Vacia = false;
          return izquierda + QStringLiteral(" IN (SELECT ") + internas.join(QStringLiteral(", ")) +
                 QStringLiteral(" FROM ") + fts + QStringLiteral(" WHERE ") + fts + QStringLiteral(" MATCH ") +
                 literal + u')';
        }
        case esSQL_JetSQL:
        case esSQL_Ansi:
          break;
      }
    }
  }
  // Terms with nothing the full-text engine can search (only operators) and
  // engines without full text search the same columns with LIKE.
  Vacia = false;
  return condicionLike(*t, terminos, Alias);
}

QString clsFTS::TablaRangoFTS(const QString& Tabla, const QString& Texto, bool& Vacia, bool BusquedaPrefijo,
                              const QStringList& ColumnasMS) {
  Vacia = true;
  const TablaFTS* t = BuscarTabla(Tabla);
  if (!t) return {};
  bool vacia = false;
  const QString literal = CondicionBusquedaFTS(Texto, vacia, BusquedaPrefijo);
  if (vacia) return {};
  const QString columnas = t->columnas.join(QStringLiteral(", "));
  QString r;
  switch (db_.SintaxisSQL()) {
    case esSQL_MS:
      r = QStringLiteral("(SELECT [KEY] AS ClaveFTS, [RANK] AS RangoFTS FROM CONTAINSTABLE(") + t->tabla +
          QStringLiteral(", (") + (ColumnasMS.isEmpty() ? columnas : ColumnasMS.join(QStringLiteral(", "))) +
          QStringLiteral("), ") + literal + QStringLiteral("))");
      break;
    case esSQL_MySQL: {
      // The column list must be the index's own for MATCH to use it.
      const QString coincide =
          QStringLiteral("MATCH (") + columnas + QStringLiteral(") AGAINST (") + literal + QStringLiteral(" IN BOOLEAN MODE)");
      // The tables with a one-column key name it first among their columns.
      const QString clave = t->columnas.front();
      if (!clave.startsWith(QStringLiteral("id"))) return {};
      r = QStringLiteral("(SELECT ") + clave + QStringLiteral(" AS ClaveFTS, ") + coincide +
          QStringLiteral(" AS RangoFTS FROM ") + t->tabla + QStringLiteral(" WHERE ") + coincide + u')';
      break;
    }
    case esSQL_SQLite: {
      const QStringList claves = clavesSQLite(t->tabla);
      if (claves.size() != 1) return {};
      const QString clave = claves.front() == QStringLiteral("rowid") ? claves.front() : columnaClaveFTS5(claves.front());
      const QString fts = nombreFTS5(t->tabla);
      // FTS5's rank is lower for better matches.
      r = QStringLiteral("(SELECT ") + clave + QStringLiteral(" AS ClaveFTS, -rank AS RangoFTS FROM ") + fts +
          QStringLiteral(" WHERE ") + fts + QStringLiteral(" MATCH ") + literal + u')';
      break;
    }
    case esSQL_JetSQL:
    case esSQL_Ansi:
      return {};
  }
  Vacia = false;
  return r;
}

QString clsFTS::CondicionBusquedaLike(const QString& Tabla, const QString& Texto, bool& Vacia,
                                      const QString& Alias) const {
  Vacia = true;
  const TablaFTS* t = BuscarTabla(Tabla);
  const QStringList terminos = Terminos(Texto);
  if (!t || terminos.isEmpty()) return {};
  Vacia = false;
  return condicionLike(*t, terminos, Alias);
}

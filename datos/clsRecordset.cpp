/*
 * Holds the rows of a query in memory, lets callers walk, search and read them, and writes single
 * rows back to their table. cargar copies names, types and cells out of an executed query; the
 * table that writing needs comes from inferirTabla or EstablecerTabla. The typed getters go
 * through celda, which picks the edit buffer while a row is being edited and the stored cells
 * otherwise, and then turn the cell into a plain value. AddNew or EstablecerValor opens an edit,
 * and Update sends it to the database first and changes the cells only once the statement has
 * succeeded.
 */
#include "clsRecordset.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <utility>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <sqlite3.h>

#include "clsDB.h"

namespace {

// A date as SQLite keeps it ("yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss" or with a
// "T" between), read by hand: the format parser costs more than the rest of
// a row. Anything else, or a moment the local clock skips, is left to the
// parser (an invalid result). `zona` UTC reads the wall-clock fields only,
// which costs no look-up of the local clock.
QDateTime fechaDeTexto(const QString& t, Qt::TimeSpec zona = Qt::LocalTime) {
  // Only these two lengths go on, so the fixed positions read below (up to 18) always lie inside
  // the text.
  if (t.size() != 10 && t.size() != 19) return {};
  // Reads n digits from a position as a number: on "2024-03-15", cifras(5, 2) goes 0, then 3, and
  // gives 3. Only ASCII digits count.
  auto cifras = [&t](int desde, int n) {
    int v = 0;
    for (int i = desde; i < desde + n; ++i) {
      const char16_t c = t[i].unicode();
      if (c < u'0' || c > u'9') return -1;
      v = v * 10 + (c - u'0');
    }
    return v;
  };
  if (t[4] != u'-' || t[7] != u'-') return {};
  const QDate fecha(cifras(0, 4), cifras(5, 2), cifras(8, 2));
  // QDate checks the calendar too, so "2024-02-30" is turned down here.
  if (!fecha.isValid()) return {};
  // A date without a time means midnight in the zone asked for.
  if (t.size() == 10) return QDateTime(fecha, QTime(0, 0), zona);
  if ((t[10] != u' ' && t[10] != u'T') || t[13] != u':' || t[16] != u':') return {};
  const QTime hora(cifras(11, 2), cifras(14, 2), cifras(17, 2));
  if (!hora.isValid()) return {};
  return QDateTime(fecha, hora, zona);
}

// Long text starts where a plain VARCHAR of the servers ends.
constexpr int kTamanoTextoLargo = 65535;

// Gives the type the driver reports, as a first answer: cargar and completarInfo refine it where
// the driver tells less than the column's declaration.
int tipoDesdeMeta(const QSqlField& f) {
  switch (f.metaType().id()) {
    case QMetaType::Bool: return clsRecordset::adBoolean;
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char: case QMetaType::SChar:
    case QMetaType::UChar: return clsRecordset::adSmallInt;
    case QMetaType::Int: case QMetaType::UInt: return clsRecordset::adInteger;
    case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Long: case QMetaType::ULong:
      return clsRecordset::adBigInt;
    case QMetaType::Double: case QMetaType::Float: return clsRecordset::adDouble;
    case QMetaType::QDate: case QMetaType::QDateTime: case QMetaType::QTime: return clsRecordset::adDBTimeStamp;
    case QMetaType::QByteArray: return clsRecordset::adLongVarBinary;
    case QMetaType::QString:
      // A negative length means the driver gives none; such text counts as long until
      // completarInfo finds a declared size. A length of exactly 65535 is still short text.
      if (f.length() < 0 || f.length() > kTamanoTextoLargo) return clsRecordset::adLongVarWChar;
      return clsRecordset::adVarWChar;
    default: return clsRecordset::adVarWChar;
  }
}

// The column types that SQLite keeps only as declared text: money (four
// decimals) as currency, other exact numbers as numeric, dates and times as
// time stamps, as the other engines give them. False for any other type.
bool tipoDeclarado(const QString& declarado, int& tipo) {
  // The second group is the scale: "DECIMAL(18,4)" gives 4 and so currency, "DECIMAL(18,2)" gives
  // 2 and so numeric. Without a scale there is no match and the type stays numeric.
  static const QRegularExpression reEscala(QStringLiteral("^(DECIMAL|NUMERIC)\\s*\\(\\s*\\d+\\s*,\\s*(\\d+)"));
  if (declarado.startsWith(QStringLiteral("DECIMAL")) || declarado.startsWith(QStringLiteral("NUMERIC")) ||
      declarado.startsWith(QStringLiteral("MONEY"))) {
    const auto m = reEscala.match(declarado);
    const bool moneda = declarado.startsWith(QStringLiteral("MONEY")) || (m.hasMatch() && m.captured(2).toInt() == 4);
    tipo = moneda ? clsRecordset::adCurrency : clsRecordset::adNumeric;
    return true;
  }
  // Prefixes are enough: DATE also covers DATETIME, and TIME covers TIMESTAMP. The comparison
  // minds case, so callers pass the declaration in upper case.
  if (declarado.startsWith(QStringLiteral("DATE")) || declarado.startsWith(QStringLiteral("TIME")) ||
      declarado.startsWith(QStringLiteral("SMALLDATETIME"))) {
    tipo = clsRecordset::adDBTimeStamp;
    return true;
  }
  // tipo is left untouched here, so the caller keeps the type it already had.
  return false;
}

// The statement of SQLite's driver behind a query, while it runs.
sqlite3_stmt* sentenciaSQLite(const QSqlQuery& q) {
  const QSqlResult* r = q.result();
  if (!r) return nullptr;
  const QVariant h = r->handle();
  // The type name is checked before the cast below, because another driver's handle holds a
  // different kind of value.
  if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3_stmt*") != 0) return nullptr;
  // The variant holds the pointer itself, so its data is read as the address of a pointer. The
  // statement belongs to the query and must not be finalized or kept after it.
  return *static_cast<sqlite3_stmt* const*>(h.constData());
}

// The equality behind Find. Null equals only null, and as soon as one side is text both are
// compared as text: "12" equals the number 12, but "12.0" does not.
bool iguales(const QVariant& a, const QVariant& b) {
  if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
  const int ta = a.metaType().id();
  const int tb = b.metaType().id();
  if (ta == QMetaType::QString || tb == QMetaType::QString) {
    // Codes compare as the databases compare them: without regard to case.
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
  }
  // Numbers of different types compare by value, so an integer 5 equals a double 5.0. Values that
  // have no order between them count as different.
  return QVariant::compare(a, b) == QPartialOrdering::Equivalent;
}

// Returns the name unchanged when it is a plain identifier, otherwise an empty text, which the
// rest of the class takes as "no table". A qualified name such as "a.b" is therefore not accepted.
QString identificadorValido(const QString& nombre) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  return re.match(nombre).hasMatch() ? nombre : QString();
}

}  // namespace

clsRecordset::clsRecordset() = default;
clsRecordset::~clsRecordset() = default;
// The set moved from keeps its flags and position but has no rows, so Eof and Bof are both true
// for it.
clsRecordset::clsRecordset(clsRecordset&&) noexcept = default;
clsRecordset& clsRecordset::operator=(clsRecordset&&) noexcept = default;

// Assigning a new set drops everything at once: rows, names, table, key and any edit not yet
// written. RecordCount gives -1 afterwards.
void clsRecordset::Close() { *this = clsRecordset(); }

// Expects a set without names or rows, since both are appended. The query must already be executed
// and still stand before its first row, because next() is called before each row is read. molde
// may be null; it only saves work.
void clsRecordset::cargar(QSqlQuery& q, clsDB* db, bool puedeRetroceder, const clsRecordset* molde) {
  db_ = db;
  abierto_ = true;
  puedeRetroceder_ = puedeRetroceder;
  const QSqlRecord rec = q.record();
  const int n = rec.count();
  // The names of a statement run again come as they came the last time:
  // lowering and hashing them once is enough.
  bool mismosNombres = molde && molde->nombres_.size() == n;
  // One name that differs in spelling, case or order is enough to build the names anew.
  for (int i = 0; mismosNombres && i < n; ++i) mismosNombres = rec.fieldName(i) == molde->nombres_[i];
  if (mismosNombres) {
    nombres_ = molde->nombres_;
    indices_ = molde->indices_;
    info_ = molde->info_;
  } else {
    nombres_.reserve(n);
    info_.resize(n);
    for (int i = 0; i < n; ++i) {
      nombres_ << rec.fieldName(i);
      // Of two columns of the same name the later one is found by it.
      const QString clave = nombres_.back().toLower();
      // With columns Id, Nombre, ID, the third finds "id" at 0: every earlier column that pointed
      // to 0 now points to 2, and so does the index. Any spelling of the name then leads to column
      // 2.
      const auto igual = indices_.find(clave);
      if (igual != indices_.end()) {
        for (int j = 0; j < i; ++j)
          if (info_[j].porNombre == *igual) info_[j].porNombre = i;
        *igual = i;
      } else {
        indices_.insert(clave, i);
      }
      info_[i].porNombre = i;
    }
  }
  // Null for the other engines, whose drivers give the types themselves. It has to be used while
  // the query is still alive.
  sqlite3_stmt* const stmt = db && db->SintaxisSQL() == esSQL_SQLite ? sentenciaSQLite(q) : nullptr;
  for (int i = 0; i < n; ++i) {
    const QSqlField f = rec.field(i);
    InfoCampo c;
    // Carried over because the whole structure may be assigned to info_ below, which would
    // otherwise lose the column that the name finds.
    c.porNombre = info_[i].porNombre;
    c.tipo = tipoDesdeMeta(f);
    // MariaDB's exact numbers (DECIMAL, NEWDECIMAL): money is the one kept
    // with four decimals, as the other engines' currency type.
    if (db && db->SintaxisSQL() == esSQL_MySQL && (f.typeID() == 0 || f.typeID() == 246))
      c.tipo = f.precision() == 4 ? adCurrency : adNumeric;
    c.tamano = f.length();
    // MariaDB gives the size in bytes of the connection's utf8mb4.
    if (c.tamano > 0 && db && db->SintaxisSQL() == esSQL_MySQL && f.metaType().id() == QMetaType::QString)
      c.tamano /= 4;
    // The declared type comes before the long flag is worked out, so that a column declared as
    // DECIMAL but delivered as text of unknown length is not marked long.
    c.autoIncremento = f.isAutoValue();
    // SQLite's driver gives a query's money and dates as text: the type the
    // column was declared with (through any alias) says what they are, as
    // the other engines say it. The one-table reading below adds the rest.
    if (stmt)
      if (const char* d = sqlite3_column_decltype(stmt, i)) tipoDeclarado(QString::fromUtf8(d).toUpper(), c.tipo);
    // The flag follows the final type, so any new rule that changes c.tipo belongs above this
    // line.
    if (c.tipo == adLongVarBinary || c.tipo == adLongVarWChar || c.tipo == adLongVarChar) c.atributos |= adFldLong;
    // Written only when it changed, so that the molde's copy stays shared.
    const InfoCampo& actual = std::as_const(info_)[i];
    if (actual.tipo != c.tipo || actual.atributos != c.atributos || actual.tamano != c.tamano ||
        actual.autoIncremento != c.autoIncremento)
      info_[i] = c;
  }
  // Drivers that cannot tell the number of rows beforehand give -1; the cells then simply grow as
  // rows arrive.
  const int tam = q.size();
  if (tam > 0) celdas_.reserve(static_cast<qsizetype>(tam) * n);
  while (q.next()) {
    // Exactly n cells go in per row, which is what fila counts on: with 3 columns, column 1 of row
    // 2 is at 2 * 3 + 1 = 7.
    for (int i = 0; i < n; ++i) celdas_.append(q.value(i));
    ++filas_.n;
  }
  pos_ = 0;
}

void clsRecordset::inferirTabla(const QString& sql) {
  // Only a plain "SELECT ... FROM table [WHERE/ORDER ...]" over one table
  // can be written back; a join leaves the table to EstablecerTabla.
  static const QRegularExpression re(
      QStringLiteral("^\\s*SELECT\\s.+?\\sFROM\\s+[`\\[\"]?([A-Za-z_][A-Za-z0-9_]*)[`\\]\"]?"
                     "(\\s+(AS\\s+)?[A-Za-z_][A-Za-z0-9_]*)?\\s*(WHERE\\s.*|ORDER\\s.*|LIMIT\\s.*|;)?\\s*$"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const auto m = re.match(sql);
  // "SELECT * FROM Clientes c WHERE c.Id = 3" gives Clientes. A comma after the table name does
  // not fit the pattern's tail, and a JOIN is ruled out separately.
  if (m.hasMatch() && !sql.contains(QStringLiteral(" JOIN "), Qt::CaseInsensitive)) {
    tabla_ = m.captured(1);
    return;
  }
  // The text may also be just a table's name. Anything else leaves tabla_ as it was, and without a
  // table Supports denies the writing operations.
  const QString t = identificadorValido(sql.trimmed());
  if (!t.isEmpty()) tabla_ = t;
}

int clsRecordset::AbsolutePosition() const {
  if (Eof() || Bof()) return -1;
  return pos_ + 1;
}

// On an empty set position 0 is both EOF and BOF, since both also test the number of rows.
void clsRecordset::MoveFirst() { pos_ = 0; }
void clsRecordset::MoveNext() {
  // Stops at filas_.n, one past the last row, which is the EOF position. Calling it again there
  // changes nothing.
  if (pos_ < filas_.n) ++pos_;
}
void clsRecordset::MovePrevious() {
  if (!puedeRetroceder_) return;
  // From EOF this goes to the last row, and from the first row to -1, the BOF position. It goes no
  // further back.
  if (pos_ >= 0) --pos_;
}
void clsRecordset::MoveLast() {
  // A set that only goes forward and has already passed its last row stays at EOF, as going to the
  // last row would be a step back.
  if (!puedeRetroceder_ && pos_ > filas_.n - 1) return;
  pos_ = filas_.n - 1;
  if (filas_.n == 0) pos_ = 0;
}
void clsRecordset::Move(int n) {
  if (n < 0 && !puedeRetroceder_) return;
  // Added in 64 bits so that a very large n cannot overflow before the bounds apply. From position
  // 3 of 10 rows, Move(-8) ends at -1 and Move(20) at 10.
  const qint64 destino = static_cast<qint64>(pos_) + n;
  pos_ = static_cast<int>(qBound<qint64>(-1, destino, static_cast<qint64>(filas_.n)));
}

bool clsRecordset::Supports(int capacidad) const {
  switch (capacidad) {
    case adMovePrevious: return puedeRetroceder_;
    // Tells only that there is a database and a table. The key is looked up when writing, so
    // Update of an existing row and Delete can still return false for lack of one.
    case adAddNew: case adUpdate: case adDelete: return db_ != nullptr && !tabla_.isEmpty();
    default: return false;
  }
}

bool clsRecordset::Find(const QString& campo, const QVariant& valor, bool haciaAdelante) {
  const int i = IndiceCampo(campo);
  // An unknown field returns false without moving the set, unlike a value that is not found.
  if (i < 0) return false;
  return Find([&](const clsRecordset& rs) { return iguales(rs.fila(rs.pos_)[i], valor); }, haciaAdelante);
}

// Moves the set itself while it searches, so the condition reads each candidate as the current
// row. While a row is being edited the getters give the edit buffer instead, whatever the
// position.
bool clsRecordset::Find(const std::function<bool(const clsRecordset&)>& condicion, bool haciaAdelante) {
  // A search from BOF begins at the first row, in either direction.
  if (pos_ < 0) pos_ = 0;
  if (haciaAdelante) {
    for (; pos_ < filas_.n; ++pos_)
      if (condicion(*this)) return true;
    return false;
  }
  if (!puedeRetroceder_) return false;
  // A backward search from EOF begins at the last row. On an empty set this gives -1 and the loop
  // does not run.
  if (pos_ >= filas_.n) pos_ = filas_.n - 1;
  for (; pos_ >= 0; --pos_)
    if (condicion(*this)) return true;
  return false;
}

QString clsRecordset::NombreCampo(int indice) const {
  return indice >= 0 && indice < nombres_.size() ? nombres_[indice] : QString();
}

// Tries three ways, cheapest first: the address of a text already seen, the exact spelling, then
// the lower-case index. All three give the same column for a repeated name, the later one.
int clsRecordset::IndiceCampo(const QString& nombre) const {
  const qsizetype largo = nombre.size();
  if (largo > 0) {
    const QChar* datos = nombre.constData();
    for (qsizetype i = 0; i < nombreUsado_.size(); ++i) {
      const QString& usado = nombreUsado_[i];
      // Slots not filled yet have size 0 and cannot match, since largo is above 0 here.
      if (usado.constData() == datos && usado.size() == largo) return static_cast<int>(i);
    }
  }
  // Most callers spell the name as the query does; only another spelling
  // needs the lowered text.
  int i = -1;
  for (qsizetype j = 0; j < nombres_.size(); ++j) {
    if (nombres_[j] == nombre) {
      i = info_[j].porNombre;
      break;
    }
  }
  if (i < 0) i = indices_.value(nombre.toLower(), -1);
  // Only a set of several rows is asked by the same names again.
  if (i >= 0 && largo > 0 && filas_.n > 1) {
    if (nombreUsado_.isEmpty()) nombreUsado_.resize(nombres_.size());
    // The copy shares its characters with the caller's text and keeps them alive, so their address
    // cannot come to belong to another name while it is held here.
    nombreUsado_[i] = nombre;
  }
  return i;
}

// Refines the types from the table's declaration, and does so at most once per set: Tipo,
// Atributos and DefinedSize call it first, so a set whose types nobody asks for costs no extra
// query.
void clsRecordset::completarInfo() const {
  if (infoCompleta_) return;
  infoCompleta_ = true;
  if (!db_ || db_->SintaxisSQL() != esSQL_SQLite || tabla_.isEmpty()) return;
  QSqlQuery q(db_->Conexion());
  if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(db_->Sintaxis().nC(tabla_)))) return;
  static const QRegularExpression reTamano(QStringLiteral("\\(\\s*(\\d+)"));
  while (q.next()) {
    const int i = IndiceCampo(q.value(1).toString());
    if (i < 0) continue;
    InfoCampo& c = info_[i];
    const QString declarado = q.value(2).toString().toUpper();
    // Declared as the other engines declare them, read as they read them.
    if (tipoDeclarado(declarado, c.tipo)) continue;
    if (declarado.contains(QStringLiteral("BLOB"))) {
      c.tipo = adLongVarBinary;
      c.atributos |= adFldLong;
    } else if (declarado.contains(QStringLiteral("CHAR")) || declarado.contains(QStringLiteral("TEXT")) ||
               declarado.contains(QStringLiteral("CLOB"))) {
      // "VARCHAR(50)" gives size 50 and short text, and clears a long flag set by cargar. "TEXT"
      // has no size and becomes long text.
      const auto m = reTamano.match(declarado);
      if (m.hasMatch() && m.captured(1).toInt() <= kTamanoTextoLargo) {
        c.tamano = m.captured(1).toInt();
        c.tipo = adVarWChar;
        c.atributos &= ~adFldLong;
      } else {
        c.tipo = adLongVarWChar;
        c.atributos |= adFldLong;
      }
    }
  }
}

int clsRecordset::Tipo(const QString& campo) const {
  completarInfo();
  const int i = IndiceCampo(campo);
  return i < 0 ? adEmpty : info_[i].tipo;
}
int clsRecordset::Atributos(const QString& campo) const {
  completarInfo();
  const int i = IndiceCampo(campo);
  return i < 0 ? 0 : info_[i].atributos;
}
int clsRecordset::DefinedSize(const QString& campo) const {
  completarInfo();
  const int i = IndiceCampo(campo);
  return i < 0 ? -1 : info_[i].tamano;
}

// The one place that decides where a value is read from. During an edit it is the buffer, even at
// EOF, so a new row can be read before it is written. The pointer goes into the set's own storage
// and must not be kept across a change to the set.
const QVariant* clsRecordset::celda(const QString& campo) const {
  const int i = IndiceCampo(campo);
  if (i < 0) return nullptr;
  if (editando_) return &buffer_[i];
  if (Eof() || Bof()) return nullptr;
  return fila(pos_) + i;
}

qint64 clsRecordset::ActualSize(const QString& campo) const {
  const QVariant* v = celda(campo);
  if (!v || v->isNull()) return 0;
  if (v->metaType().id() == QMetaType::QByteArray) return v->toByteArray().size();
  return v->toString().size();
}

QVariant clsRecordset::Valor(const QString& campo) const {
  const QVariant* v = celda(campo);
  return v ? *v : QVariant();
}
// By position, so that two columns of the same name (the same code of two
// joined tables) each give their own value.
QVariant clsRecordset::Valor(int indice) const {
  if (indice < 0 || indice >= nombres_.size()) return {};
  if (editando_) return buffer_[indice];
  if (Eof() || Bof()) return {};
  return fila(pos_)[indice];
}

bool clsRecordset::EsNulo(const QString& campo) const {
  const QVariant* v = celda(campo);
  return !v || v->isNull();
}

QString clsRecordset::TextoDe(const QVariant& v) {
  if (v.isNull()) return {};
  if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  return v.toString();
}

qint64 clsRecordset::LargoDe(const QVariant& v) {
  if (v.isNull()) return 0;
  bool ok = false;
  // Text with decimals fails here and goes through the double below, where the cast cuts towards
  // zero: "12.90" gives 12 and "-3.7" gives -3.
  const qint64 r = v.toLongLong(&ok);
  if (ok) return r;
  // DECIMAL columns arrive as text.
  const double d = v.toString().toDouble(&ok);
  return ok ? static_cast<qint64>(d) : 0;
}

bool clsRecordset::LogicoDe(const QVariant& v) {
  if (v.isNull()) return false;
  // Text is read as a number first because QVariant takes any text but "", "0" and "false" as
  // true: "0.00" must give false. Text that is no number is true only when it says "true".
  if (v.metaType().id() == QMetaType::QString) {
    const QString t = v.toString().trimmed();
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (ok) return d != 0.0;
    return t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
  }
  return v.toBool();
}

Monto clsRecordset::MontoDe(const QVariant& v) {
  if (v.isNull()) return Monto();
  // SQLite hands a DECIMAL column back as a double. An amount of four
  // decimals at most is the one whose ten-thousandths, divided back, give
  // the same double: read so without writing it out as text. Below 1e11 no
  // two such amounts share a double.
  if (v.metaType().id() == QMetaType::Double) {
    const double d = v.toDouble();
    // The bound also keeps the ten-thousandths under 1e15, well inside a qint64.
    if (std::isfinite(d) && std::fabs(d) < 1e11) {
      const double diezmilesimas = std::nearbyint(d * 10000.0);
      // 12.35 gives 123500, and divided back the same double, so it is taken. 1.23456 gives 12346,
      // which divides back to 1.2346, so it goes on to desdeVariant.
      if (diezmilesimas / 10000.0 == d) return Monto::desdeDiezmilesimas(static_cast<qint64>(diezmilesimas));
    }
  }
  // Stored text is always the invariant form, never the user's locale.
  if (v.metaType().id() == QMetaType::QString || v.metaType().id() == QMetaType::QByteArray)
    return Monto::leerInvariante(v.toString().trimmed()).value_or(Monto());
  return Monto::desdeVariant(v).value_or(Monto());
}

QString clsRecordset::Texto(const QString& campo) const {
  const QVariant* v = celda(campo);
  return v ? TextoDe(*v) : QString();
}

qint32 clsRecordset::Entero(const QString& campo) const { return static_cast<qint32>(Largo(campo)); }

qint64 clsRecordset::Largo(const QString& campo) const {
  const QVariant* v = celda(campo);
  return v ? LargoDe(*v) : 0;
}

double clsRecordset::Doble(const QString& campo) const {
  const QVariant* v = celda(campo);
  if (!v || v->isNull()) return 0.0;
  bool ok = false;
  const double d = v->toDouble(&ok);
  return ok ? d : 0.0;
}

bool clsRecordset::Logico(const QString& campo) const {
  const QVariant* v = celda(campo);
  return v && LogicoDe(*v);
}

Monto clsRecordset::MontoCampo(const QString& campo) const {
  const QVariant* v = celda(campo);
  return v ? MontoDe(*v) : Monto();
}

QDateTime clsRecordset::FechaHora(const QString& campo) const {
  const QVariant* v = celda(campo);
  return v ? FechaHoraDe(*v) : QDateTime();
}

QDateTime clsRecordset::FechaHoraDe(const QVariant& v) {
  if (v.isNull()) return {};
  switch (v.metaType().id()) {
    case QMetaType::QDateTime: return v.toDateTime();
    case QMetaType::QDate: return v.toDate().startOfDay();
    default: break;
  }
  const QString t = v.toString().trimmed();
  // The quick reading covers the usual forms; the formats below are for the rest, such as a time
  // with milliseconds.
  if (const QDateTime d = fechaDeTexto(t); d.isValid()) return d;
  for (const auto* formato : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd"}) {
    const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(formato));
    if (d.isValid()) return d;
  }
  return {};
}

QDateTime clsRecordset::FechaHoraSinZonaDe(const QVariant& v) {
  if (v.metaType().id() == QMetaType::QString)
    if (const QDateTime d = fechaDeTexto(v.toString(), Qt::UTC); d.isValid()) return d;
  return FechaHoraDe(v);
}

QByteArray clsRecordset::Bytes(const QString& campo) const {
  const QVariant* v = celda(campo);
  if (!v || v->isNull()) return {};
  if (v->metaType().id() == QMetaType::QByteArray) return v->toByteArray();
  return v->toString().toUtf8();
}

// The first change opens an edit by copying the current row twice: original_ keeps the values as
// read, for Update's WHERE, and buffer_ takes the changes. After AddNew the edit is already open
// and only the field is set. An unknown field, or no current row to edit, does nothing.
void clsRecordset::EstablecerValor(const QString& campo, const QVariant& valor) {
  const int i = IndiceCampo(campo);
  if (i < 0) return;
  if (!editando_) {
    if (Eof() || Bof()) return;
    editando_ = true;
    nuevo_ = false;
    original_ = QVector<QVariant>(fila(pos_), fila(pos_) + nombres_.size());
    buffer_ = original_;
    cambiado_ = QVector<bool>(nombres_.size(), false);
  }
  if (valor.metaType().id() == qMetaTypeId<Monto>()) {
    buffer_[i] = valor.value<Monto>().toStringFijo();
  } else {
    buffer_[i] = valor;
  }
  // Marked even when the new value equals the old one, so Update writes the column all the same.
  cambiado_[i] = true;
}

void clsRecordset::FijarValorLeido(const QString& campo, const QVariant& valor) {
  const int i = IndiceCampo(campo);
  if (i < 0 || editando_ || Eof() || Bof()) return;
  // An amount is kept in the form the server hands decimals over.
  fila(pos_)[i] = valor.metaType().id() == qMetaTypeId<Monto>() ? QVariant(valor.value<Monto>().toStringFijo()) : valor;
}

QByteArray clsRecordset::GetChunk(const QString& campo, qint64 bytes) {
  const int i = IndiceCampo(campo);
  if (i < 0 || Eof() || Bof() || bytes <= 0) return {};
  // Another row or another field starts from the first byte; the same pair reads on. A field of 10
  // bytes read by 4 gives 4, 4, 2 and then an empty array.
  if (chunkFila_ != pos_ || chunkCampo_ != i) {
    chunkFila_ = pos_;
    chunkCampo_ = i;
    chunkPos_ = 0;
  }
  // Pieces come from the stored row and not from the edit buffer, so a value still being written
  // is not seen here.
  const QVariant& v = fila(pos_)[i];
  const QByteArray datos = v.metaType().id() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
  const QByteArray pieza = datos.mid(chunkPos_, bytes);
  chunkPos_ += pieza.size();
  return pieza;
}

void clsRecordset::AppendChunk(const QString& campo, const QByteArray& datos) {
  const int i = IndiceCampo(campo);
  if (i < 0) return;
  QByteArray actual;
  // The first piece replaces what the field held, because the field is not yet marked as changed.
  // Later pieces find it marked and are added to the end.
  if (editando_ && cambiado_[i]) actual = buffer_[i].toByteArray();
  actual.append(datos);
  EstablecerValor(campo, actual);
}

void clsRecordset::EstablecerTabla(const QString& tabla, const QStringList& columnasClave) {
  // A name that is not a plain identifier leaves the set without a table, and writing is then
  // refused. The key is replaced as well, so an empty list makes ColumnasClave ask the database
  // for the new table's primary key.
  tabla_ = identificadorValido(tabla);
  clave_ = columnasClave;
}

// The primary key is kept in clave_ once found, so the database is not asked again for each write.
// Order matters for neither caller, as each column gets its own condition.
QStringList clsRecordset::ColumnasClave() const {
  if (clave_.isEmpty() && db_ && !tabla_.isEmpty()) {
    const QSqlIndex pk = db_->Conexion().primaryIndex(tabla_);
    for (int i = 0; i < pk.count(); ++i) clave_ << pk.fieldName(i);
  }
  return clave_;
}

void clsRecordset::AddNew() {
  editando_ = true;
  nuevo_ = true;
  // These are null variants, one for each column. The row joins the set only when Update succeeds,
  // so CancelUpdate just has to drop the flags.
  original_ = QVector<QVariant>(nombres_.size());
  buffer_ = original_;
  cambiado_ = QVector<bool>(nombres_.size(), false);
}

void clsRecordset::CancelUpdate() {
  editando_ = false;
  nuevo_ = false;
}

// On failure the edit stays open with its buffer, so the caller can correct a value and try again,
// or call CancelUpdate. The set must not be moved between the first change and this call, since
// the result is copied to the row at pos_.
bool clsRecordset::Update() {
  filasUltimaEscritura_ = 0;
  if (!editando_) return true;
  if (!db_ || tabla_.isEmpty()) return false;
  const clsSQLSyntaxEngine& s = db_->Sintaxis();
  QStringList columnas;
  QVariantList valores;
  // columnas and valores grow together, because the marks in the statement are bound by position.
  for (int i = 0; i < nombres_.size(); ++i) {
    if (!cambiado_[i]) continue;
    columnas << s.nC(nombres_[i]);
    valores << buffer_[i];
  }
  qint32 afectadas = 0;
  if (nuevo_) {
    QString sql;
    if (columnas.isEmpty()) {
      sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(s.nC(tabla_));
      // MySQL has no DEFAULT VALUES form, so a row with no field set needs its own statement
      // there.
      if (db_->SintaxisSQL() == esSQL_MySQL) sql = QStringLiteral("INSERT INTO %1 () VALUES ()").arg(s.nC(tabla_));
    } else {
      QStringList marcas;
      for (int i = 0; i < columnas.size(); ++i) marcas << QStringLiteral("?");
      sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(s.nC(tabla_), columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    }
    if (!db_->EjecutarSQLParam(sql, &afectadas, valores)) return false;
    // A generated key goes into the row, as the callers read it right after.
    const QStringList clave = ColumnasClave();
    // Only a key of one column can be a generated one, and only if the caller left it null; a
    // value given by the caller is kept.
    if (clave.size() == 1) {
      const int k = IndiceCampo(clave.first());
      if (k >= 0 && buffer_[k].isNull() && db_->UltimoIdInsertado() != 0) buffer_[k] = db_->UltimoIdInsertado();
    }
    celdas_.append(buffer_);
    // The buffer has one cell per column, so it forms a whole row at the end. pos_ takes the old
    // count, which is the index of that row.
    pos_ = filas_.n++;
  } else {
    if (columnas.isEmpty()) {
      editando_ = false;
      return true;
    }
    const QStringList clave = ColumnasClave();
    if (clave.isEmpty()) return false;
    QStringList asignaciones;
    for (const QString& c : columnas) asignaciones << c + QStringLiteral(" = ?");
    QStringList condiciones;
    for (const QString& c : clave) {
      const int k = IndiceCampo(c);
      if (k < 0) return false;
      condiciones << s.nC(nombres_[k]) + QStringLiteral(" = ?");
      // The key as it was read, so that the key itself can be changed: from A to B gives SET with
      // B and WHERE with A. These values follow those of SET, as their marks do.
      valores << original_[k];
    }
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                            .arg(s.nC(tabla_), asignaciones.join(QStringLiteral(", ")),
                                 condiciones.join(QStringLiteral(" AND ")));
    if (!db_->EjecutarSQLParam(sql, &afectadas, valores)) return false;
    if (afectadas < 1) return false;
    // The cells change only here, after the database has confirmed a row, so a failed statement
    // leaves the set as it was.
    std::copy(buffer_.cbegin(), buffer_.cend(), fila(pos_));
  }
  filasUltimaEscritura_ = afectadas;
  editando_ = false;
  nuevo_ = false;
  // The row's content may have changed, so the next GetChunk starts from the beginning.
  chunkFila_ = -1;
  return true;
}

bool clsRecordset::Delete() {
  filasUltimaEscritura_ = 0;
  if (!db_ || tabla_.isEmpty() || Eof() || Bof()) return false;
  const QStringList clave = ColumnasClave();
  if (clave.isEmpty()) return false;
  const clsSQLSyntaxEngine& s = db_->Sintaxis();
  QStringList condiciones;
  QVariantList valores;
  for (const QString& c : clave) {
    const int k = IndiceCampo(c);
    if (k < 0) return false;
    condiciones << s.nC(nombres_[k]) + QStringLiteral(" = ?");
    // The key comes from the stored row and not from the edit buffer, so a key changed but not
    // written does not lead to another record.
    valores << fila(pos_)[k];
  }
  qint32 afectadas = 0;
  if (!db_->EjecutarSQLParam(QStringLiteral("DELETE FROM %1 WHERE %2")
                                 .arg(s.nC(tabla_), condiciones.join(QStringLiteral(" AND "))),
                             &afectadas, valores))
    return false;
  filasUltimaEscritura_ = afectadas;
  // The rows behind move up one place while pos_ stays, so it now stands on the next row, or at
  // EOF if the last one was removed.
  celdas_.remove(static_cast<qsizetype>(pos_) * nombres_.size(), nombres_.size());
  --filas_.n;
  editando_ = false;
  // pos_ now names a different row, which GetChunk could not tell by the number alone.
  chunkFila_ = -1;
  return afectadas > 0;
}

QVector<QVector<QVariant>> clsRecordset::GetRows(const QStringList& campos) const {
  QVector<int> cols;
  if (campos.isEmpty()) {
    for (int i = 0; i < nombres_.size(); ++i) cols << i;
  } else {
    for (const QString& c : campos) {
      const int i = IndiceCampo(c);
      // Unknown names are left out, so the result can have fewer columns than campos and those
      // after a missing one move up.
      if (i >= 0) cols << i;
    }
  }
  QVector<QVector<QVariant>> r(cols.size());
  // From BOF the rows start at the first one. At EOF each column comes back empty.
  const int desde = qMax(pos_, 0);
  for (int j = 0; j < cols.size(); ++j) {
    r[j].reserve(qMax(filas_.n - desde, 0));
    for (int f = desde; f < filas_.n; ++f) r[j] << fila(f)[cols[j]];
  }
  return r;
}

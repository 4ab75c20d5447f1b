/*
 * Reads the catalogue of types and their subtypes from the database and adds subtypes that users
 * type in. The queries go through leer, which keeps the database's error in motivo_; tipo and
 * subtipos turn rows into FilaCatalogo, and the public methods shape those for their callers. Tipo
 * and SubTiposOrdenados give the text with its clarification, while Tipos and SubTipos give the
 * bare description. Adding a subtype relies on a conditional insert, not on a transaction, to cope
 * with several stations at once.
 */
#include "asientos/CatalogoHechoEconomico.h"

#include <QRandomGenerator>
#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"

namespace {

// Most used first; idSubTipo settles ties, so that equal rows keep the same order from one reading
// to the next.
const QString kOrdenSubTipos = QStringLiteral(" ORDER BY MRU DESC, Descripcion DESC, idSubTipo");

QString aclaratoria(const clsRecordset& rs) {
  return rs.EsNulo(QStringLiteral("Aclaratoria")) ? QString() : rs.Texto(QStringLiteral("Aclaratoria"));
}

}  // namespace

CatalogoHechoEconomico::CatalogoHechoEconomico(std::function<clsDB*()> base) : base_(std::move(base)) {}

// Only the address is captured, so db must outlive this object.
CatalogoHechoEconomico::CatalogoHechoEconomico(clsDB& db) : base_([&db] { return &db; }) {}

QString CatalogoHechoEconomico::NuevoIdSubTipo() {
  // An underscore and eight digits padded with zeros: 1234 gives "_00001234". That is 9
  // characters, within the 12 that AgregarSubTipo keeps. The number is random, so it can repeat.
  return QStringLiteral("_%1").arg(QRandomGenerator::global()->bounded(100000000), 8, 10, QLatin1Char('0'));
}

QString CatalogoHechoEconomico::TextoVisible(const QString& descripcion, const QString& aclaratoria) {
  // "Flete" with "norte" gives "Flete (norte)"; without a clarification the description stands
  // alone.
  return aclaratoria.isNull() || aclaratoria.isEmpty() ? descripcion
                                                       : descripcion + QStringLiteral(" (") + aclaratoria + u')';
}

// False means no connection or a failed query, and only the second sets motivo_. No rows is still
// true, so callers that need a row test Eof themselves.
bool CatalogoHechoEconomico::leer(clsRecordset& rs, const QString& sql, const QVariantList& valores) const {
  clsDB* d = db();
  if (!d) return false;
  if (d->AbrirRsParam(rs, sql, valores, {.soloAvance = true, .avisarError = false})) return true;
  motivo_ = d->UltimoError().text();
  return false;
}

// An unknown type and a failed reading both come back as nullopt.
std::optional<CatalogoHechoEconomico::FilaCatalogo> CatalogoHechoEconomico::tipo(const QString& idTipo) const {
  clsRecordset rs;
  if (!leer(rs,
            QStringLiteral("SELECT idTipo, Descripcion, Aclaratoria, PermiteAdicionesUsuario FROM TipoHechoEconomico "
                           "WHERE idTipo = ?"),
            {idTipo}) ||
      rs.Eof())
    return std::nullopt;
  return FilaCatalogo{rs.Texto(QStringLiteral("idTipo")), rs.Texto(QStringLiteral("Descripcion")),
                      aclaratoria(rs), rs.Logico(QStringLiteral("PermiteAdicionesUsuario"))};
}

// Here nullopt means that the reading failed; a type without subtypes gives an empty list.
std::optional<QList<CatalogoHechoEconomico::FilaCatalogo>> CatalogoHechoEconomico::subtipos(
    const QString& idTipo) const {
  clsRecordset rs;
  if (!leer(rs,
            QStringLiteral("SELECT idSubTipo, Descripcion, Aclaratoria FROM SubTipoHechoEconomico WHERE idTipo = ?") +
                kOrdenSubTipos,
            {idTipo}))
    return std::nullopt;
  QList<FilaCatalogo> r;
  for (; !rs.Eof(); rs.MoveNext())
    r.append({rs.Texto(QStringLiteral("idSubTipo")), rs.Texto(QStringLiteral("Descripcion")), aclaratoria(rs)});
  return r;
}

std::optional<CatalogoHechoEconomico::InfoTipo> CatalogoHechoEconomico::Tipo(const QString& idTipo) const {
  const auto t = tipo(idTipo);
  if (!t) return std::nullopt;
  return InfoTipo{t->id, TextoVisible(t->descripcion, t->aclaratoria), t->PermiteAdicionesUsuario};
}

std::optional<QList<CatalogoHechoEconomico::InfoSubTipo>> CatalogoHechoEconomico::SubTiposOrdenados(
    const QString& idTipo) const {
  const auto filas = subtipos(idTipo);
  if (!filas) return std::nullopt;
  QList<InfoSubTipo> r;
  for (const FilaCatalogo& f : *filas) r.append({f.id, TextoVisible(f.descripcion, f.aclaratoria)});
  return r;
}

// The inner join needs both rows, so a subtype whose type is missing has no descriptions either.
std::optional<std::pair<QString, QString>> CatalogoHechoEconomico::Descripciones(const QString& idTipo,
                                                                                 const QString& idSubTipo) const {
  clsRecordset rs;
  if (!leer(rs,
            QStringLiteral("SELECT T.Descripcion AS DescripcionH, ST.Descripcion AS DescripcionSH FROM "
                           "TipoHechoEconomico T INNER JOIN SubTipoHechoEconomico ST ON T.idTipo = ST.idTipo WHERE "
                           "ST.idTipo = ? AND ST.idSubTipo = ?"),
            {idTipo, idSubTipo}) ||
      rs.Eof())
    return std::nullopt;
  return std::make_pair(rs.Texto(QStringLiteral("DescripcionH")), rs.Texto(QStringLiteral("DescripcionSH")));
}

bool CatalogoHechoEconomico::ElevarUso(const QString& idTipo, const QString& idSubTipo) {
  clsDB* d = db();
  if (!d) return false;
  // The limit is part of the UPDATE, so stations counting at the same time cannot push MRU past
  // kTopeMRU. At the limit no row changes and the answer is still true.
  if (d->EjecutarSQLParam(QStringLiteral("UPDATE SubTipoHechoEconomico SET MRU "
                                         "= MRU + 1 WHERE idTipo = ? AND "
                                         "idSubTipo = ? AND MRU < ?"),
                          nullptr, {idTipo, idSubTipo, kTopeMRU}, {.avisarError = false}))
    return true;
  motivo_ = d->UltimoError().text();
  return false;
}

// Upper and lower case count as equal; when several rows match, the lowest idSubTipo is taken.
std::optional<QString> CatalogoHechoEconomico::idPorTexto(const QString& idTipo, const QString& texto) const {
  clsRecordset rs;
  if (!leer(rs,
            QStringLiteral("SELECT idSubTipo FROM SubTipoHechoEconomico WHERE idTipo = ? AND UPPER(Descripcion) = "
                           "UPPER(?) ORDER BY idSubTipo"),
            {idTipo, texto}) ||
      rs.Eof())
    return std::nullopt;
  return rs.Texto(QStringLiteral("idSubTipo"));
}

// True means that idSubTipo holds a usable id, whether the row is new or was there already; on
// false it is left untouched and motivo_ says why. The type must exist and allow additions by
// users, even for a text that is already there.
bool CatalogoHechoEconomico::AgregarSubTipo(const QString& idTipo, const QString& texto, QString& idSubTipo) {
  motivo_.clear();
  clsDB* d = db();
  const QString t = texto.trimmed();
  if (!d || t.isEmpty()) {
    motivo_ = QStringLiteral("No hay concepto que agregar.");
    return false;
  }
  const auto tipo = Tipo(idTipo);
  if (!tipo || !tipo->PermiteAdicionesUsuario) {
    motivo_ = QString::fromUtf8("El tipo %1 no admite conceptos nuevos.").arg(idTipo);
    return false;
  }
  // Spares the insert when the text is already known, and gives back its id.
  if (const auto ya = idPorTexto(idTipo, t)) {
    idSubTipo = *ya;
    return true;
  }
  // Inserted only while neither the id nor the text is there: a text that
  // another station added meanwhile is taken, an id drawn twice is drawn
  // again.
  for (int i = 0; i < kIntentosId; ++i) {
    const QString id = GenerarId().left(12);
    qint32 n = 0;
    // Check and insert are one statement, so n tells what happened: 1 is a new row, 0 means that
    // the id or the text was taken, or that the type is gone.
    const bool ok = d->EjecutarSQLParam(QStringLiteral("INSERT INTO SubTipoHechoEconomico (idTipo, idSubTipo, "
                                                       "Descripcion, MRU) SELECT T.idTipo, ?, "
                                                       "?, 0 FROM TipoHechoEconomico T WHERE T.idTipo = ? AND "
                                                       "NOT EXISTS (SELECT 1 FROM "
                                                       "SubTipoHechoEconomico S WHERE S.idTipo = T.idTipo AND "
                                                       "(S.idSubTipo = ? OR "
                                                       "UPPER(S.Descripcion) = UPPER(?)))"),
                                        &n, {id, t, idTipo, id, t}, {.avisarError = false});
    if (ok && n == 1) {
      idSubTipo = id;
      return true;
    }
    if (!ok) motivo_ = d->UltimoError().text();
    // Tells the two cases of a refused insert apart: if the text is there now, its id is the
    // answer; if not, the next turn draws another id. It also runs after an insert that failed
    // with an error.
    if (const auto ya = idPorTexto(idTipo, t)) {
      idSubTipo = *ya;
      return true;
    }
  }
  // Still empty when the statements ran without error but no turn found a free id; a database
  // error noted on the way is kept.
  if (motivo_.isEmpty()) motivo_ = QStringLiteral("No se encontró un código libre para el concepto nuevo.");
  return false;
}

// Checks for a connection, an open database and the table in that order, each needed by the next.
bool CatalogoHechoEconomico::Disponible() const {
  clsDB* d = db();
  return d && d->EstaAbierta() && d->ExisteTabla(QStringLiteral("TipoHechoEconomico"));
}

// Follows the order of codigos; a code that is unknown or cannot be read is left out, so the list
// may be shorter.
QList<IClasificacionContable::Tipo> CatalogoHechoEconomico::Tipos(const QStringList& codigos) const {
  QList<IClasificacionContable::Tipo> r;
  for (const QString& c : codigos)
    if (const auto t = tipo(c)) r.append({t->id, t->descripcion});
  return r;
}

// A failed reading gives an empty list, the same as a type without subtypes.
QList<IClasificacionContable::SubTipo> CatalogoHechoEconomico::SubTipos(const QString& tipo) const {
  QList<IClasificacionContable::SubTipo> r;
  if (const auto filas = subtipos(tipo))
    for (const FilaCatalogo& f : *filas) r.append({tipo, f.id, f.descripcion});
  return r;
}

// Both descriptions are joined by a line break. Without a subtype, or when the pair is not found,
// the base class makes the label.
QString CatalogoHechoEconomico::Etiqueta(const QString& tipo, const QString& subtipo) const {
  if (tipo.isEmpty()) return {};
  if (!subtipo.isEmpty())
    if (const auto d = Descripciones(tipo, subtipo)) return d->first + u'\n' + d->second;
  return IClasificacionContable::Etiqueta(tipo, subtipo);
}

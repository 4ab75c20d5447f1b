/*
 * Keeps technical material entries, identified by department, brand and model, together with their
 * related items and attached files. Keys pass through Normalizar before they reach a query, so
 * reads and writes agree on the spelling of a model. Saving tries an UPDATE first and an INSERT
 * when no row was counted, inside a transaction. Files are reviewed and measured against the
 * server's packet limit before that transaction starts. The packet limit is asked for once and
 * remembered in the object.
 */
#include "catalogo/AlmacenMaterialTecnico.h"

#include "clsDB.h"
#include "clsRecordset.h"

namespace {

// An empty text is written as Null, as every text of the system is.
QVariant texto(const QString& s) { return s.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s); }

// The order matches the placeholders of kWhereClave and the first three columns of the INSERT
// statements. It binds the key as received, so callers normalise it first.
QVariantList claveParam(const clsClaveRegistroMaterialTecnico& c) { return {c.Departamento, c.Marca, c.Modelo}; }

// Starts with a space to follow a statement directly. Conditions on a file name or item are
// appended after it, and their values are bound after the three of the key.
const QString kWhereClave = QStringLiteral(" WHERE idDepartamento = ? AND idMarca = ? AND Modelo = ?");

// What a file needs beyond its bytes in one packet to the server.
constexpr qint64 kMargenPaquete = 64 * 1024;

}  // namespace

// The second trim is needed because the cut can leave a space at the end. If the limit were 4, "
// abc de" would become "abc de", then "abc ", then "abc", and finally "ABC".
QString AlmacenMaterialTecnico::NormalizarModelo(const QString& modelo) {
  return modelo.trimmed().left(kLargoModelo).trimmed().toUpper();
}

// Department and brand are only trimmed; their case is kept, unlike the model's.
clsClaveRegistroMaterialTecnico AlmacenMaterialTecnico::Normalizar(const clsClaveRegistroMaterialTecnico& c) {
  return {c.Departamento.trimmed(), c.Marca.trimmed(), NormalizarModelo(c.Modelo)};
}

// Reports the first missing part in the order department, brand, model. It normalises the key
// itself, so a part made of spaces counts as missing and either a raw or a normalised key may be
// passed.
AlmacenMaterialTecnico::FaltaClave AlmacenMaterialTecnico::Falta(const clsClaveRegistroMaterialTecnico& clave) {
  const clsClaveRegistroMaterialTecnico c = Normalizar(clave);
  if (c.Departamento.isEmpty()) return FaltaClave::Departamento;
  if (c.Marca.isEmpty()) return FaltaClave::Marca;
  if (c.Modelo.isEmpty()) return FaltaClave::Modelo;
  return FaltaClave::Ninguna;
}

QString AlmacenMaterialTecnico::TextoFalta(FaltaClave falta) {
  switch (falta) {
    case FaltaClave::Ninguna:
      return {};
    case FaltaClave::Departamento:
      return QStringLiteral("Favor introduzca un valor en el campo Departamento");
    case FaltaClave::Marca:
      return QStringLiteral("Favor introduzca un valor en el campo Marca");
    case FaltaClave::Modelo:
      return QStringLiteral("Favor introduzca un valor en el campo Modelo/Serie");
  }
  return {};
}

// An empty list can mean no models or a failed read; pass ok to tell them apart. Buscar, Items and
// Archivos report failure the same way.
QStringList AlmacenMaterialTecnico::Modelos(const QString& departamento, const QString& marca, bool* ok) {
  QStringList r;
  clsRecordset rs;
  const bool leido = db_.AbrirRsParam(
      rs, QStringLiteral("SELECT Modelo FROM MaterialTecnico WHERE idDepartamento = ? AND idMarca = ? ORDER BY Modelo"),
      {departamento.trimmed(), marca.trimmed()}, {.soloAvance = true});
  if (ok) *ok = leido;
  if (!leido) return r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("Modelo"));
  return r;
}

// False means an incomplete key or a failed query; a key without an entry gives true with existe
// false. In all of these cases entrada is reset and carries the normalised key, ready to be filled
// as a new entry.
bool AlmacenMaterialTecnico::Leer(const clsClaveRegistroMaterialTecnico& clave, EntradaMaterialTecnico& entrada,
                                  bool& existe) {
  existe = false;
  const clsClaveRegistroMaterialTecnico c = Normalizar(clave);
  entrada = EntradaMaterialTecnico{};
  entrada.Clave = c;
  if (Falta(c) != FaltaClave::Ninguna) return false;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Descripcion, Texto, CreadoPor FROM MaterialTecnico") + kWhereClave,
                        claveParam(c)))
    return false;
  if (rs.Eof()) return true;
  existe = true;
  entrada.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  entrada.Texto = rs.Texto(QStringLiteral("Texto"));
  entrada.CreadoPor = rs.Texto(QStringLiteral("CreadoPor"));
  return true;
}

// CreadoPor appears only in the INSERT, so saving an existing entry again keeps its first creator
// whatever e.CreadoPor says. Both callers run this inside a transaction, which makes the update
// and the insert one step.
bool AlmacenMaterialTecnico::guardarEntrada(const EntradaMaterialTecnico& e) {
  const clsClaveRegistroMaterialTecnico c = Normalizar(e.Clave);
  qint32 filas = 0;
  // The SET values come before the key because placeholders are filled in the order they appear in
  // the statement.
  QVariantList p = {texto(e.Descripcion.trimmed()), texto(e.Texto.trimmed())};
  p << claveParam(c);
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE MaterialTecnico SET Descripcion = ?, Texto = ?") + kWhereClave,
                            &filas, p))
    return false;
  // No row counted as changed leads to the insert below.
  if (filas > 0) return true;
  QVariantList n = claveParam(c);
  n << texto(e.Descripcion.trimmed()) << texto(e.Texto.trimmed()) << texto(e.CreadoPor);
  return db_.EjecutarSQLParam(QStringLiteral("INSERT INTO MaterialTecnico (idDepartamento, idMarca, Modelo, "
                                             "Descripcion, Texto, CreadoPor) VALUES (?, ?, ?, ?, ?, ?)"),
                              nullptr, n);
}

// An incomplete key returns false without opening a transaction. Any ending other than Confirmada
// also counts as not saved.
bool AlmacenMaterialTecnico::Guardar(const EntradaMaterialTecnico& entrada) {
  if (Falta(entrada.Clave) != FaltaClave::Ninguna) return false;
  return db_.EjecutarTransaccion([&] { return guardarEntrada(entrada) && !falla(Paso::Entrada); }) ==
         clsDB::FinTransaccion::Confirmada;
}

// The list given becomes the entry's complete set of files: stored files missing from it are
// removed, and an empty list removes them all. The motivo is filled for a rejected key or file; a
// failure inside the transaction returns false without setting it.
bool AlmacenMaterialTecnico::GuardarConArchivos(const EntradaMaterialTecnico& entrada,
                                                const std::vector<ArchivoMaterialTecnico>& archivos, QString* motivo) {
  if (Falta(entrada.Clave) != FaltaClave::Ninguna) {
    if (motivo) *motivo = TextoFalta(Falta(entrada.Clave));
    return false;
  }
  // Every file is checked before anything is written.
  for (const ArchivoMaterialTecnico& a : archivos) {
    const RevisionArchivoMaterial::Resultado r = RevisionArchivoMaterial::Revisar(a.NombreArchivo, a.Contenido);
    if (!r.Aceptado()) {
      if (motivo) *motivo = r.Mensaje();
      return false;
    }
    if (!caben(a.Contenido, motivo)) return false;
  }
  const clsClaveRegistroMaterialTecnico c = Normalizar(entrada.Clave);
  return db_.EjecutarTransaccion([&] {
    if (!guardarEntrada(entrada) || falla(Paso::Entrada)) return false;
    // Removes the old files after the entry is written and before the new ones, in the same
    // transaction, so a failure on a later file also undoes this delete.
    if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM MaterialTecnico_Archivos") + kWhereClave, nullptr,
                              claveParam(c)) ||
        falla(Paso::ArchivosQuitados))
      return false;
    // The extension stored is worked out from the file name; the Extension field of the list is
    // not used.
    for (const ArchivoMaterialTecnico& a : archivos)
      if (!escribirArchivo(c, a.NombreArchivo, RevisionArchivoMaterial::ExtensionDe(a.NombreArchivo), a.Contenido) ||
          falla(Paso::Archivo))
        return false;
    return true;
  }) == clsDB::FinTransaccion::Confirmada;
}

bool AlmacenMaterialTecnico::Eliminar(const clsClaveRegistroMaterialTecnico& clave) {
  const clsClaveRegistroMaterialTecnico c = Normalizar(clave);
  if (Falta(c) != FaltaClave::Ninguna) return false;
  // The related items and the files belong to the entry: the keys cascade,
  // and the explicit deletes keep a database whose keys were made without
  // the cascade just as clean.
  return db_.EjecutarTransaccion([&] {
    // The rows that depend on the entry go first, since a foreign key without cascade refuses to
    // delete a parent that still has them. The && chain stops at the first statement that fails.
    return db_.EjecutarSQLParam(QStringLiteral("DELETE FROM MaterialTecnico_Archivos") + kWhereClave, nullptr,
                                claveParam(c)) &&
           db_.EjecutarSQLParam(QStringLiteral("DELETE FROM MaterialTecnico_Items") + kWhereClave, nullptr,
                                claveParam(c)) &&
           db_.EjecutarSQLParam(QStringLiteral("DELETE FROM MaterialTecnico") + kWhereClave, nullptr, claveParam(c));
  }) == clsDB::FinTransaccion::Confirmada;
}

// Finds the text anywhere in any of four columns; an empty text lists every entry. The text is not
// trimmed, so spaces in it are searched for as well.
std::vector<AlmacenMaterialTecnico::Encontrado> AlmacenMaterialTecnico::Buscar(const QString& buscado, bool* ok) {
  std::vector<Encontrado> r;
  QString sql = QStringLiteral("SELECT DISTINCT idDepartamento, idMarca, Modelo, Descripcion FROM MaterialTecnico");
  QVariantList p;
  if (!buscado.isEmpty()) {
    // EscaparLike and the ESCAPE '!' clause below have to agree on the escape character, so that a
    // % or _ typed by the user matches itself and is not a wildcard.
    const QString patron = u'%' + db_.Sintaxis().EscaparLike(buscado) + u'%';
    QStringList condiciones;
    // The column names come from this fixed list and the user's text is bound. The pattern is
    // added once per condition, because each LIKE has its own placeholder.
    for (const char* campo : {"idDepartamento", "idMarca", "Modelo", "Descripcion"}) {
      condiciones << QLatin1String(campo) + QStringLiteral(" LIKE ? ESCAPE '!'");
      p << patron;
    }
    sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" OR "));
  }
  sql += QStringLiteral(" ORDER BY Modelo, idDepartamento, idMarca");
  clsRecordset rs;
  const bool leido = db_.AbrirRsParam(rs, sql, p, {.soloAvance = true});
  if (ok) *ok = leido;
  if (!leido) return r;
  for (; !rs.Eof(); rs.MoveNext())
    r.push_back({{rs.Texto(QStringLiteral("idDepartamento")), rs.Texto(QStringLiteral("idMarca")),
                  rs.Texto(QStringLiteral("Modelo"))},
                 rs.Texto(QStringLiteral("Descripcion"))});
  return r;
}

// The inner join supplies the description, and a relation whose item is not in Items is not
// listed.
std::vector<AlmacenMaterialTecnico::ItemRelacionado> AlmacenMaterialTecnico::Items(
    const clsClaveRegistroMaterialTecnico& clave, bool* ok) {
  std::vector<ItemRelacionado> r;
  const clsClaveRegistroMaterialTecnico c = Normalizar(clave);
  clsRecordset rs;
  const bool leido = db_.AbrirRsParam(
      rs,
      QStringLiteral("SELECT M.idItem, I.Descripcion FROM MaterialTecnico_Items M INNER JOIN Items I ON I.idItem = "
                     "M.idItem WHERE M.idDepartamento = ? AND M.idMarca = ? AND M.Modelo = ? ORDER BY M.idItem"),
      claveParam(c), {.soloAvance = true});
  if (ok) *ok = leido;
  if (!leido) return r;
  for (; !rs.Eof(); rs.MoveNext())
    r.push_back({rs.Texto(QStringLiteral("idItem")), rs.Texto(QStringLiteral("Descripcion"))});
  return r;
}

// Needs a complete key and an item code. It does not look up the entry or the item, and a refusal
// by the database comes back as false.
bool AlmacenMaterialTecnico::RelacionarItem(const clsClaveRegistroMaterialTecnico& clave, const QString& idItem) {
  const clsClaveRegistroMaterialTecnico c = Normalizar(clave);
  if (Falta(c) != FaltaClave::Ninguna || idItem.trimmed().isEmpty()) return false;
  QVariantList p = claveParam(c);
  p << idItem.trimmed();
  return db_.EjecutarSQLParam(
      QStringLiteral("INSERT INTO MaterialTecnico_Items (idDepartamento, idMarca, Modelo, idItem) VALUES (?, ?, ?, ?)"),
      nullptr, p);
}

// The item code is matched as given, so pass it as Items returned it.
bool AlmacenMaterialTecnico::QuitarItem(const clsClaveRegistroMaterialTecnico& clave, const QString& idItem) {
  QVariantList p = claveParam(Normalizar(clave));
  p << idItem;
  return db_.EjecutarSQLParam(QStringLiteral("DELETE FROM MaterialTecnico_Items") + kWhereClave +
                                  QStringLiteral(" AND idItem = ?"),
                              nullptr, p);
}

// Lists names and extensions only. Contenido stays empty so that a listing does not load every
// file; LeerArchivo fetches one file's bytes.
std::vector<ArchivoMaterialTecnico> AlmacenMaterialTecnico::Archivos(const clsClaveRegistroMaterialTecnico& clave,
                                                                     bool* ok) {
  std::vector<ArchivoMaterialTecnico> r;
  clsRecordset rs;
  const bool leido = db_.AbrirRsParam(
      rs, QStringLiteral("SELECT NombreArchivo, Extension FROM MaterialTecnico_Archivos") + kWhereClave +
              QStringLiteral(" ORDER BY NombreArchivo"),
      claveParam(Normalizar(clave)), {.soloAvance = true});
  if (ok) *ok = leido;
  if (!leido) return r;
  for (; !rs.Eof(); rs.MoveNext())
    r.push_back({rs.Texto(QStringLiteral("NombreArchivo")), rs.Texto(QStringLiteral("Extension")), {}});
  return r;
}

// The limit applies to MySQL, where a statement larger than max_allowed_packet is refused; other
// databases pass at once. In paquete_ a negative value means not asked yet and 0 means unknown, so
// a failed question is not repeated for each file.
bool AlmacenMaterialTecnico::caben(const QByteArray& bytes, QString* motivo) {
  if (db_.SintaxisSQL() != esSQL_MySQL) return true;
  if (paquete_ < 0) {
    clsRecordset rs;
    if (db_.AbrirRs(rs, QStringLiteral("SELECT @@max_allowed_packet AS Paquete"), {.avisarError = false}) &&
        !rs.Eof())
      paquete_ = rs.Valor(QStringLiteral("Paquete")).toLongLong();
    else
      paquete_ = 0;  // unknown: the server says so itself when the file is sent
  }
  // With a limit of 16 MB, 16777216 bytes, less the margin of 65536, the largest file accepted has
  // 16711680 bytes. An unknown limit lets the file through.
  if (paquete_ <= 0 || bytes.size() + kMargenPaquete <= paquete_) return true;
  // The size shown is the server's limit in whole megabytes, rounded down, and does not subtract
  // the margin.
  if (motivo)
    *motivo = QStringLiteral("El archivo es mayor de lo que el servidor de base de datos admite (") +
              QString::number(paquete_ / (1024 * 1024)) +
              QStringLiteral(" MB). Pida al administrador que aumente max_allowed_packet.");
  return false;
}

// Replaces the bytes of a file already stored under this name, or adds a new row. The update
// leaves Extension alone, as the name it is derived from is the same. The key must arrive
// normalised, and both callers hold a transaction around it.
bool AlmacenMaterialTecnico::escribirArchivo(const clsClaveRegistroMaterialTecnico& c, const QString& nombre,
                                             const QString& extension, const QByteArray& bytes) {
  qint32 filas = 0;
  QVariantList p = {bytes};
  p << claveParam(c) << nombre;
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE MaterialTecnico_Archivos SET Contenido = ?") + kWhereClave +
                                QStringLiteral(" AND NombreArchivo = ?"),
                            &filas, p))
    return false;
  if (filas > 0) return true;
  QVariantList n = claveParam(c);
  n << nombre << extension << bytes;
  return db_.EjecutarSQLParam(QStringLiteral("INSERT INTO MaterialTecnico_Archivos (idDepartamento, idMarca, Modelo, "
                                             "NombreArchivo, Extension, Contenido) VALUES (?, ?, ?, ?, ?, ?)"),
                              nullptr, n);
}

// Rechazado means that the key, the file review or the size stopped it before any write; Fallido
// means that the transaction did not end confirmed. In both cases motivo, when given, explains it.
// Other files of the entry are untouched, unlike in GuardarConArchivos, and the entry itself is
// not created here.
AlmacenMaterialTecnico::ResultadoArchivo AlmacenMaterialTecnico::GuardarArchivo(
    const clsClaveRegistroMaterialTecnico& clave, const QString& nombre, const QByteArray& bytes, QString* motivo) {
  const clsClaveRegistroMaterialTecnico c = Normalizar(clave);
  if (Falta(c) != FaltaClave::Ninguna) {
    if (motivo) *motivo = TextoFalta(Falta(c));
    return ResultadoArchivo::Rechazado;
  }
  const RevisionArchivoMaterial::Resultado r = RevisionArchivoMaterial::Revisar(nombre, bytes);
  if (!r.Aceptado()) {
    if (motivo) *motivo = r.Mensaje();
    return ResultadoArchivo::Rechazado;
  }
  if (!caben(bytes, motivo)) return ResultadoArchivo::Rechazado;
  const bool hecho = db_.EjecutarTransaccion([&] {
    return escribirArchivo(c, nombre, r.extension, bytes) && !falla(Paso::Archivo);
  }) == clsDB::FinTransaccion::Confirmada;
  if (!hecho && motivo) *motivo = QStringLiteral("El archivo \"") + nombre + QStringLiteral("\" no se guardó.");
  return hecho ? ResultadoArchivo::Guardado : ResultadoArchivo::Fallido;
}

// False is a failed query; a name without a row gives true with existe false. Check existe and not
// the size of bytes, which is also 0 in both of those cases.
bool AlmacenMaterialTecnico::LeerArchivo(const clsClaveRegistroMaterialTecnico& clave, const QString& nombre,
                                         QByteArray& bytes, bool& existe) {
  bytes.clear();
  existe = false;
  QVariantList p = claveParam(Normalizar(clave));
  p << nombre;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Contenido FROM MaterialTecnico_Archivos") + kWhereClave +
                            QStringLiteral(" AND NombreArchivo = ?"),
                        p, {.soloAvance = true}))
    return false;
  if (rs.Eof()) return true;
  existe = true;
  bytes = rs.Bytes(QStringLiteral("Contenido"));
  return true;
}

// A single statement, so no transaction is opened. The entry and its other files stay, and true
// means that the statement ran, not that a row was found.
bool AlmacenMaterialTecnico::EliminarArchivo(const clsClaveRegistroMaterialTecnico& clave, const QString& nombre) {
  QVariantList p = claveParam(Normalizar(clave));
  p << nombre;
  return db_.EjecutarSQLParam(QStringLiteral("DELETE FROM MaterialTecnico_Archivos") + kWhereClave +
                                  QStringLiteral(" AND NombreArchivo = ?"),
                              nullptr, p);
}

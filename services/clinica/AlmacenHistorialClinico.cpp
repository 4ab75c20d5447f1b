/*
 * Reads a patient's service lines, annotations and attached files, and adds annotations and files
 * or deletes a file. The lists are emptied before their query runs, so a failed read never leaves
 * old rows behind. Texts are cut to their column before they are stored, while a file goes through
 * a chain of checks that ends with the size the database server accepts. Outcomes go back as
 * return values and optional outputs, with UltimoError supplying the text when a file's insert
 * fails.
 */
#include "clinica/AlmacenHistorialClinico.h"

#include <QSqlError>

#include "clinica/ArchivosAdjuntos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "ordenes/HistorialServicios.h"

namespace {

// An empty key is a null value, which matches no row.
QVariant clave(const QString& c) { return c.trimmed().isEmpty() ? QVariant() : QVariant(c); }

QVariant textoONulo(const QString& t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); }

// Lengths are counted in UTF-16 units, where some characters take two. With a limit of 20 and such
// a character in units 19 and 20, counted from 0, a plain cut would keep its first half; the
// result is 19 units instead.
QString cortar(const QString& t, qint32 largo) {
  if (t.size() <= largo) return t;
  // The test for n > 0 keeps a limit of 0 from looking at position -1.
  qsizetype n = largo;
  if (n > 0 && t.at(n - 1).isHighSurrogate()) --n;
  return t.left(n);
}

}  // namespace

const QStringList& AlmacenHistorialClinico::TitulosMaterial() {
  static const QStringList t = {QStringLiteral("Periodontograma"), QStringLiteral("Radiografia"),
                                QStringLiteral("Fotografia")};
  return t;
}

QString AlmacenHistorialClinico::CortarAnotacion(const QString& texto) { return cortar(texto, kLargoAnotacion); }

bool AlmacenHistorialClinico::Servicios(const QString& idCliente, const QString& idPaciente,
                                        std::vector<Servicio>& filas) {
  filas.clear();
  // The statement and its values come as a pair and must be used together. The loop below depends
  // on its naming the fields Fecha, DescripcionItem and DescripcionServ.
  const HistorialServicios::Consulta c = HistorialServicios::CadenaSQLHistorialServicios(idCliente, idPaciente, true);
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, c.sql, c.valores, {.soloAvance = true})) return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    Servicio s;
    s.fecha = rs.FechaHora(QStringLiteral("Fecha"));
    s.item = rs.Texto(QStringLiteral("DescripcionItem"));
    // Keeps a NULL description apart from one stored as empty text.
    s.conDescripcion = !rs.EsNulo(QStringLiteral("DescripcionServ"));
    s.descripcion = rs.Texto(QStringLiteral("DescripcionServ"));
    filas.push_back(std::move(s));
  }
  return true;
}

bool AlmacenHistorialClinico::Anotaciones(const QString& idCliente, const QString& idPaciente,
                                          std::vector<Anotacion>& filas) {
  filas.clear();
  clsRecordset rs;
  // Newest first goes by the id, not by Fecha.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idAnotacion, Fecha, Anotacion, RealizadoPor FROM tlvAnotacionesPaciente "
                                       "WHERE idCliente = ? AND idPaciente = ? ORDER BY idAnotacion DESC"),
                        {clave(idCliente), clave(idPaciente)}, {.soloAvance = true}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    Anotacion a;
    a.id = rs.Entero(QStringLiteral("idAnotacion"));
    a.fecha = rs.FechaHora(QStringLiteral("Fecha"));
    a.texto = rs.Texto(QStringLiteral("Anotacion"));
    a.conAutor = !rs.EsNulo(QStringLiteral("RealizadoPor"));
    a.autor = rs.Texto(QStringLiteral("RealizadoPor"));
    filas.push_back(std::move(a));
  }
  return true;
}

// False means nothing was added: a blank text, a missing key, a failed statement or a row count
// other than one. `id` is set to 0 at the start and gets the new number only on success.
bool AlmacenHistorialClinico::AgregarAnotacion(const QString& idCliente, const QString& idPaciente,
                                               const QString& texto, const QString& usuario, const QDateTime& ahora,
                                               qint32* id) {
  if (id) *id = 0;
  // Blanks count as no text here, but an accepted text is stored with its outer spaces, cut only
  // at the column's width.
  if (texto.trimmed().isEmpty() || clave(idCliente).isNull() || clave(idPaciente).isNull()) return false;
  qint32 n = 0;
  // The user is put in capitals before the cut because capitals can be longer: 20 letters with one
  // "ß" become 21, as it turns into "SS". A blank user is stored as NULL.
  if (!db_.EjecutarSQLParam(QStringLiteral("INSERT INTO tlvAnotacionesPaciente (idCliente, idPaciente, Fecha, "
                                           "Anotacion, RealizadoPor) VALUES (?, ?, ?, ?, ?)"),
                            &n,
                            {idCliente, idPaciente, ahora, CortarAnotacion(texto),
                             textoONulo(cortar(usuario.trimmed().toUpper(), kLargoUsuario))},
                            {.avisarError = false}) ||
      n != 1)
    return false;
  if (id) *id = static_cast<qint32>(db_.UltimoIdInsertado());
  return true;
}

bool AlmacenHistorialClinico::Archivos(const QString& idCliente, const QString& idPaciente,
                                       std::vector<Archivo>& filas) {
  filas.clear();
  clsRecordset rs;
  // Contenido is left out on purpose of the columns, so listing does not load the files
  // themselves; LeerArchivo brings one.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idArchivo, Creacion, Titulo, NombreArchivo, Extension FROM "
                                       "ClientesPacientesArchivos WHERE idCliente = ? AND idPaciente = ? ORDER BY "
                                       "idArchivo"),
                        {clave(idCliente), clave(idPaciente)}, {.soloAvance = true}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    Archivo a;
    a.id = rs.Entero(QStringLiteral("idArchivo"));
    a.creacion = rs.FechaHora(QStringLiteral("Creacion"));
    a.titulo = rs.Texto(QStringLiteral("Titulo"));
    a.nombre = rs.Texto(QStringLiteral("NombreArchivo"));
    a.extension = rs.Texto(QStringLiteral("Extension"));
    filas.push_back(std::move(a));
  }
  return true;
}

// The checks run from the cheapest to the one that may query the server: keys, title, name and
// bytes, then statement size. The first to fail gives its reason and Rechazado, before any insert
// is tried. Fallido is kept for the insert itself.
AlmacenHistorialClinico::Resultado AlmacenHistorialClinico::AgregarArchivo(
    const QString& idCliente, const QString& idPaciente, const QString& titulo, const QString& nombre,
    const QByteArray& bytes, const QString& usuario, const QDateTime& ahora, qint64 tamanoMaximo, qint32* id,
    QString* motivo) {
  if (id) *id = 0;
  if (motivo) motivo->clear();
  if (clave(idCliente).isNull() || clave(idPaciente).isNull()) {
    if (motivo) *motivo = QStringLiteral("Debe indicar el cliente y el paciente.");
    return Resultado::Rechazado;
  }
  // The match is exact, capitals included: "radiografia" is refused.
  if (!TitulosMaterial().contains(titulo)) {
    if (motivo) *motivo = QStringLiteral("Debe seleccionar el título del material.");
    return Resultado::Rechazado;
  }
  // The extension stored is the one this check returns, and it is what ConsultaPrevisualizacion
  // later filters on.
  const ArchivosAdjuntos::Revision r = ArchivosAdjuntos::Revisar(nombre, bytes, tamanoMaximo);
  if (!r.Aceptado()) {
    if (motivo) *motivo = r.Mensaje(tamanoMaximo);
    return Resultado::Rechazado;
  }
  if (!caben(bytes, motivo)) return Resultado::Rechazado;
  qint32 n = 0;
  if (!db_.EjecutarSQLParam(QStringLiteral("INSERT INTO ClientesPacientesArchivos (idCliente, idPaciente, Titulo, "
                                           "NombreArchivo, Extension, Contenido, CreadoPor, Creacion) VALUES (?, ?, ?, "
                                           "?, ?, ?, ?, ?)"),
                            &n,
                            {idCliente, idPaciente, titulo, nombre, r.extension, bytes,
                             textoONulo(cortar(usuario.trimmed().toUpper(), kLargoUsuario)), ahora},
                            {.avisarError = false}) ||
      n != 1) {
    // UltimoError has a fallback text, so a failure is explained even when the engine reports no
    // error and the row count alone is wrong.
    if (motivo) *motivo = UltimoError();
    return Resultado::Fallido;
  }
  if (id) *id = static_cast<qint32>(db_.UltimoIdInsertado());
  return Resultado::Hecho;
}

// Only builds the query; the caller runs it. The list of extensions is bound too, one mark for
// each: two extensions give "IN (?, ?)" and five values in all.
AlmacenHistorialClinico::Consulta AlmacenHistorialClinico::ConsultaPrevisualizacion(const QString& idCliente,
                                                                                   const QString& idPaciente,
                                                                                   qint32 idArchivo) {
  // These three follow the order of the marks in the statement, and the extensions must come after
  // them.
  QVariantList v = {idArchivo, clave(idCliente), clave(idPaciente)};
  QStringList marcas;
  for (const QString& e : ArchivosAdjuntos::ExtensionesPrevisualizables()) {
    marcas << QStringLiteral("?");
    v << e;
  }
  return {QStringLiteral("SELECT Contenido AS Imagen FROM ClientesPacientesArchivos WHERE idArchivo = ? AND "
                         "idCliente = ? AND idPaciente = ? AND Extension IN (") +
              marcas.join(QStringLiteral(", ")) + u')',
          v};
}

// The return value and *existe answer different questions: false is a failed query, while true
// with *existe false is a query that found no such file. `c` is blank in both cases.
bool AlmacenHistorialClinico::LeerArchivo(const QString& idCliente, const QString& idPaciente, qint32 idArchivo,
                                          Contenido& c, bool* existe) {
  c = Contenido();
  if (existe) *existe = false;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT NombreArchivo, Extension, Contenido FROM ClientesPacientesArchivos "
                                       "WHERE idArchivo = ? AND idCliente = ? AND idPaciente = ?"),
                        {idArchivo, clave(idCliente), clave(idPaciente)}, {.avisarError = false}))
    return false;
  if (rs.Eof()) return true;
  if (existe) *existe = true;
  c.nombre = rs.Texto(QStringLiteral("NombreArchivo"));
  c.extension = rs.Texto(QStringLiteral("Extension"));
  c.bytes = rs.Bytes(QStringLiteral("Contenido"));
  return true;
}

// Deleting a file that is not there still returns true, with 0 in *borrados; a caller that must
// know whether something went has to look at that count.
bool AlmacenHistorialClinico::EliminarArchivo(const QString& idCliente, const QString& idPaciente, qint32 idArchivo,
                                              qint32* borrados) {
  qint32 n = 0;
  const bool ok = db_.EjecutarSQLParam(
      QStringLiteral("DELETE FROM ClientesPacientesArchivos WHERE idArchivo = ? AND idCliente = ? AND idPaciente = ?"),
      &n, {idArchivo, clave(idCliente), clave(idPaciente)}, {.avisarError = false});
  if (borrados) *borrados = ok ? n : 0;
  return ok;
}

bool AlmacenHistorialClinico::caben(const QByteArray& bytes, QString* motivo) {
  // A MariaDB server refuses a statement larger than its packet; the user
  // is told what to ask for instead of the server's bare error.
  if (db_.SintaxisSQL() != esSQL_MySQL) return true;
  // The limit is asked for once, at the first file, and kept for the life of this object. A failed
  // query is kept too, as 0, and is not repeated.
  if (paquete_ < 0) {
    clsRecordset rs;
    paquete_ = db_.AbrirRs(rs, QStringLiteral("SELECT @@max_allowed_packet AS Paquete"), {.avisarError = false}) &&
                       !rs.Eof()
                   ? rs.Valor(QStringLiteral("Paquete")).toLongLong()
                   : 0;
  }
  // An unknown limit lets the file through and leaves the decision to the server. The margin
  // leaves room for the rest of the statement: with a packet of 16777216 bytes, the largest file
  // accepted is 16777216 - 65536 = 16711680 bytes.
  if (paquete_ <= 0 || bytes.size() + kMargenPaquete <= paquete_) return true;
  // The figure shown is the whole packet in full megabytes, rounded down and without the margin,
  // so a file slightly under it can still be refused.
  if (motivo)
    *motivo = QStringLiteral("El archivo es mayor de lo que el servidor de base de datos admite (") +
              QString::number(paquete_ / (1024 * 1024)) +
              QStringLiteral(" MB). Pida al administrador que aumente max_allowed_packet.");
  return false;
}

// Reflects the connection's last error, so it must be read before another statement runs on it.
QString AlmacenHistorialClinico::UltimoError() const {
  const QString t = db_.UltimoError().text().trimmed();
  return t.isEmpty() ? QStringLiteral("No se pudo guardar el archivo.") : t;
}

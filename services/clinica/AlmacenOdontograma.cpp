/*
 * Reads and writes the versions of a patient's dental chart and the marked sections of each one.
 * Guardar does the writing: in one transaction it inserts or updates the version row, deletes that
 * version's sections and inserts the given ones, then hands the key back once committed. The
 * reading methods clear or reset their outputs first, so a failed call leaves no stale data. A
 * version is historic when the same patient has a higher key, a test made both in FechaEHistorico
 * and in EsHistorico, whereas Ultimo goes by date.
 */
#include "AlmacenOdontograma.h"

#include <QSqlQuery>
#include <QVariant>

#include <memory>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "formato/FormatoValores.h"

namespace {

// Tests without trimming, so a text of blanks is stored as it is; Guardar trims the user before
// calling.
QVariant textoONulo(const QString& t) {
  return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
}

}  // namespace

bool AlmacenOdontograma::Cargar(qint32 idOdontograma, std::vector<PiezaOdontograma>& piezas) {
  piezas.clear();
  // Read forward by position: a chart is opened each time a version is
  // shown, and needs no set to write back to.
  std::vector<PiezaOdontograma> leidas;
  // The inner join to the state catalogue supplies the colours and strokes, and the join to
  // tlvOdontograma requires that the version exist. An unknown key therefore gives true with an
  // empty list, the same as a chart with no marks.
  const bool ok = db_.SentenciaReutilizableSilenciosa(
                         QStringLiteral("SELECT P.idPieza, P.idSeccion, P.idEstado, E.Color, E.Borde, E.Trazo, "
                                        "E.PiezaCompleta, P.Anotaciones FROM tlvOdontogramaPiezas P INNER JOIN "
                                        "tlvOdontogramaEstado E ON P.idEstado = E.idEstado INNER JOIN tlvOdontograma O "
                                        "ON (P.idOdontograma = O.idOdontograma AND O.idOdontograma = ?)"))
                      .Recorrer({idOdontograma}, [&leidas](const QSqlQuery& q) {
                        PiezaOdontograma p;
                        // Values are taken by position, so these indexes must follow the SELECT's
                        // column order: adding a column in the middle shifts those after it.
                        p.idPieza = static_cast<qint16>(clsRecordset::EnteroDe(q.value(0)));
                        p.idSeccion = static_cast<qint16>(clsRecordset::EnteroDe(q.value(1)));
                        p.idEstado = clsRecordset::TextoDe(q.value(2));
                        p.Color = clsRecordset::TextoDe(q.value(3));
                        p.Borde = clsRecordset::TextoDe(q.value(4));
                        p.Trazo = clsRecordset::TextoDe(q.value(5));
                        p.PiezaCompleta = clsRecordset::LogicoDe(q.value(6));
                        p.Anotaciones = clsRecordset::TextoDe(q.value(7));
                        leidas.push_back(std::move(p));
                      });
  if (!ok) return false;
  piezas = std::move(leidas);
  return true;
}

qint32 AlmacenOdontograma::Ultimo(const QString& idCliente, const QString& idPaciente, bool* ok) {
  if (ok) *ok = false;
  clsRecordset rs;
  // Sorted by Fecha before the key: if version 8 is dated after version 9, the answer is 8.
  const QString sql = db_.Sintaxis().LimitarRegistrosSQL(
      1, QStringLiteral("SELECT idOdontograma FROM tlvOdontograma WHERE idCliente = ? AND idPaciente = ? ORDER BY "
                        "Fecha DESC, idOdontograma DESC"));
  if (!db_.AbrirRsParam(rs, sql, {idCliente, idPaciente}, {.avisarError = false})) return 0;
  if (ok) *ok = true;
  return rs.Eof() ? 0 : rs.Entero(QStringLiteral("idOdontograma"));
}

bool AlmacenOdontograma::Versiones(const QString& idCliente, const QString& idPaciente,
                                   std::vector<Version>& versiones) {
  versiones.clear();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idOdontograma, Fecha, RealizadoPor, ModificadoPor, ModificadoFecha FROM "
                                       "tlvOdontograma WHERE idCliente = ? AND idPaciente = ? ORDER BY idOdontograma "
                                       "DESC"),
                        {idCliente, idPaciente}, {.avisarError = false}))
    return false;
  // The braces fill Version by position, so its field order and this list must change together.
  for (; !rs.Eof(); rs.MoveNext())
    versiones.push_back({rs.Entero(QStringLiteral("idOdontograma")), rs.FechaHora(QStringLiteral("Fecha")),
                         rs.Texto(QStringLiteral("RealizadoPor")), rs.Texto(QStringLiteral("ModificadoPor")),
                         rs.FechaHora(QStringLiteral("ModificadoFecha"))});
  return true;
}

bool AlmacenOdontograma::Fecha(qint32 idOdontograma, QDateTime& fecha) {
  fecha = QDateTime();
  bool hallada = false;
  QDateTime leida;
  // Recorrer can succeed with no rows as well; hallada tells a missing version from one whose date
  // is null.
  if (!db_.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT Fecha FROM tlvOdontograma WHERE idOdontograma = ?"))
           .Recorrer({idOdontograma}, [&](const QSqlQuery& q) {
             hallada = true;
             leida = clsRecordset::FechaHoraDe(q.value(0));
           }) ||
      !hallada)
    return false;
  fecha = leida;
  return true;
}

bool AlmacenOdontograma::FechaEHistorico(const QString& idCliente, const QString& idPaciente, qint32 idOdontograma,
                                         QDateTime& fecha, bool& historico) {
  fecha = QDateTime();
  historico = false;
  bool hallada = false;
  QDateTime leida;
  qint32 ultima = 0;
  // The patient's values are bound first because the subquery's placeholders come before the outer
  // one in the text. One trip brings the date and the patient's highest key together.
  if (!db_.SentenciaReutilizableSilenciosa(
              QStringLiteral("SELECT O.Fecha, (SELECT MAX(V.idOdontograma) FROM tlvOdontograma V WHERE V.idCliente = "
                             "? AND V.idPaciente = ?) AS Ultima FROM tlvOdontograma O WHERE O.idOdontograma = ?"))
           .Recorrer({idCliente, idPaciente, idOdontograma},
                     [&](const QSqlQuery& q) {
                       hallada = true;
                       leida = clsRecordset::FechaHoraDe(q.value(0));
                       ultima = clsRecordset::EnteroDe(q.value(1));
                     }) ||
      !hallada)
    return false;
  fecha = leida;
  // With keys 3, 7 and 9, version 7 is historic since 9 > 7, and 9 is not.
  historico = ultima > idOdontograma;
  return true;
}

bool AlmacenOdontograma::EsHistorico(const QString& idCliente, const QString& idPaciente, qint32 idOdontograma,
                                     bool* ok) {
  if (ok) *ok = false;
  bool posterior = false;
  const QString sql = db_.Sintaxis().LimitarRegistrosSQL(
      1, QStringLiteral("SELECT idOdontograma FROM tlvOdontograma WHERE idCliente = ? AND idPaciente = ? AND "
                        "idOdontograma > ?"));
  // One row is enough, so the callback ignores its value and just notes that it came.
  if (!db_.SentenciaReutilizableSilenciosa(sql).Recorrer({idCliente, idPaciente, idOdontograma},
                                                          [&](const QSqlQuery&) { posterior = true; }))
    return false;
  if (ok) *ok = true;
  return posterior;
}

AlmacenOdontograma::Resultado AlmacenOdontograma::Guardar(const DatosGuardado& d, qint32& numeroCC) {
  if (d.idCliente.isEmpty() || d.idPaciente.isEmpty()) return Resultado::Fallido;
  const QVariant usuario = textoONulo(d.usuario.trimmed().toUpper());
  const bool conImagen = !d.imagen.isEmpty();
  // An absent picture is bound as a typed null, like its format, with both flags at 0, so picture,
  // flags and format agree in the row.
  const QVariant imagen = conImagen ? QVariant(d.imagen) : QVariant(QMetaType::fromType<QByteArray>());
  const QVariant formato = conImagen ? QVariant(QStringLiteral("jpg")) : QVariant(QMetaType::fromType<QString>());
  // The target is copied so the body does not touch numeroCC, which must keep its value unless the
  // transaction commits.
  const qint32 destino = numeroCC;
  Resultado r = Resultado::Fallido;
  qint32 escrito = 0;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    r = Resultado::Fallido;
    escrito = 0;
    qint32 n = 0;
    if (destino <= 0) {
      if (!db_.EjecutarSQLParam(QStringLiteral("INSERT INTO tlvOdontograma (idCliente, idPaciente, Fecha, "
                                               "RealizadoPor, ModificadoPor, ModificadoFecha, Imagen, TieneImagen, "
                                               "ImagenComprimida, FormatoImagen) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                &n,
                                {d.idCliente, d.idPaciente, d.ahora, usuario, usuario, d.ahora, imagen,
                                 conImagen ? 1 : 0, conImagen ? 1 : 0, formato},
                                {.avisarError = false}) ||
          n != 1)
        return false;
      escrito = static_cast<qint32>(db_.UltimoIdInsertado());
      if (escrito <= 0) return false;
    } else {
      // The version is written only when it is still this patient's; the
      // update also makes a second station saving it wait for this one.
      if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE tlvOdontograma SET ModificadoPor = ?, ModificadoFecha = ?, "
                                               "Imagen = ?, TieneImagen = ?, ImagenComprimida = ?, FormatoImagen = ? "
                                               "WHERE idOdontograma = ? AND idCliente = ? AND idPaciente = ?"),
                                &n,
                                {usuario, d.ahora, imagen, conImagen ? 1 : 0, conImagen ? 1 : 0, formato, destino,
                                 d.idCliente, d.idPaciente},
                                {.avisarError = false}))
        return false;
      // SinVersion survives the rollback through r, which is how the return below tells it from a
      // failed statement.
      if (n != 1) {
        r = Resultado::SinVersion;
        return false;
      }
      escrito = destino;
    }
    // Sections are replaced as a whole: marks absent from d.piezas disappear, and an empty list
    // leaves the version with none.
    if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM tlvOdontogramaPiezas WHERE idOdontograma = ?"), nullptr,
                              {escrito}, {.avisarError = false}))
      return false;
    if (!d.piezas.empty()) {
      std::unique_ptr<clsSentenciaPreparada> ins = db_.Preparar(
          QStringLiteral("INSERT INTO tlvOdontogramaPiezas (idOdontograma, idPieza, idSeccion, idEstado, TituloPieza, "
                         "Anotaciones) VALUES (?, ?, ?, ?, ?, ?)"),
          false);
      if (!ins || !ins->Preparada()) return false;
      for (const PiezaMarcada& p : d.piezas) {
        qint32 m = 0;
        // Annotations are cut here: 1200 characters are stored as the first 1000. A section that
        // does not insert exactly one row undoes the entire save.
        if (!ins->Ejecutar({escrito, p.idPieza, p.idSeccion, p.idEstado, textoONulo(p.TituloPieza),
                            textoONulo(p.Anotaciones.left(kLargoAnotaciones))},
                           &m) ||
            m != 1)
          return false;
      }
    }
    r = Resultado::Hecho;
    return true;
  });
  // r may already be Hecho when the commit itself fails, so it is not returned as it stands.
  if (fin != clsDB::FinTransaccion::Confirmada) return r == Resultado::SinVersion ? r : Resultado::Fallido;
  numeroCC = escrito;
  return Resultado::Hecho;
}

QString AlmacenOdontograma::Titulo(bool nuevo, bool historico, const QDateTime& fecha, const QString& mascaraFecha) {
  // nuevo wins over historico, and fecha and its mask matter only for a historic chart.
  if (nuevo) return QStringLiteral("Nuevo Odontograma");
  if (historico)
    return QStringLiteral("Odontograma del paciente al ") + FormatoValores::formatear(fecha, mascaraFecha);
  return QStringLiteral("Odontograma actual del paciente");
}

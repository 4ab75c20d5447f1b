/*
 * Loads and saves a patient's clinical record, spread over the patient's row and the record's own
 * tables. columnasTabla and valoresTabla describe each record table as two parallel lists, one of
 * column names and one of values, which escribir turns into an UPDATE or an INSERT. Cargar and
 * Guardar each run their work inside one transaction and report success only when it is confirmed.
 * The chart versions are listed apart from the record, without their pictures, which
 * ConsultaImagen's statement fetches one at a time.
 */
#include "AlmacenFichaClinica.h"

#include <QStringList>
#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"

namespace {

using C = CamposFichaClinica;

// The record's columns of one table other than the free texts.
QStringList columnasTabla(C::Tabla t) {
  // The order matters: free texts first, in the order of C::Textos(), then the table's special
  // columns. valoresTabla must follow the same order, because escribir pairs names and values by
  // position alone.
  QStringList r;
  for (const C::Campo& c : C::Textos())
    if (c.tabla == t) r << QLatin1String(c.columna);
  switch (t) {
    case C::DatosPersonales:
      r << QLatin1String(C::EstadoCivil().columna);
      break;
    case C::HistoriaMedica:
      r << QLatin1String(C::TipoUsuario().columna);
      for (const char* f : C::Familia()) r << QLatin1String(f);
      break;
    case C::HistoriaOdontologica:
      r << QStringLiteral("OdontogramaInicial") << QStringLiteral("OdontogramaFinal");
      break;
  }
  return r;
}

QVariant nulo(QMetaType::Type t) { return QVariant(QMetaType(t)); }

// Chart ids start at 1; anything lower means no chart and is stored as NULL.
QVariant grafico(qint32 id) { return id >= 1 ? QVariant(id) : nulo(QMetaType::Int); }

// The values of one table's columns, in the order of columnasTabla.
QVariantList valoresTabla(C::Tabla t, const FichaClinica& f) {
  QVariantList v;
  const auto& textos = C::Textos();
  // The index serves both lists: f.Textos[i] holds the text of the field described by textos[i].
  for (size_t i = 0; i < textos.size(); ++i)
    if (textos[i].tabla == t) v << C::ValorTexto(f.Textos[i], textos[i].ancho);
  switch (t) {
    case C::DatosPersonales:
      v << C::ValorLista(f.EstadoCivil, C::EstadoCivil().ancho);
      break;
    case C::HistoriaMedica:
      v << C::ValorLista(f.TipoUsuario, C::TipoUsuario().ancho);
      // Three states are kept: yes is 1, no is 0, and a question not answered is NULL.
      for (const std::optional<bool>& r : f.Familia) v << (r ? QVariant(*r ? 1 : 0) : nulo(QMetaType::Int));
      break;
    case C::HistoriaOdontologica:
      v << grafico(f.OdontogramaInicial) << grafico(f.OdontogramaFinal);
      break;
  }
  return v;
}

// The client goes before the patient wherever these two marks are bound.
const QString kPorPaciente = QStringLiteral(" WHERE idCliente = ? AND idPaciente = ?");

}  // namespace

bool AlmacenFichaClinica::Cargar(const QString& idCliente, const QString& idPaciente, FichaClinica& ficha) {
  // Filled apart from `ficha`, so that a read failing halfway leaves the caller's record as it
  // was.
  FichaClinica leida;
  // The four reads see one state of the record, never half of a save made
  // meanwhile at another station.
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // Starts blank because leer sets nothing for a missing row; values left by an earlier run of
    // this body would otherwise remain.
    leida = FichaClinica();
    return leer(idCliente, idPaciente, leida);
  });
  if (fin != clsDB::FinTransaccion::Confirmada) return false;
  ficha = leida;
  return true;
}

// Expects a blank `f` and must run inside Cargar's transaction to see a single state. A missing
// row is not a failure: its fields keep their defaults and its flag stays false. Only a query that
// fails returns false.
bool AlmacenFichaClinica::leer(const QString& idCliente, const QString& idPaciente, FichaClinica& f) {
  const QVariantList claves{idCliente, idPaciente};
  {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT FechaNacimiento, Sexo FROM ClientesPacientes") + kPorPaciente,
                          claves, {.avisarError = false}))
      return false;
    if (!rs.Eof()) {
      f.ExistePaciente = true;
      const QDateTime nacimiento = rs.FechaHora(QStringLiteral("FechaNacimiento"));
      // A NULL or unreadable date leaves the optional empty, which Guardar writes back as NULL.
      if (!rs.EsNulo(QStringLiteral("FechaNacimiento")) && nacimiento.isValid()) f.FechaNacimiento = nacimiento.date();
      f.Sexo = rs.Entero(QStringLiteral("Sexo")) == 1 ? 1 : 0;
    }
  }
  const auto& textos = C::Textos();
  // The number is both the table's enumerator and its place in ExisteFila, so the enumerators must
  // run from 0 to kTablas - 1.
  for (int t = 0; t < C::kTablas; ++t) {
    const auto tabla = static_cast<C::Tabla>(t);
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT ") + columnasTabla(tabla).join(QStringLiteral(", ")) +
                              QStringLiteral(" FROM ") + C::NombreTabla(tabla) + kPorPaciente,
                          claves, {.avisarError = false}))
      return false;
    if (rs.Eof()) continue;
    f.ExisteFila[static_cast<size_t>(t)] = true;
    for (size_t i = 0; i < textos.size(); ++i)
      if (textos[i].tabla == tabla) f.Textos[i] = rs.Texto(QLatin1String(textos[i].columna));
    switch (tabla) {
      case C::DatosPersonales:
        f.EstadoCivil = rs.Texto(QLatin1String(C::EstadoCivil().columna));
        break;
      case C::HistoriaMedica:
        f.TipoUsuario = rs.Texto(QLatin1String(C::TipoUsuario().columna));
        for (size_t i = 0; i < C::Familia().size(); ++i) {
          const QString c = QLatin1String(C::Familia()[i]);
          // NULL is tested first, so that a question not answered is not read as a no.
          f.Familia[i] = rs.EsNulo(c) ? std::nullopt : std::optional<bool>(rs.Logico(c));
        }
        break;
      case C::HistoriaOdontologica:
        f.OdontogramaInicial = qMax(0, rs.Entero(QStringLiteral("OdontogramaInicial")));
        f.OdontogramaFinal = qMax(0, rs.Entero(QStringLiteral("OdontogramaFinal")));
        break;
    }
  }
  return true;
}

bool AlmacenFichaClinica::Guardar(const QString& idCliente, const QString& idPaciente, const FichaClinica& f) {
  if (idCliente.isEmpty() || idPaciente.isEmpty()) return false;
  // The date is stored as a date-time at 00:00. Without a valid date the NULL is still written, so
  // saving clears a birth date stored before.
  const QVariant nacimiento = f.FechaNacimiento && f.FechaNacimiento->isValid()
                                  ? QVariant(QDateTime(*f.FechaNacimiento, QTime(0, 0)))
                                  : nulo(QMetaType::QDateTime);
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    if (!escribir(QStringLiteral("ClientesPacientes"), {QStringLiteral("Sexo"), QStringLiteral("FechaNacimiento")},
                  {f.Sexo == 1 ? 1 : 0, nacimiento}, idCliente, idPaciente))
      return false;
    for (int t = 0; t < C::kTablas; ++t) {
      const auto tabla = static_cast<C::Tabla>(t);
      // Names and values are built for the same table in the same call, which keeps their
      // positions matched.
      if (!escribir(C::NombreTabla(tabla), columnasTabla(tabla), valoresTabla(tabla, f), idCliente, idPaciente))
        return false;
    }
    return true;
  });
  return fin == clsDB::FinTransaccion::Confirmada;
}

// `columnas` and `valores` must have the same length and order. The keys are bound last in the
// UPDATE, where the condition closes the statement, and first in the INSERT, where they open the
// column list.
bool AlmacenFichaClinica::escribir(const QString& tabla, const QStringList& columnas, const QVariantList& valores,
                                   const QString& idCliente, const QString& idPaciente) {
  // The row is read again here, by the update itself: the later of two
  // stations' saves is the one that stays.
  QStringList asignaciones;
  // For Sexo and FechaNacimiento this gives "Sexo = ?, FechaNacimiento = ?".
  for (const QString& c : columnas) asignaciones << c + QStringLiteral(" = ?");
  qint32 n = 0;
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") +
                                asignaciones.join(QStringLiteral(", ")) + kPorPaciente,
                            &n, valores + QVariantList{idCliente, idPaciente}, {.avisarError = false}))
    return false;
  if (n > 0) return true;
  QStringList marcas;
  // Two more marks than columns, for the keys: two columns give four marks.
  for (qsizetype i = 0; i < columnas.size() + 2; ++i) marcas << QStringLiteral("?");
  if (!db_.EjecutarSQLParam(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (idCliente, idPaciente, ") +
                                columnas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                marcas.join(QStringLiteral(", ")) + u')',
                            &n, QVariantList{idCliente, idPaciente} + valores, {.avisarError = false}))
    return false;
  return n == 1;
}

// The list is emptied first, so a failed query leaves it empty. Oldest first relies on the ids
// growing with time, since the order is by id and not by Fecha.
bool AlmacenFichaClinica::Versiones(const QString& idCliente, const QString& idPaciente,
                                    std::vector<VersionOdontograma>& versiones) {
  versiones.clear();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idOdontograma, Fecha, RealizadoPor, TieneImagen FROM tlvOdontograma") +
                            kPorPaciente + QStringLiteral(" ORDER BY idOdontograma"),
                        {idCliente, idPaciente}, {.avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    VersionOdontograma v;
    v.idOdontograma = rs.Entero(QStringLiteral("idOdontograma"));
    v.Fecha = rs.FechaHora(QStringLiteral("Fecha"));
    v.RealizadoPor = rs.Texto(QStringLiteral("RealizadoPor"));
    // Tells whether there is a picture to ask for without bringing its bytes along with the list.
    v.TieneImagen = rs.Logico(QStringLiteral("TieneImagen"));
    versiones.push_back(v);
  }
  return true;
}

QString AlmacenFichaClinica::ConsultaImagen() {
  return QStringLiteral("SELECT Imagen FROM tlvOdontograma WHERE idOdontograma = ?");
}

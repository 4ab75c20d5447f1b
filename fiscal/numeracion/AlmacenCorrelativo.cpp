#include "numeracion/AlmacenCorrelativo.h"

#include <QDateTime>
#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"

namespace {

QVariant textoONulo(const QString& t) {
  const QString n = t.trimmed().toUpper();
  return n.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(n);
}

QVariant entero(qint32 v, bool presente) { return presente ? QVariant(v) : QVariant(QMetaType(QMetaType::Int)); }

QVariant tipoCliente(const std::optional<qint32>& t) { return entero(t.value_or(0), t.has_value()); }

constexpr qint32 kTipoNumeroControl = 11;
const QString kSerieDef = QStringLiteral("DEF");

}  // namespace

bool AlmacenCorrelativo::Series(qint32 idDocumento, QStringList& series) {
  series.clear();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Serie FROM Correlativo WHERE idCompania = ? AND idSedeCompania = ? "
                                       "AND idDocumento = ?"),
                        {compania_, sede_, idDocumento}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) series << rs.Texto(QStringLiteral("Serie"));
  return true;
}

AlmacenCorrelativo::Resultado AlmacenCorrelativo::Leer(qint32 idDocumento, const QString& serie, DatosCorrelativo& d) {
  if (serie.trimmed().isEmpty()) return Resultado::SerieVacia;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT * FROM Correlativo WHERE idCompania = ? AND idSedeCompania = ? AND "
                                       "idDocumento = ? AND Serie = ?"),
                        {compania_, sede_, idDocumento, serie}))
    return Resultado::Error;
  if (rs.Eof()) return Resultado::NoExiste;
  DatosCorrelativo n;
  n.idDocumento = idDocumento;
  n.Serie = rs.Texto(QStringLiteral("Serie"));
  n.DescripcionDocumento = rs.Texto(QStringLiteral("DescripcionDocumento"));
  n.Prefijo = rs.Texto(QStringLiteral("Prefijo"));
  n.Correlativo = rs.Entero(QStringLiteral("Correlativo"));
  n.Manual = rs.Logico(QStringLiteral("Manual"));
  n.ResolucionActiva = rs.Logico(QStringLiteral("ResolucionActiva"));
  n.ResolucionNumero = rs.Texto(QStringLiteral("ResolucionNumero"));
  n.ResolucionFecha = rs.FechaHora(QStringLiteral("ResolucionFecha")).date();
  n.ResolucionDesde = rs.Entero(QStringLiteral("ResolucionDesde"));
  n.ResolucionHasta = rs.Entero(QStringLiteral("ResolucionHasta"));
  if (!rs.EsNulo(QStringLiteral("TipoCliente"))) n.TipoCliente = rs.Entero(QStringLiteral("TipoCliente"));
  n.RWVS = rs.Entero(QStringLiteral("RWVS"));
  n.CorrelativoLeido = n.Correlativo;
  d = n;
  return Resultado::Hecho;
}

AlmacenCorrelativo::Resultado AlmacenCorrelativo::Guardar(const DatosCorrelativo& d) {
  if (d.Serie.trimmed().isEmpty()) return Resultado::SerieVacia;
  const bool r = d.ResolucionActiva;
  const QVariant fecha = r && d.ResolucionFecha.isValid() ? QVariant(QDateTime(d.ResolucionFecha, QTime(0, 0)))
                                                          : QVariant(QMetaType(QMetaType::QDateTime));
  qint32 n = 0;
  const bool ok = db_.EjecutarSQLParam(
      QStringLiteral("UPDATE Correlativo SET Prefijo = ?, Correlativo = ?, Manual = ?, ResolucionActiva = ?, "
                     "ResolucionNumero = ?, ResolucionFecha = ?, ResolucionDesde = ?, ResolucionHasta = ?, "
                     "TipoCliente = ?, RWVS = RWVS + 1 WHERE idDocumento = ? AND idCompania = ? AND "
                     "idSedeCompania = ? AND Serie = ? AND RWVS = ? AND Correlativo = ?"),
      &n,
      {textoONulo(d.Prefijo), d.Correlativo, d.Manual ? 1 : 0, r ? 1 : 0,
       r ? textoONulo(d.ResolucionNumero) : QVariant(QMetaType(QMetaType::QString)), fecha,
       entero(d.ResolucionDesde, r), entero(d.ResolucionHasta, r), tipoCliente(d.TipoCliente), d.idDocumento,
       compania_, sede_, d.Serie, d.RWVS, d.CorrelativoLeido},
      {.codigoExplicacionError = 15003});
  if (!ok) return Resultado::Error;
  if (n == 1) return Resultado::Hecho;
  DatosCorrelativo actual;
  const Resultado l = Leer(d.idDocumento, d.Serie, actual);
  return l == Resultado::Hecho ? Resultado::CambiadoPorOtro : l;
}

bool AlmacenCorrelativo::TiposDocumento(QList<TipoDocumento>& tipos) {
  tipos.clear();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idDocumento, DescripcionDocumento FROM Correlativo WHERE idCompania = ? "
                                       "AND idSedeCompania = ? AND Serie = ? AND idDocumento <> ? ORDER BY idDocumento"),
                        {compania_, sede_, kSerieDef, kTipoNumeroControl}))
    return false;
  for (; !rs.Eof(); rs.MoveNext())
    tipos.append({rs.Entero(QStringLiteral("idDocumento")), rs.Texto(QStringLiteral("DescripcionDocumento"))});
  return true;
}

AlmacenCorrelativo::Resultado AlmacenCorrelativo::Agregar(DatosCorrelativo& d) {
  const QString serie = d.Serie.trimmed().toUpper();
  if (serie.isEmpty()) return Resultado::SerieVacia;
  if (d.idDocumento == kTipoNumeroControl) return Resultado::TipoNoNumerado;
  DatosCorrelativo base;
  switch (Leer(d.idDocumento, kSerieDef, base)) {
    case Resultado::Hecho: break;
    case Resultado::NoExiste: return Resultado::TipoNoNumerado;
    default: return Resultado::Error;
  }
  DatosCorrelativo ya;
  switch (Leer(d.idDocumento, serie, ya)) {
    case Resultado::NoExiste: break;
    case Resultado::Hecho: return Resultado::Existe;
    default: return Resultado::Error;
  }
  // The kind's own rule for control numbers goes with every series of it.
  clsRecordset control;
  if (!db_.AbrirRsParam(control,
                        QStringLiteral("SELECT RequiereControl FROM Correlativo WHERE idCompania = ? AND "
                                       "idSedeCompania = ? AND idDocumento = ? AND Serie = ?"),
                        {compania_, sede_, d.idDocumento, kSerieDef}) ||
      control.Eof())
    return Resultado::Error;
  const QVariant requiereControl = control.Valor(QStringLiteral("RequiereControl"));
  const bool r = d.ResolucionActiva;
  const QVariant fecha = r && d.ResolucionFecha.isValid() ? QVariant(QDateTime(d.ResolucionFecha, QTime(0, 0)))
                                                          : QVariant(QMetaType(QMetaType::QDateTime));
  // Two stations adding the same code: the key refuses the second, which
  // then finds it made.
  if (!db_.EjecutarSQLParam(
          QStringLiteral("INSERT INTO Correlativo (idDocumento, idCompania, idSedeCompania, Serie, Correlativo, "
                         "Prefijo, Manual, RequiereControl, DescripcionDocumento, ResolucionActiva, ResolucionNumero, "
                         "ResolucionFecha, ResolucionDesde, ResolucionHasta, TipoCliente) VALUES (?, ?, ?, ?, ?, ?, "
                         "?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          nullptr,
          {d.idDocumento, compania_, sede_, serie, d.Correlativo, textoONulo(d.Prefijo), d.Manual ? 1 : 0,
           requiereControl,
           base.DescripcionDocumento.isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                               : QVariant(base.DescripcionDocumento),
           r ? 1 : 0, r ? textoONulo(d.ResolucionNumero) : QVariant(QMetaType(QMetaType::QString)), fecha,
           entero(d.ResolucionDesde, r), entero(d.ResolucionHasta, r), tipoCliente(d.TipoCliente)},
          {.avisarError = false, .codigoExplicacionError = 15002})) {
    DatosCorrelativo otra;
    return Leer(d.idDocumento, serie, otra) == Resultado::Hecho ? Resultado::Existe : Resultado::Error;
  }
  return Leer(d.idDocumento, serie, d);
}

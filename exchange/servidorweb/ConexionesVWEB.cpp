#include "servidorweb/ConexionesVWEB.h"

#include <QMap>

#include "clsDB.h"
#include "clsRecordset.h"

namespace {

// A date column as both engines hand it back (SQLite keeps text).
QDateTime fecha(const clsRecordset& rs, const QString& campo) {
  if (rs.EsNulo(campo)) return {};
  const QVariant v = rs.Valor(campo);
  QDateTime f = v.toDateTime();
  if (!f.isValid()) f = QDateTime::fromString(v.toString().trimmed(), Qt::ISODate);
  if (!f.isValid()) f = QDateTime::fromString(v.toString().trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  return f;
}

}  // namespace

QString ConexionesVWEB::condicionClave() const {
  return QStringLiteral("InstanciaDB = ? AND CodigoCompania = ? AND CodigoSede = ?");
}

bool ConexionesVWEB::Candidatos(QList<Candidato>& lista) {
  lista.clear();
  clsRecordset rs;
  // Ties in the last connection (and connections never made) keep one order
  // from one refresh to the next.
  if (!db_.AbrirRs(rs,
                   QStringLiteral("SELECT InstanciaDB, CodigoCompania, CodigoSede, DescripcionCompania, "
                                  "NumeroConexiones, FechaCreacion, FechaUltimaConexion, UltimaVersionVelmora, "
                                  "PuntoAsignado FROM CandidatosPuntos ORDER BY FechaUltimaConexion DESC, "
                                  "InstanciaDB, CodigoCompania, CodigoSede"),
                   {.soloAvance = true}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    Candidato c;
    c.clave = {rs.Texto(QStringLiteral("InstanciaDB")), rs.Texto(QStringLiteral("CodigoCompania")),
               rs.Texto(QStringLiteral("CodigoSede"))};
    c.descripcion = rs.Texto(QStringLiteral("DescripcionCompania"));
    c.creado = fecha(rs, QStringLiteral("FechaCreacion"));
    c.ultimaConexion = fecha(rs, QStringLiteral("FechaUltimaConexion"));
    c.conexiones = rs.Entero(QStringLiteral("NumeroConexiones"));
    c.punto = rs.Texto(QStringLiteral("PuntoAsignado"));
    c.version = rs.Texto(QStringLiteral("UltimaVersionVelmora"));
    lista.append(c);
  }
  return true;
}

bool ConexionesVWEB::Sesiones(QList<Sesion>& lista) {
  lista.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs,
                   QStringLiteral("SELECT idPunto, FechaCreacion, UltimoToque, Expira, Conexiones FROM "
                                  "PuntosSesiones ORDER BY idPunto"),
                   {.soloAvance = true}))
    return false;
  // The list shows one entry a point, as a forced close removes all of a
  // point's rows: the session touched last stands for it, with the calls
  // of every row.
  QMap<QString, Sesion> porPunto;
  QMap<QString, QDateTime> toqueMayor;
  for (; !rs.Eof(); rs.MoveNext()) {
    Sesion s;
    s.idPunto = rs.Texto(QStringLiteral("idPunto"));
    s.creado = fecha(rs, QStringLiteral("FechaCreacion"));
    s.ultimoToque = fecha(rs, QStringLiteral("UltimoToque"));
    s.expira = fecha(rs, QStringLiteral("Expira"));
    s.conexiones = rs.Largo(QStringLiteral("Conexiones"));
    auto it = porPunto.find(s.idPunto);
    if (it == porPunto.end()) {
      porPunto.insert(s.idPunto, s);
      continue;
    }
    const qint64 total = it->conexiones + s.conexiones;
    const QDateTime toque = it->ultimoToque.isValid() ? it->ultimoToque : it->creado;
    const QDateTime otro = s.ultimoToque.isValid() ? s.ultimoToque : s.creado;
    if (otro > toque) *it = s;
    it->conexiones = total;
  }
  lista = porPunto.values();
  return true;
}

bool ConexionesVWEB::Puntos(QStringList& puntos) {
  puntos.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idPunto FROM Puntos ORDER BY idPunto"), {.soloAvance = true}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) puntos << rs.Texto(QStringLiteral("idPunto"));
  return true;
}

bool ConexionesVWEB::Preparar(const ClaveCandidato& clave, const QString& punto, Asignacion& a, bool& encontrado) {
  a = Asignacion{clave, punto.trimmed(), {}, std::nullopt};
  encontrado = false;
  const clsSQLSyntaxEngine& sx = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT PuntoAsignado FROM CandidatosPuntos WHERE ") + condicionClave(),
                        {sx.ValorStrg(clave.instancia), sx.ValorStrg(clave.compania), sx.ValorStrg(clave.sede)}))
    return false;
  if (rs.Eof()) return false;
  encontrado = true;
  a.puntoPrevio = rs.Texto(QStringLiteral("PuntoAsignado")).trimmed();
  clsRecordset titular;
  if (!db_.AbrirRsParam(titular,
                        QStringLiteral("SELECT InstanciaDB, CodigoCompania, CodigoSede FROM CandidatosPuntos WHERE "
                                       "PuntoAsignado = ?"),
                        {sx.ValorStrg(a.punto)}))
    return false;
  if (!titular.Eof())
    a.titularPrevio = ClaveCandidato{titular.Texto(QStringLiteral("InstanciaDB")),
                                     titular.Texto(QStringLiteral("CodigoCompania")),
                                     titular.Texto(QStringLiteral("CodigoSede"))};
  return true;
}

ConexionesVWEB::Resultado ConexionesVWEB::Asignar(const Asignacion& a, const QString& usuario) {
  if (a.punto.isEmpty()) return Resultado::Cambiado;
  const clsSQLSyntaxEngine& sx = db_.Sintaxis();
  const QVariantList clave{sx.ValorStrg(a.clave.instancia), sx.ValorStrg(a.clave.compania),
                           sx.ValorStrg(a.clave.sede)};
  const QVariant punto = sx.ValorStrg(a.punto);
  const bool otroTitular = a.titularPrevio && !(*a.titularPrevio == a.clave);
  bool cambiado = false;
  // Each statement is a locking write: a station that assigned meanwhile
  // has committed before this one reads, or this one waits for it.
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&]() {
    cambiado = false;
    qint32 n = 0;
    QString liberar = QStringLiteral("UPDATE CandidatosPuntos SET PuntoAsignado = NULL WHERE PuntoAsignado = ?");
    QVariantList p{punto};
    if (otroTitular) {
      // The holder the user saw, and only it.
      liberar += QStringLiteral(" AND ") + condicionClave();
      p << sx.ValorStrg(a.titularPrevio->instancia) << sx.ValorStrg(a.titularPrevio->compania)
        << sx.ValorStrg(a.titularPrevio->sede);
    } else {
      // Nobody else held it: nobody else may hold it now.
      liberar += QStringLiteral(" AND NOT (") + condicionClave() + u')';
      p << clave;
    }
    if (!db_.EjecutarSQLParam(liberar, &n, p, {.avisarError = false})) return false;
    if (n != (otroTitular ? 1 : 0)) {
      cambiado = true;
      return false;
    }
    if (AlPaso) AlPaso(Paso::PuntoLiberado);
    // The connection still has the point the user saw.
    QString asignar = QStringLiteral("UPDATE CandidatosPuntos SET Verificado = ") + sx.sTrue() +
                      QStringLiteral(", Aprobado = ") + sx.sTrue() +
                      QStringLiteral(", PuntoAsignado = ?, ModificadoPor = ?, ModificadoFecha = ") +
                      sx.AhoraServidor() + QStringLiteral(" WHERE ") + condicionClave();
    QVariantList q{punto, sx.ValorStrg(usuario)};
    q << clave;
    if (a.puntoPrevio.isEmpty()) {
      asignar += QStringLiteral(" AND PuntoAsignado IS NULL");
    } else {
      asignar += QStringLiteral(" AND PuntoAsignado = ?");
      q << sx.ValorStrg(a.puntoPrevio);
    }
    if (!db_.EjecutarSQLParam(asignar, &n, q, {.avisarError = false})) return false;
    if (n != 1) {
      cambiado = true;
      return false;
    }
    if (AlPaso) AlPaso(Paso::CandidatoAsignado);
    return true;
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return Resultado::Asignado;
  return cambiado ? Resultado::Cambiado : Resultado::Fallido;
}

bool ConexionesVWEB::LimpiarSinPunto(qint32* quitadas) {
  return db_.EjecutarSQL(QStringLiteral("DELETE FROM CandidatosPuntos WHERE PuntoAsignado IS NULL"), quitadas);
}

bool ConexionesVWEB::CerrarSesion(const QString& idPunto, qint32* quitadas) {
  return db_.EjecutarSQLParam(QStringLiteral("DELETE FROM PuntosSesiones WHERE idPunto = ?"), quitadas,
                              {db_.Sintaxis().ValorStrg(idPunto)});
}

QString ConexionesVWEB::ConsultaHistorial(const QString& idPunto) const {
  const clsSQLSyntaxEngine& sx = db_.Sintaxis();
  return QStringLiteral("SELECT idConexion, idConexion Codigo, Fecha, TipoFuncion Funcion, ") +
         sx.sIIF(QStringLiteral("Lote>-1"), QStringLiteral("Lote"), QStringLiteral("NULL")) +
         QStringLiteral(" Lote, Resultado, ") + sx.CampoSiNo(QStringLiteral("TodoOK")) +
         QStringLiteral(" OK, VersionVelmora Version, MilisegundosC Duracion, TamanoPeticionC ") +
         sx.nC(QStringLiteral("Tamaño Pet")) + QStringLiteral(", TamanoRespuestaC ") +
         sx.nC(QStringLiteral("Tamaño Resp")) +
         QStringLiteral(", IP FROM vwebConexionesDesdePunto WHERE idPunto = ") + sx.Strg(idPunto) +
         QStringLiteral(" ORDER BY idConexion DESC ");
}

QString ConexionesVWEB::PreguntaAsignar(const QString& compania, const QString& sede, const QString& punto) {
  return QStringLiteral("¿Seguro desea asignar la base de datos seleccionada \"") + compania + u'\\' + sede +
         QStringLiteral("\" al punto \"") + punto + QStringLiteral("\"?");
}

QString ConexionesVWEB::TextoNoAsignado(Resultado r) {
  if (r == Resultado::Fallido)
    return QStringLiteral("El punto no se asignó: la base de datos no aceptó la asignación. No se cambió nada.");
  return QStringLiteral("El punto no se asignó: la conexión o el punto fueron cambiados mientras tanto (por otra "
                        "estación o por el servidor). No se cambió nada; revise el listado e intente de nuevo.");
}

#include "intercambio/SubidaLotes.h"

#include <QList>

#include <utility>

#include <pugixml.hpp>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "intercambio/DocumentoSolicitud.h"
#include "intercambio/ICanalSubidaLotes.h"

SubidaLotes::SubidaLotes(clsDB& db, const clsSQLSyntaxEngine& sx, ICanalSubidaLotes& canal, FuenteContenido contenido)
    : db_(db), sx_(sx), canal_(canal), contenido_(std::move(contenido)) {}

void SubidaLotes::EstablecerCompania(const QString& compania, const QString& sede) {
  compania_ = compania;
  sede_ = sede;
  maestrosEnviados_ = false;
}

QVariant SubidaLotes::ahoraServidor() {
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT ") + sx_.AhoraServidor(), {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return {};
  return rs.Valor(0);
}

bool SubidaLotes::SubirLotes() {
  bool pendiente = false;
  lotesEnviados_ = documentosEnviados_ = 0;
  sinConexion_ = false;
  int sinRespuesta = 0;
  int pausa = kPausaInicialMs;
  for (int intento = 1; intento <= kIntentos; ++intento) {
    const QVariant inicio = ahoraServidor();
    // The list is read whole first: the lots are marked one by one below
    // and a lot closed meanwhile is taken by the next attempt.
    QList<qint32> lotes;
    {
      clsRecordset rs;
      if (!db_.AbrirRsParam(rs,
                            QStringLiteral("SELECT idLoteTransporte FROM LoteTransporteSubida WHERE idCompania = ? "
                                           "AND idSedeCompania = ? AND Cerrado = 1 AND Procesado = 0 ORDER BY "
                                           "idLoteTransporte"),
                            {compania_, sede_}, {.soloAvance = true, .avisarError = false}))
        return false;
      for (; !rs.Eof(); rs.MoveNext()) lotes << rs.Valor(0).toInt();
    }
    pendiente = false;
    bool perdida = false;
    for (const qint32 lote : lotes) {
      bool marcar = false;
      documentosLote_ = 0;
      if (!TransmitirLote(lote, marcar)) {
        canal_.NotificarEvento(QStringLiteral("Subida de lotes abortada ( Intento ") + QString::number(intento) +
                               QStringLiteral(")"));
        pendiente = true;
        perdida = canal_.SinRespuesta();
        break;
      }
      if (marcar && !marcarEntregado(lote, inicio)) {
        // The service has the lot; its availability answer marks it on the
        // next attempt.
        pendiente = true;
        break;
      }
      ++lotesEnviados_;
      documentosEnviados_ += documentosLote_;
    }
    // A service that answers (even to refuse) is tried again at once; one
    // that does not answer is given time to come back, and after a few
    // such attempts the upload stops and says what to look at, instead of
    // knocking again and again within the same minute.
    if (!perdida) {
      sinRespuesta = 0;
      pausa = kPausaInicialMs;
      continue;
    }
    if (++sinRespuesta >= kIntentosSinRespuesta) {
      sinConexion_ = true;
      canal_.NotificarEvento(
          QStringLiteral("El servicio VelmoraCloud en %1 no respondió en %2 intentos seguidos; compruebe la dirección "
                         "y el puerto del servidor en las opciones de VelmoraCloud, la conexión de red de este equipo "
                         "y que el servicio esté en línea: los lotes pendientes se enviarán en la próxima "
                         "transmisión")
              .arg(canal_.DireccionServicio())
              .arg(sinRespuesta));
      return false;
    }
    if (intento < kIntentos) {
      canal_.Esperar(pausa);
      pausa = qMin(pausa * 2, kPausaMaximaMs);
    }
  }
  return !pendiente;
}

bool SubidaLotes::marcarEntregado(qint32 lote, const QVariant& inicio) {
  return db_.EjecutarSQLParam(
      QStringLiteral("UPDATE LoteTransporteSubida SET Procesado = 1, FechaInicioProceso = ?, FechaFinProceso = ") +
          sx_.AhoraServidor() +
          QStringLiteral(" WHERE idLoteTransporte = ? AND idCompania = ? AND idSedeCompania = ? AND Procesado = 0"),
      nullptr, {inicio, lote, compania_, sede_}, {.avisarError = false});
}

bool SubidaLotes::MarcarLoteEnviadoPorServidor(qint32 lote) {
  return MarcarLoteEnviadoPorServidor(db_, compania_, sede_, lote);
}

bool SubidaLotes::MarcarLoteEnviadoPorServidor(clsDB& db, const QString& compania, const QString& sede, qint32 lote,
                                               bool* delPunto) {
  qint32 filas = 0;
  if (!db.EjecutarSQLParam(
          QStringLiteral("UPDATE LoteTransporteSubida SET Procesado = 1, FechaFinProceso = ") +
              db.Sintaxis().AhoraServidor() +
              QStringLiteral(" WHERE idLoteTransporte = ? AND idCompania = ? AND idSedeCompania = ? AND Procesado = 0"),
          &filas, {lote, compania, sede}, {.avisarError = false}))
    return false;
  if (!delPunto) return true;
  *delPunto = filas > 0;
  if (*delPunto) return true;
  // Nothing marked: the lot was marked already, or it is not this point's.
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT COUNT(*) FROM LoteTransporteSubida WHERE idLoteTransporte = ? AND "
                                      "idCompania = ? AND idSedeCompania = ?"),
                       {lote, compania, sede}, {.soloAvance = true, .avisarError = false}))
    return false;
  *delPunto = !rs.Eof() && rs.Valor(0).toLongLong() > 0;
  return true;
}

bool SubidaLotes::TransmitirLote(qint32 lote, bool& marcarProcesado) {
  canal_.LoteCambiado(lote);
  const bool ok = SubirLote(lote, marcarProcesado);
  canal_.LoteCambiado(0);
  canal_.NotificarEvento(ok ? QStringLiteral("Lote #") + QString::number(lote) + QStringLiteral(" transmitido OK")
                            : QStringLiteral("ERROR en trasmisión del Lote #") + QString::number(lote));
  return ok;
}

bool SubidaLotes::loteProcesado(qint32 lote, bool& procesado) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Procesado FROM LoteTransporteSubida WHERE idLoteTransporte = ?"),
                        {lote}, {.soloAvance = true, .avisarError = false}))
    return false;
  procesado = !rs.Eof() && rs.Valor(0).toInt() != 0;
  return true;
}

bool SubidaLotes::SubirLote(qint32 lote, bool& marcarProcesado) {
  if (!VerificarLoteDisponible(lote)) return false;
  const QString n = QString::number(lote);
  bool procesado = false;
  if (loteProcesado(lote, procesado) && procesado) {
    canal_.NotificarEvento(QStringLiteral("Servidor reporta que el lote ") + n + QStringLiteral(" ya fue enviado"));
    marcarProcesado = false;
    return true;
  }
  marcarProcesado = true;
  canal_.NotificarEvento(QStringLiteral("Preparar datos Lote ") + n + QStringLiteral(" Favor espere..."));
  // The document is the one the canal posts: what the content adds is what
  // travels.
  DocumentoSolicitud* solicitud = canal_.IniciarSolicitud(QStringLiteral("ACL_SubirLote_Inventario"), lote);
  if (!solicitud) return false;
  if (!contenido_ || !contenido_(*solicitud, lote, !maestrosEnviados_)) return false;
  int documentos = 0;
  for (pugi::xml_node d = solicitud->Contenido().first_child(); d; d = d.next_sibling())
    if (d.type() == pugi::node_element) ++documentos;
  const bool ok = canal_.EnviarConsulta(QStringLiteral("Reportar Inventario Lote ") + n);
  if (ok) {
    maestrosEnviados_ = true;
    documentosLote_ = documentos;
  }
  return ok;
}

bool SubidaLotes::VerificarLoteDisponible(qint32 lote) {
  const QString n = QString::number(lote);
  canal_.NotificarEvento(QStringLiteral("Verificar si se envió Lote ") + n);
  if (!canal_.IniciarSolicitud(QStringLiteral("ACL_LoteDisponible_Inventario"), lote)) return false;
  return canal_.EnviarConsulta(QStringLiteral("Verificar si se envió lote ") + n);
}

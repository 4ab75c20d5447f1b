#include "LecturaTraslado.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

LecturaTraslado::Resultado LecturaTraslado::LeerEncabezado(clsDB& db, qint32 idTraslado, EncabezadoTraslado& e) {
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT * FROM TrasladoMercancia WHERE idTraslado = ?"), {idTraslado},
                       {.avisarError = false}))
    return Resultado::Fallo;
  if (rs.Eof()) return Resultado::NoExiste;
  EncabezadoTraslado x;
  RegistroTraslado& r = x.Registro;
  r.idTraslado = rs.Entero(QStringLiteral("idTraslado"));
  r.idUsuario = rs.Texto(QStringLiteral("idUsuario"));
  r.MovimientoRealizado = rs.Logico(QStringLiteral("MovimientoRealizado"));
  if (!rs.EsNulo(QStringLiteral("FechaCreacion")))
    r.FechaCreacion = rs.FechaHora(QStringLiteral("FechaCreacion"));
  r.Observaciones = rs.Texto(QStringLiteral("Observaciones"));
  r.Anulado = rs.Logico(QStringLiteral("Anulado"));
  r.DBDestino = rs.Texto(QStringLiteral("DBDestino"));
  r.Diferido = rs.Logico(QStringLiteral("Diferido"));
  x.Inv = rs.Texto(QStringLiteral("Inv"));
  x.idCompania = rs.Texto(QStringLiteral("idCompania"));
  x.idSedeCompania = rs.Texto(QStringLiteral("idSedeCompania"));
  x.idLoteTransporte = rs.EsNulo(QStringLiteral("idLoteTransporte")) ? 0 : rs.Entero(QStringLiteral("idLoteTransporte"));
  x.RenglonesArchivados = rs.Logico(QStringLiteral("RenglonesArchivados"));
  x.Borrador = rs.Logico(QStringLiteral("Borrador"));
  x.Entregado = rs.Logico(QStringLiteral("Entregado"));
  if (rs.ExisteCampo(QStringLiteral("OrdenDeEntradaCreada")))
    x.OrdenDeEntradaCreada = rs.Logico(QStringLiteral("OrdenDeEntradaCreada"));
  x.DesdeVentanaSerial =
      rs.EsNulo(QStringLiteral("DesdeVentanaSerial")) ? -1 : rs.Entero(QStringLiteral("DesdeVentanaSerial"));
  if (!rs.EsNulo(QStringLiteral("FechaValidacion")))
    x.FechaValidacion = r.FechaValidacion = rs.FechaHora(QStringLiteral("FechaValidacion"));
  x.RWVS = rs.Entero(QStringLiteral("RWVS"));
  e = std::move(x);
  return Resultado::Leido;
}

std::optional<Monto> LecturaTraslado::Existencia(clsDB& db, const QString& inv, const QString& idDeposito,
                                                 const QString& idItem, const QString& idUnidad,
                                                 const QString& ItemCapaCodigo) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const QString capa = ItemCapaCodigo.trimmed().isEmpty() ? QStringLiteral("DEF") : ItemCapaCodigo;
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = ? AND idDeposito = ? AND "
                                      "idItem = ? AND idUnidad = ? AND ItemCapaCodigo = ?"),
                       {s.ValorStrg(inv, false), s.ValorStrg(idDeposito, false), s.ValorStrg(idItem, false),
                        s.ValorStrg(idUnidad, false), s.ValorStrg(capa, false)},
                       {.avisarError = false}))
    return std::nullopt;
  Monto total;
  if (!rs.Eof()) total = rs.MontoCampo(QStringLiteral("Cantidad"));
  return total;
}

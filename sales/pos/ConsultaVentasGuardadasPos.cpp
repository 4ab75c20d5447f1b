#include "pos/ConsultaVentasGuardadasPos.h"

#include "clsSQLSyntaxEngine.h"
#include "companias/FormatoNumeroDocumento.h"
#include "nucleo/Core.h"

namespace {
// A column caption from the string table, as " AS <name>".
QString Titulo(const clsSQLSyntaxEngine& s, int cadena) {
  return QStringLiteral(" AS ") + s.nC(Core::CargarTextoRecurso(cadena));
}
}  // namespace

QString ConsultaVentasGuardadasPos::Sql(const clsSQLSyntaxEngine& s, qint32 tipo, const QString& compania,
                                        bool servidorVWeb, qint32 numero) {
  if (tipo == -1) tipo = kTodas;
  if (tipo != kTodas && tipo != kSinDocumento && tipo != kPorFactura && tipo != kPorNotaCredito) return {};
  const QString documento =
      FormatoNumeroDocumento::SQL(s, QStringLiteral("D.PrefijoNumero"), QStringLiteral("D.Numero"));
  QString sql = QStringLiteral("SELECT V.idVenta, ") + s.FormatoNumero_Ceros(QStringLiteral("V.idVenta"), s.nC(Core::CargarTextoRecurso(61410))) +
                s.Sep() + documento + Titulo(s, 61411) + s.Sep() + QStringLiteral("C.Descripcion") +
                Titulo(s, 61412) + s.Sep() +
                s.FormatoFecha(QStringLiteral("V.FechaCreacion"), Titulo(s, 61413)) + s.Sep() +
                QStringLiteral("V.idUsuario") + Titulo(s, 61414) + s.Sep() + QStringLiteral("V.GranTotal") +
                Titulo(s, 61415) + s.Sep() +
                s.sIIF(QStringLiteral("V.SubTotal <> 0"),
                       QStringLiteral("(((V.Descuentos + V.OtroDescuento) * 100) / V.SubTotal)"), QStringLiteral("0"),
                       Titulo(s, 61416)) +
                s.Sep() + QStringLiteral("V.Notas") + Titulo(s, 61417) + s.Sep() + QStringLiteral("V.AnuladoPor") +
                Titulo(s, 61418) +
                QStringLiteral(" FROM Ventas AS V INNER JOIN Clientes AS C ON C.idCliente = V.idCliente LEFT JOIN "
                               "Documentos AS D ON V.idVenta = D.idVenta AND (D.Tipo = ") +
                QString::number(kTipoFactura) + QStringLiteral(" OR D.Tipo = ") + QString::number(kTipoNotaCredito) +
                QStringLiteral(") WHERE V.idCompania = ") + s.Strg(compania, false) +
                QStringLiteral(" AND V.VentaRealizada = ") + s.sTrue() + QStringLiteral(" AND V.PuntoDeVenta = ") +
                s.sTrue() + QStringLiteral(" AND V.EsNota <> ") + s.sTrue();
  if (tipo == kSinDocumento) {
    sql += QStringLiteral(" AND D.Tipo IS NULL");
  } else if (tipo == kPorFactura || tipo == kPorNotaCredito) {
    sql += QStringLiteral(" AND D.Tipo = ") +
           QString::number(tipo == kPorFactura ? kTipoFactura : kTipoNotaCredito) +
           QStringLiteral(" AND D.Numero = ") + QString::number(numero);
  }
  sql += servidorVWeb ? QStringLiteral(" ORDER BY V.FechaCreacion DESC") : QStringLiteral(" ORDER BY V.idVenta DESC");
  return sql;
}

QString ConsultaVentasGuardadasPos::PromptNumero(qint32 tipo) {
  if (tipo != kPorFactura && tipo != kPorNotaCredito) return {};
  return Core::CargarTextoRecurso(61405) + Core::CargarTextoRecurso(tipo == kPorFactura ? 61406 : 61407) +
         Core::CargarTextoRecurso(61408);
}

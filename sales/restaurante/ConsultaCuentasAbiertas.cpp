/*
 * Builds the text of the open accounts query without running it. The fixed conditions come first
 * and each filter in use adds its own AND, so the text ends inside the WHERE and a caller can
 * append further conditions or an ORDER BY.
 */
#include "restaurante/ConsultaCuentasAbiertas.h"

#include "clsSQLSyntaxEngine.h"

QString ConsultaCuentasAbiertas::SQL(const clsSQLSyntaxEngine& s, const Filtro& f, bool corto) {
  QString sql = corto ? QStringLiteral("SELECT V.idVenta, v.idVenta AS ") + s.nC(QStringLiteral("Cuenta")) +
                            QStringLiteral(", V.Ambiente, V.Mesa, V.idUsuario, V.FechaCreacion, V.GranTotal ")
                      : QStringLiteral("SELECT V.idVenta, V.Ambiente, V.Mesa, V.idUsuario, C.Descripcion AS Cliente, "
                                       "V.FechaCreacion, V.GranTotal, V.FormaDePagoSugerido, V.SerialIFProforma, V.RWVS ");
  // The left join keeps accounts without a customer in the list, with Cliente null in the long
  // form.
  sql += QStringLiteral(" FROM Ventas AS V LEFT JOIN Clientes AS C ON V.idCliente = C.idCliente WHERE "
                        "V.VentaRealizada = ") +
         s.sFalse() + QStringLiteral(" AND Borrador = ") + s.sTrue() + QStringLiteral(" AND Anulado = ") + s.sFalse() +
         QStringLiteral(" AND  V.PuntoDeVenta = ") + s.sTrue();
  sql += f.Ambiente.isEmpty() ? QStringLiteral(" AND V.Ambiente IS NOT NULL")
                              : QStringLiteral(" AND V.Ambiente = ") + s.Strg(f.Ambiente, false);
  // With a user given, todasLasCuentas true and usuarioSiempre false, no user condition is added
  // and every user's accounts are listed.
  if (!f.Usuario.isEmpty() && (f.usuarioSiempre || !f.todasLasCuentas))
    sql += QStringLiteral(" AND V.idUsuario = ") + s.Strg(f.Usuario, false);
  if (!f.Mesa.isEmpty()) sql += QStringLiteral(" AND V.Mesa = ") + s.Strg(f.Mesa, false);
  if (!f.Cliente.isEmpty()) sql += QStringLiteral(" AND V.idCliente = ") + s.Strg(f.Cliente, false);
  if (f.idVenta > 0) sql += QStringLiteral(" AND V.idVenta = ") + QString::number(f.idVenta);
  return sql;
}

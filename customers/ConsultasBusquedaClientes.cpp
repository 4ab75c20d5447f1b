/*
 * Composes the SELECT behind the customer look-up and registers its builder under number 0. The
 * search context supplies the SQL dialect, the session's company and branch, the typed text and
 * the column captions. The column list and the join to the balances are common to all the
 * searches; what varies is the filter or the ranking added at the end.
 */
#include "ConsultasBusquedaClientes.h"

#include "clsSQLSyntaxEngine.h"
#include "registro/ContextoConsultaBusqueda.h"
#include "registro/RegistroConsultasBusqueda.h"

namespace {
using C = ContextoConsultaBusqueda;

QString clientes(const C& c) {
  const clsSQLSyntaxEngine& s = c.s();
  const C::Entorno& e = c.entorno();
  const C::Busqueda& b = c.busqueda();
  // Ranked by the full-text engine where it applies.
  static const QStringList columnasFTS{QStringLiteral("idCliente"),     QStringLiteral("Descripcion"),
                                       QStringLiteral("Representante"), QStringLiteral("Direccion"),
                                       QStringLiteral("RIF"),           QStringLiteral("Telefonos"),
                                       QStringLiteral("Observaciones"), QStringLiteral("email")};
  // An empty result means there is no full-text source to rank by, and a typed text is then
  // searched with condicionBusqueda further down.
  const QString rangoFTS = c.rangoTextoCompleto(QStringLiteral("Clientes"), columnasFTS);
  c.formato(C::kFormatoUno);
  const QString columnas = C::unir({
      QStringLiteral("Clientes.idCliente"), QStringLiteral("Clientes.idCliente AS ") + c.caption(C::kCodigo),
      QStringLiteral("Clientes.Descripcion AS ") + c.alias(QStringLiteral("Nombre o Razón Social")),
      QStringLiteral("Clientes.Referencia"), QStringLiteral("Clientes.Representante"),
      QStringLiteral("Clientes.Telefonos AS ") + c.caption(C::kTelefonos),
      QStringLiteral("Clientes.VendedorPredeterminado AS ") + c.caption(C::kVendedor),
      QStringLiteral("S.SaldoPendiente AS ") + c.alias(QStringLiteral("Saldo Pendiente")),
      QStringLiteral("S.SaldoVencido AS ") + c.alias(QStringLiteral("Saldo Vencido")),
  });
  // The company and branch tests belong to the ON clause, so a customer without a balance row
  // still appears, with null balances. In a WHERE clause they would drop that customer.
  QString fuente = QStringLiteral("Clientes LEFT JOIN SaldosClientes S ON Clientes.idCliente = S.id AND S.idCompania = ") +
                   s.Strg(e.compania) + QStringLiteral(" AND S.idSedeCompania = ") + s.Strg(e.sede);
  const bool directo = b.modoBusqueda.compare(QLatin1String(C::kModoDirecto), Qt::CaseInsensitive) == 0;
  const QString activo = QStringLiteral("Clientes.Activo = ") + s.sTrue();

  if (c.hayTexto() && !directo && !rangoFTS.isEmpty()) {
    // Ranked by the full-text engine; inactive customers are found too.
    return QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ") + fuente + QStringLiteral(" INNER JOIN ") +
           rangoFTS + QStringLiteral(" Q ON Clientes.idCliente = Q.ClaveFTS ORDER BY Q.RangoFTS DESC");
  }
  QString condicion;
  // A direct search matches the exact code and leaves out the active test, so it also finds an
  // inactive customer.
  if (c.hayTexto() && directo) {
    condicion = C::donde({QStringLiteral("Clientes.idCliente = ") + s.Strg(b.texto)});
  } else if (c.hayTexto()) {
    condicion = C::donde({activo, c.condicionBusqueda({QStringLiteral("Clientes.idCliente"),
                                                       QStringLiteral("Clientes.Descripcion"),
                                                       QStringLiteral("Clientes.Representante"),
                                                       QStringLiteral("Clientes.Referencia")},
                                                      true)});
  } else if (!b.infoAdic01.isEmpty()) {
    // A non-empty infoAdic01 acts only as a switch here; its content does not enter the query.
    // EXISTS gives one row per customer however many movements there are, where a join would
    // repeat the customer for each of them.
    condicion = C::donde({QStringLiteral("EXISTS (SELECT 1 FROM MovimientoCuenta M WHERE M.idCliente = Clientes.idCliente "
                                         "AND M.idCompania = ") +
                          s.Strg(e.compania) + u')'});
  } else {
    condicion = C::donde({activo});
  }
  return QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ") + fuente + condicion;
}

}  // namespace

void ConsultasBusquedaClientes::Registrar() { RegistroConsultasBusqueda::Registrar(0, clientes); }

#include "registro/ConsultasBusquedaPendientes.h"

#include <QtDebug>

#include "clsSQLSyntaxEngine.h"
#include "registro/ContextoConsultaBusqueda.h"
#include "registro/RegistroConsultasBusqueda.h"

namespace {
using C = ContextoConsultaBusqueda;

QString proveedores(const C& c) {
  const clsSQLSyntaxEngine& s = c.s();
  const C::Entorno& e = c.entorno();
  const C::Busqueda& b = c.busqueda();
  c.formato(C::kFormatoDos);
  const QString columnas = C::unir({
      QStringLiteral("Proveedores.idProveedor"), QStringLiteral("Proveedores.idProveedor AS ") + c.caption(C::kCodigo),
      QStringLiteral("Proveedores.Descripcion AS ") + c.caption(C::kDescripcion),
      QStringLiteral("Proveedores.email AS ") + c.alias(QStringLiteral("Direccion Email")),
      QStringLiteral("Proveedores.Telefonos"), QStringLiteral("Proveedores.Fax"),
      QStringLiteral("Proveedores.DiasCredito AS ") + c.caption(C::kDiasCredito),
      QStringLiteral("S.SaldoPendiente AS ") + c.alias(QStringLiteral("Saldo Pendiente")),
      QStringLiteral("S.SaldoVencido AS ") + c.alias(QStringLiteral("Saldo Vencido")),
  });
  const QString fuente =
      QStringLiteral("Proveedores LEFT JOIN SaldosProveedores S ON Proveedores.idProveedor = S.id AND S.idCompania = ") +
      s.Strg(e.compania) + QStringLiteral(" AND S.idSedeCompania = ") + s.Strg(e.sede);
  bool filtrosValidos = true;
  QString filtro = FiltroBusqueda::Condiciones(b.filtros, s, filtrosValidos);
  if (!filtrosValidos) {
    qWarning("ConsultasBusquedaFichas: a supplier filter that cannot be written; the look-up lists nothing");
    filtro = C::NingunaFila();
  }
  QStringList condiciones;
  if (c.hayTexto()) {
    condiciones << c.condicionBusqueda({QStringLiteral("Proveedores.idProveedor"), QStringLiteral("Proveedores.Descripcion"),
                                        QStringLiteral("Proveedores.Representante"), QStringLiteral("Proveedores.Direccion"),
                                        QStringLiteral("Proveedores.Telefonos")},
                                       true);
  } else if (!b.infoAdic01.isEmpty()) {
    condiciones << QStringLiteral(
                       "EXISTS (SELECT 1 FROM MovimientoCuenta M WHERE M.idProveedor = Proveedores.idProveedor AND "
                       "M.idCompania = ") +
                       s.Strg(e.compania) + u')';
  }
  condiciones << filtro;
  return QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ") + fuente + C::donde(condiciones);
}

// The purchases of the session's company and branch, by number; the column
// format stays the caller's.
QString compras(const C& c) {
  const clsSQLSyntaxEngine& s = c.s();
  const C::Entorno& e = c.entorno();
  return c.porNumero(
      C::unir({QStringLiteral("Compras.idCompra"), QStringLiteral("Compras.idCompra AS ") + c.caption(C::kCodigo),
               QStringLiteral("Compras.idSedeCompania AS Sede"),
               s.CampoSiNo(QStringLiteral("Compras.OrigenCompra"), QStringLiteral("Importacion")),
               QStringLiteral("Compras.Imp_NumeroPlanilla AS Planilla"),
               QStringLiteral("Compras.FechaCreacion AS ") + c.caption(C::kFecha),
               QStringLiteral("Compras.Total AS ") + c.caption(C::kMonto),
               s.CampoSiNo(QStringLiteral("Compras.CreditoFiscalDeducible"), QStringLiteral("CrFisDed")),
               QStringLiteral("Compras.Documento AS ") + c.caption(C::kDocumento),
               QStringLiteral("Compras.NumeroPedido AS ") + c.alias(QStringLiteral("Pedido")),
               QStringLiteral("Compras.ComprobanteRetencion AS Retencion"),
               QStringLiteral("Proveedores.idProveedor AS ") + c.caption(C::kProveedor),
               QStringLiteral("Proveedores.Descripcion AS ") + c.caption(C::kDescripcionSinAcento),
               QStringLiteral("Compras.idEntrada AS ") + c.caption(C::kIngreso)}),
      QStringLiteral("Compras LEFT JOIN Proveedores ON Compras.idProveedor = Proveedores.idProveedor"),
      QStringLiteral("Compras.idCompania = ") + s.Strg(e.compania) + QStringLiteral(" AND Compras.idSedeCompania = ") +
          s.Strg(e.sede),
      QStringLiteral("Compras.idCompra"));
}

QString personal(const C& c) {
  c.formato(C::kFormatoDos);
  return c.simple(QStringLiteral("Personal"),
                  {QStringLiteral("idPersonal"), QStringLiteral("idPersonal AS ") + c.caption(C::kCodigo),
                   QStringLiteral("Nombre AS ") + c.caption(C::kNombre), QStringLiteral("Numero"),
                   QStringLiteral("Telefonos AS ") + c.caption(C::kTelefonos)},
                  {QStringLiteral("idPersonal"), QStringLiteral("Nombre"), QStringLiteral("Telefonos")}, false,
                  QStringLiteral("Oculto = ") + c.s().sFalse());
}

// Only the operations users may choose.
QString operacionesCaja(const C& c) {
  c.formato(C::kFormatoUno);
  return c.simple(QStringLiteral("OperacionCaja"),
                  {QStringLiteral("idOperacionCaja"), QStringLiteral("idOperacionCaja AS ") + c.caption(C::kCodigo),
                   QStringLiteral("Descripcion AS ") + c.caption(C::kDescripcion)},
                  {QStringLiteral("idOperacionCaja"), QStringLiteral("Descripcion")}, true,
                  QStringLiteral("Usuario = ") + c.s().sTrue());
}

}  // namespace

void ConsultasBusquedaPendientes::Registrar() {
  RegistroConsultasBusqueda::Registrar(1, proveedores);
  RegistroConsultasBusqueda::Registrar(35, compras);
  RegistroConsultasBusqueda::Registrar(36, personal);
  RegistroConsultasBusqueda::Registrar(55, operacionesCaja);
}

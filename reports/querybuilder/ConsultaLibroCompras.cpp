#include "ConsultaLibroCompras.h"

#include <QTime>

#include "CompraAfectadaNota.h"
#include "IAplicacion.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/ImpuestosPais.h"
#include "companias/TextosPais.h"
#include "engine/AlcanceCompania.h"

ConsultaListadoReporte ConsultaLibroCompras::Base(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                                  const QDateTime& desde, const QDateTime& hasta) {
  const QString t = s.sTrue();
  const QString nulo = QStringLiteral("NULL");
  const QString conCredito = QStringLiteral("C.CreditoFiscal = ") + t;
  const QString retenido = s.sIIF(QStringLiteral("CI.MontoRetencion <> 0"), QStringLiteral("CI.MontoRetencion"), nulo);
  const QString nd = s.Strg(QStringLiteral("N.D."));
  auto numero = [&](int tipo, const char* alias) {
    return s.sIIF(QStringLiteral("C.TipoDocumento=") + QString::number(tipo), QStringLiteral("C.Documento"), nulo) +
           QLatin1Char(' ') + QLatin1String(alias) + QStringLiteral(", ");
  };
  // The figures of a tax row; a purchase without tax rows is one line of
  // its own amounts, untaxed but for its header's tax.
  const QString exento = QStringLiteral("COALESCE(CI.Exento + CI.RedExento, C.Total - C.Impuesto)");
  const QString base = QStringLiteral("COALESCE(CI.BaseImponible + CI.RedBI, 0)");
  const QString impuesto = QStringLiteral("COALESCE(CI.Impuesto + CI.RedImpuesto, C.Impuesto)");
  // The rate's class in the words of the book's company.
  const QString clase = ImpuestosPais::NombreClaseSQL(s, alcance.CompaniaPais, QStringLiteral("I"));
  // The discount on the purchase's total is owed off the whole document,
  // not off one tax: its first line carries it (the book lists a
  // purchase's tax rows in their key's order), so its lines add up to what
  // the purchase owes; the tax each line shows stays the supplier's.
  const QString descuento = s.sIIF(QStringLiteral("CI.idImpuesto IS NULL OR CI.idImpuesto = (SELECT "
                                                  "MIN(CX.idImpuesto) FROM Compras_Impuestos CX WHERE CX.idCompra = "
                                                  "C.idCompra)"),
                                   QStringLiteral("COALESCE(C.DescuentoAlTotal, 0)"), QStringLiteral("0"));
  const QString todo = u'(' + exento + QStringLiteral(" + ") + base + QStringLiteral(" + ") + impuesto + u')';

  ConsultaListadoReporte q;
  q << QStringLiteral("SELECT C.FechaFactura cpoFECHA, P.Descripcion cpoPROVEEDORDESCRIPCION, ") +
           s.sIIF(QStringLiteral("P.RIF IS NULL AND C.OrigenCompra=1"), s.Strg(QStringLiteral("N/D")),
                  QStringLiteral("P.RIF")) +
           QStringLiteral(" cpoPROVEEDORRIF, C.Imp_NumeroPlanilla cpoPLANILLAIMPORTACION, ") +
           numero(0, "cpoNUMEROFACTURA") + numero(6, "cpoNUMERONC") + numero(5, "cpoNUMEROND") +
           numero(1, "cpoNUMERONE") +
           // The kind of the document in its short name (FAC, NC, ND, NE),
           // the book's "TIPO DOC." column.
           QStringLiteral("(SELECT TDF.Abreviatura FROM TiposDocumentosFiscales TDF WHERE TDF.Codigo = "
                          "C.TipoDocumento) cpoABREVIATURADOCUMENTO, ") +
           // Purchases keep no fiscal nature of their own: every one in
           // the book is a registration, as the sales documents record.
           s.Strg(QStringLiteral("01-Reg.")) +
           QStringLiteral(
               " cpoTIPOTRANSACCION, C.DocumentoAfectado cpoNUMEROFACTURAAFECTADA, C.NumeroControl "
               "cpoNUMEROCONTROL, ") +
           s.sIIF(conCredito, base, QStringLiteral("0")) + QStringLiteral(" cpoBASEIMPONIBLE, ") +
           s.sIIF(conCredito, impuesto, QStringLiteral("0")) + QStringLiteral(" cpoIMPUESTO, ") +
           // Each line's total is what its columns add to, less the
           // discount it carries: its share of what the purchase owes,
           // which its lines add up to.
           u'(' + todo + QStringLiteral(" - ") + descuento +
           QStringLiteral(") cpoGRANTOTAL, ") + exento +
           QStringLiteral(
               " cpoEXENTO, (CI.Alicuota * 100) cpoALICUOTA, CI.idImpuesto "
               "cpoCODIGOIMPUESTO, P.TipoFiscalProveedor cpoTIPOFISCALPROVEEDOR, CI.MontoRetencion "
               "cpoMONTORETENCIONGENERAL, C.ComprobanteRetencion cpoCOMPROBANTERETENCIONIVA, ") +
           s.sIIF(QStringLiteral("P.TipoFiscalProveedor = ") + nd, retenido, nulo) +
           QStringLiteral(" cpoMONTORETENCIONTERCEROS, ") +
           s.sIIF(
               QStringLiteral("P.TipoFiscalProveedor <> ") + nd + QStringLiteral(" OR P.TipoFiscalProveedor IS NULL"),
               retenido, nulo) +
           QStringLiteral(" cpoMONTORETENCION, ") +
           // A purchase without a right to fiscal credit is all of it one
           // without it, its tax included: what its line adds to before
           // the discount it carries.
           s.sIIF(conCredito, s.sIIF(exento + QStringLiteral(" = 0"), nulo, exento), todo) +
           QStringLiteral(" cpoSDCF, ") +
           descuento +
           QStringLiteral(" cpoDESCUENTO, ") +
           // The figures of the row whatever the credit, the purchase's own
           // and what the return reads (CuadreLibroFiscal).
           base + QStringLiteral(" cpoBASECOMPRA, ") + impuesto + QStringLiteral(" cpoIMPUESTOCOMPRA, ") +
           s.sIIF(conCredito, QStringLiteral("1"), QStringLiteral("0")) + QStringLiteral(" cpoCREDITOFISCAL, ") +
           // A supplier's note counts its credit as the purchase it
           // adjusts does, so the return nets it against that credit.
           s.sIIF(conCredito + QStringLiteral(" AND ") + CompraAfectadaNota::CondicionDeducible(s, QStringLiteral("C")),
                  QStringLiteral("1"), QStringLiteral("0")) +
           QStringLiteral(
               " cpoCREDITODEDUCIBLE, C.idCompra cpoCODIGOCOMPRA, C.Total cpoTOTALDOCUMENTO, C.Impuesto "
               "cpoIMPUESTODOCUMENTO, C.OrigenCompra cpoORIGENCOMPRA, I.IndiceClase cpoINDICECLASE, ") +
           clase + QStringLiteral(" cpoCLASE, ") +
           s.Concat({s.sIIF(QStringLiteral("C.OrigenCompra=1"), s.Strg(QStringLiteral("COMPRAS IMPORTACION ")),
                            s.Strg(QStringLiteral("COMPRAS INTERNAS "))),
                     clase, s.Strg(QStringLiteral(":"))}) +
           QStringLiteral(
               " cpoALICUOTADESC FROM ( Compras AS C LEFT JOIN (Compras_Impuestos AS CI LEFT JOIN Impuestos AS I ON "
               "CI.idImpuesto = I.idImpuesto) ON C.idCompra = CI.idCompra ) LEFT JOIN Proveedores AS P ON "
               "C.idProveedor = P.idProveedor");
  q.Condicion(QStringLiteral("C.Fiscal = ") + t);
  q.CondicionPeriodo(QStringLiteral("C.FechaCreacion"), desde, hasta);
  // The company and branch chosen for the reports; nothing when the scope
  // restricts nothing, so no keyword is left dangling.
  q.CondicionAlcance(alcance, QStringLiteral("C"), true, false);
  return q;
}

QString ConsultaLibroCompras::OrdenLibro() {
  return QStringLiteral(" ORDER BY C.FechaFactura ASC, C.idCompra ASC, CI.idImpuesto ASC");
}

QString ConsultaLibroCompras::OrdenResumen() {
  return QStringLiteral(" ORDER BY C.OrigenCompra DESC, CI.idImpuesto ASC, C.FechaFactura ASC, C.idCompra ASC");
}

void ConsultaLibroCompras::MesDelDia(const QDate& dia, QDateTime& desde, QDateTime& hasta) {
  const QDate primero(dia.year(), dia.month(), 1);
  desde = QDateTime(primero, QTime(0, 0));
  hasta = QDateTime(primero.addMonths(1).addDays(-1), QTime(0, 0));
}

QString ConsultaLibroCompras::DatosFiscalesCompania(IAplicacion* app) {
  if (!app) return {};
  const QString crlf = QStringLiteral("\r\n");
  const struct {
    QString etiqueta;
    QString valor;
  } lineas[] = {{TextosPais::NombreIdentificacion(app->Compania_Pais()) + QStringLiteral(": "), app->Compania_RIF()},
                {QStringLiteral("DOMICILIO FISCAL: "), app->Compania_Direccion()},
                {QStringLiteral("TELEFONOS: "), app->Compania_Telefonos()}};
  QString r;
  for (const auto& l : lineas)
    if (!l.valor.isEmpty()) r += l.etiqueta + l.valor + crlf;
  return r;
}

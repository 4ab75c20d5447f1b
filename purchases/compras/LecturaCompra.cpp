/*
 * Loads one stored purchase, finds the purchase numbers next to it and looks up supplier data,
 * with read-only queries. Leer fills a local record from the row, adds the import data, the
 * supplier's name and the tax rows, and hands it over only when all required parts were read. The
 * purchase queries share the company and branch given at construction. Only Leer sets
 * UltimoError(); the other lookups answer a failed query the same way as a missing row.
 */
#include "compras/LecturaCompra.h"

#include <QVariant>

#include <algorithm>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "stock/CostosImportacion.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"

namespace {

// NULL and a value that is not a valid date both give no value, so callers have a single empty
// case to handle.
std::optional<QDateTime> fecha(const clsRecordset& rs, const char* campo) {
  const QString c = QLatin1String(campo);
  if (rs.EsNulo(c)) return std::nullopt;
  const QDateTime f = rs.FechaHora(c);
  if (!f.isValid()) return std::nullopt;
  return f;
}

// A column absent from the table gives an empty text, so the purchase still loads on a database
// without it.
QString texto(const clsRecordset& rs, const char* campo) {
  const QString c = QLatin1String(campo);
  return rs.ExisteCampo(c) ? rs.Texto(c) : QString();
}

}  // namespace

LecturaCompra::LecturaCompra(clsDB& db, QString idCompania, QString idSedeCompania)
    : db_(db), compania_(std::move(idCompania)), sede_(std::move(idSedeCompania)) {}

// `c` stays untouched unless the result is Leida. The engine has no such protection: a failure
// while its tax rows load can leave it partly filled.
LecturaCompra::Resultado LecturaCompra::Leer(qint32 idCompra, CompraGuardada& c, clsImpuesto* motor) {
  error_.clear();
  clsRecordset rs;
  // The whole row is selected because the optional columns are tested on it and the import reader
  // takes its own fields from the same recordset.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT * FROM Compras WHERE idCompra = ? AND idCompania = ? AND "
                                       "idSedeCompania = ?"),
                        {idCompra, compania_, sede_}, {.avisarError = false})) {
    error_ = db_.UltimoError().text();
    return Resultado::Error;
  }
  if (rs.Eof()) return Resultado::NoExiste;
  CompraGuardada x;
  x.idCompra = rs.Entero(QStringLiteral("idCompra"));
  x.idProveedor = rs.Texto(QStringLiteral("idProveedor"));
  x.FechaCreacion = fecha(rs, "FechaCreacion");
  x.FechaFactura = fecha(rs, "FechaFactura");
  x.Vencimiento = fecha(rs, "Vencimiento");
  x.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  x.Documento = rs.Texto(QStringLiteral("Documento"));
  x.NumeroControl = rs.Texto(QStringLiteral("NumeroControl"));
  x.DocumentoAfectado = rs.Texto(QStringLiteral("DocumentoAfectado"));
  x.NumeroPedido = rs.Texto(QStringLiteral("NumeroPedido"));
  x.TipoDocumento = rs.Entero(QStringLiteral("TipoDocumento"));
  x.Fiscal = rs.Logico(QStringLiteral("Fiscal"));
  x.CreditoFiscal = rs.Logico(QStringLiteral("CreditoFiscal"));
  x.CreditoFiscalDeducible = rs.Logico(QStringLiteral("CreditoFiscalDeducible"));
  x.Importacion = rs.Entero(QStringLiteral("OrigenCompra")) == 1;
  x.Total = rs.MontoCampo(QStringLiteral("Total"));
  x.DescuentoAlTotal = rs.MontoCampo(QStringLiteral("DescuentoAlTotal"));
  x.ComprobanteRetencion = texto(rs, "ComprobanteRetencion");
  x.TipoHechoEconomico = texto(rs, "TipoHechoEconomicoCompra");
  x.SubTipoHechoEconomico = texto(rs, "SubTipoHechoEconomicoCompra");
  if (x.Importacion) {
    x.NumeroPlanilla = texto(rs, "Imp_NumeroPlanilla");
    typeDatosImportacion d;
    // A row without the import columns shows the purchase without them.
    if (CostosImportacion::LeerDatosImportacionRs(rs, d)) x.DatosImportacion = d;
  }
  // A name that cannot be read stays empty and does not fail the load.
  x.NombreProveedor = NombreProveedor(x.idProveedor);
  // Tax rows are read for fiscal purchases only. For the others, the engine passed in is left as
  // it came.
  if (motor && x.Fiscal &&
      !AlmacenImpuestos::CargarDocumento(db_, *motor, AlmacenImpuestos::kCompra, x.idCompra, Monto())) {
    error_ = motor->UltimoError();
    return Resultado::Error;
  }
  c = x;
  return Resultado::Leida;
}

// Numbers may have gaps and `desde` itself need not exist: with purchases 3, 7 and 9, the next
// after 7 is 9 and the previous before 5 is 3.
std::optional<qint32> LecturaCompra::Vecina(qint32 desde, bool siguiente, const QString& proveedor) {
  QString sql = siguiente ? QStringLiteral("SELECT MIN(idCompra) FROM Compras WHERE idCompra > ?")
                          : QStringLiteral("SELECT MAX(idCompra) FROM Compras WHERE idCompra < ?");
  sql += QStringLiteral(" AND idCompania = ? AND idSedeCompania = ?");
  // Values are bound by position, so they follow the order of the marks: the number, the company,
  // the branch and last the supplier.
  QVariantList v{desde, compania_, sede_};
  if (!proveedor.isEmpty()) {
    sql += QStringLiteral(" AND idProveedor = ?");
    v.push_back(proveedor);
  }
  clsRecordset rs;
  // MIN and MAX return a row even when nothing matches, with NULL in it, so Eof alone would not
  // detect the end of the list.
  if (!db_.AbrirRsParam(rs, sql, v, {.avisarError = false}) || rs.Eof() || rs.Valor(0).isNull()) return std::nullopt;
  return static_cast<qint32>(rs.Valor(0).toLongLong());
}

qint32 LecturaCompra::DiasCreditoProveedor(const QString& idProveedor) {
  clsRecordset rs;
  if (idProveedor.isEmpty() ||
      !db_.AbrirRsParam(rs, QStringLiteral("SELECT DiasCredito FROM Proveedores WHERE idProveedor = ?"), {idProveedor},
                        {.avisarError = false}) ||
      rs.Eof())
    return 0;
  // A negative number of days counts as 0, so a due date worked out from it cannot fall before its
  // starting date.
  return std::max(0, rs.Entero(QStringLiteral("DiasCredito")));
}

QString LecturaCompra::NombreProveedor(const QString& idProveedor) {
  clsRecordset rs;
  if (idProveedor.isEmpty() ||
      !db_.AbrirRsParam(rs, QStringLiteral("SELECT Descripcion FROM Proveedores WHERE idProveedor = ?"), {idProveedor},
                        {.avisarError = false}) ||
      rs.Eof())
    return QString();
  return rs.Texto(QStringLiteral("Descripcion"));
}

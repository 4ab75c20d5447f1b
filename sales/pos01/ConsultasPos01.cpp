/*
 * Looks up what a sale needs from the database: sellers, warehouses and whether a customer exists.
 * Each lookup returns false when the read fails and hands its findings back through reference
 * arguments. The queries opened here turn the error notice off, so the caller must act on a false
 * result.
 */
#include "pos01/ConsultasPos01.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "comunes/ConsultasDocumento.h"
#include "traslados/ListaDepositos.h"

// codigos and seleccion are written only after the query has opened, so a failed read leaves the
// caller's values as they were.
bool ConsultasPos01::Vendedores(const QString& vendedorAsignado, bool ventaAbierta, QStringList& codigos,
                                qint32& seleccion) {
  const QString sql =
      ConsultasDocumento::SQLVendedores(db_.Sintaxis(), vendedorAsignado, ventaAbierta, false, !ventaAbierta);
  clsRecordset rs;
  if (!db_.AbrirRs(rs, sql, {.avisarError = false})) return false;
  QStringList filas;
  for (; !rs.Eof(); rs.MoveNext()) filas << rs.Texto(QStringLiteral("idPersonal"));
  codigos = ConsultasDocumento::CompletarVendedores(filas, true, seleccion);
  return true;
}

bool ConsultasPos01::Depositos(const QString& usuario, const QString& inv, QStringList& codigos, QString& seleccion) {
  ListaDepositos lista(db_, usuario, inv);
  ListaDepositos::Filtro f;
  f.PuntoDeVenta = true;
  f.TipoCero = true;
  QString inventario = inv;
  if (!lista.Llenar(f, inventario)) return false;
  codigos = lista.Codigos();
  // The inventory's own DEF while the station names none of its own: a
  // warehouse added later that sorts first does not take the sales.
  seleccion = codigos.contains(QStringLiteral("DEF")) ? QStringLiteral("DEF") : lista.Seleccion();
  return true;
}

QString ConsultasPos01::SQLCliente(const QString& idCliente) const {
  return QStringLiteral("SELECT * FROM Clientes WHERE idCliente=") + db_.Sintaxis().Strg(idCliente) +
         QStringLiteral(";");
}

bool ConsultasPos01::ClienteExiste(const QString& idCliente, bool& existe) {
  clsRecordset rs;
  // Cleared before the query, so a failed read also leaves it false; only the return value tells
  // "not found" from "not read".
  existe = false;
  if (!db_.AbrirRs(rs, SQLCliente(idCliente), {.avisarError = false})) return false;
  existe = !rs.Eof();
  rs.Close();
  return true;
}

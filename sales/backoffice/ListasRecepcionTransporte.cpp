/*
 * Reads the three lists one after another, each read only once the one before has succeeded, and
 * takes the entries of the two price questions from resource texts.
 */
#include "backoffice/ListasRecepcionTransporte.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "comunes/ConsultasDocumento.h"
#include "nucleo/Core.h"
#include "traslados/ListaDepositos.h"

// The dialog gives the position of the chosen entry as the answer, so the order here carries
// meaning.
QStringList ListasRecepcionTransporte::OrigenesPrecio() {
  return {Core::CargarTextoRecurso(36877), Core::CargarTextoRecurso(36878), Core::CargarTextoRecurso(36879)};
}

QStringList ListasRecepcionTransporte::ReglasSinPrecio() {
  return {Core::CargarTextoRecurso(36880), Core::CargarTextoRecurso(36881)};
}

bool ListasRecepcionTransporte::Llenar(Listas& listas) {
  // Cleared first, so a call that fails halfway leaves no rows from an earlier one.
  listas = Listas{};
  // Every staff member not hidden, whatever their sale and service marks.
  clsRecordset rs;
  if (!db_.AbrirRs(rs, ConsultasDocumento::SQLVendedores(db_.Sintaxis(), vendedorAsignado_, false, false, true),
                   {.avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) listas.Vendedores << rs.Texto(QStringLiteral("idPersonal"));
  if (listas.Vendedores.isEmpty()) listas.Vendedores << QStringLiteral("DEF");

  ListaDepositos depositos(db_, usuario_, inventario_);
  ListaDepositos::Filtro f;
  f.VentasPorOficina = true;
  // A local copy goes to the call, so inventario_ cannot change through it.
  QString inv = inventario_;
  if (!depositos.Llenar(f, inv)) return false;
  listas.Depositos = depositos.Codigos();
  if (listas.Depositos.isEmpty()) listas.Depositos << QStringLiteral("DEF");

  clsRecordset precios;
  if (!db_.AbrirRs(precios, QStringLiteral("SELECT idLista FROM ListaDePrecios ORDER BY idLista"),
                   {.avisarError = false}))
    return false;
  for (; !precios.Eof(); precios.MoveNext()) listas.ListasPrecios << precios.Texto(QStringLiteral("idLista"));
  // A table without price lists gives false although its query worked.
  return !listas.ListasPrecios.isEmpty();
}

/*
 * Works out the company, branch and inventory for a document from one of three sources. Determinar
 * picks the source: the user's choice, then a point looked up by CompaniaSedeInvPunto, then the
 * session through Actual. The choice excludes the other two, so a cancelled choice does not fall
 * back to the session.
 */
#include "contexto/ContextoCompaniaDocumento.h"

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "nucleo/Core.h"

ContextoCompaniaDocumento::Contexto ContextoCompaniaDocumento::Actual() {
  auto seguridad = Servicio<ServiciosSeguridad>();
  return {seguridad->CodigoCompania(), seguridad->SedeCompania(), Servicio<ServiciosCompania>()->DatosCompania().Inv};
}

ContextoCompaniaDocumento::Contexto ContextoCompaniaDocumento::CompaniaSedeInvPunto(clsDB& db, const QString& punto,
                                                                                    bool& encontrado) {
  // Cleared before the first return, so an empty point and a failed query also leave it false.
  encontrado = false;
  if (punto.isEmpty()) return {};
  clsRecordset rs;
  // The inner join needs the point's branch row too: a point whose branch is missing from
  // CompaniasSede counts as not found.
  if (!db.AbrirRs(rs,
                  QStringLiteral("SELECT P.idCompania, P.idSedeCompania, S.Inv FROM Puntos P INNER JOIN CompaniasSede "
                                 "S ON P.idCompania = S.idCompania AND P.idSedeCompania = S.idCompaniaSede AND "
                                 "P.idPunto = ") +
                      db.Sintaxis().Strg(punto, false),
                  {.soloAvance = true}) ||
      rs.Eof())
    return {};
  encontrado = true;
  return {rs.Texto(QStringLiteral("idCompania")), rs.Texto(QStringLiteral("idSedeCompania")),
          rs.Texto(QStringLiteral("Inv"))};
}

ContextoCompaniaDocumento::Contexto ContextoCompaniaDocumento::Determinar(bool elegir, clsDB*& db,
                                                                          const QString& companiaFija,
                                                                          const QString& punto, bool& encontrado) {
  // Tested before db is filled in, and a null pointer counts as the program's own database.
  const bool propia = db == nullptr || db == Core::BaseDatosAplicacion();
  if (!db) db = Core::BaseDatosAplicacion();
  if (elegir) {
    // The choice lists the companies of the program's own database; one of
    // another database is never taken for them.
    if (!propia) return {};
    // Only the session's branch goes into the choice, as its starting value; the inventory starts
    // empty.
    const Contexto actual = Actual();
    QString sede = actual.idSedeCompania;
    QString inventario;
    bool seAcepto = false;
    const QString compania = Servicio<ServiciosCompania>()->SeleccionarCompaniaInventario(
        seAcepto, true, true, companiaFija, sede, inventario, QString());
    if (compania.isEmpty()) return {};
    return {compania, sede, inventario};
  }
  // db can still be null here when the program has no database open; the session then answers.
  if (!punto.isEmpty() && db) {
    const Contexto c = CompaniaSedeInvPunto(*db, punto, encontrado);
    if (encontrado) return c;
  }
  return Actual();
}

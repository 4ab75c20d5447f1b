/*
 * Builds the text of the account statement query without running it. CamposActor turns the party
 * column into the aliased names of that party's table, and CadenaSQLReporteCuentas uses them in
 * the column list, the join, the filters and the default order. On the way it may ask the user
 * about advances and about including every company, and it writes the answers back into the
 * options, so the caller can read them after the call. The filters are appended one after another
 * to a WHERE that begins with the account, which is why each later one starts with AND.
 */
#include "cuentas/ConsultaEstadoCuenta.h"

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "clsSQLSyntaxEngine.h"
#include "documentos/SQLDocumentosCuenta.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"

bool ConsultaEstadoCuenta::CamposActor(const QString& columnaActor, Actor& a) {
  if (columnaActor == QStringLiteral("idCliente"))
    a = {QStringLiteral("TA.idCliente"), QStringLiteral("TA.Descripcion"), QStringLiteral("TA.Telefonos"),
         QStringLiteral("Clientes")};
  else if (columnaActor == QStringLiteral("idProveedor"))
    a = {QStringLiteral("TA.idProveedor"), QStringLiteral("TA.Descripcion"), QStringLiteral("TA.Telefonos"),
         QStringLiteral("Proveedores")};
  else if (columnaActor == QStringLiteral("idPersonal"))
    a = {QStringLiteral("TA.idPersonal"), QStringLiteral("TA.Nombre"), QStringLiteral("TA.Telefonos"),
         QStringLiteral("Personal")};
  else
    return false;
  return true;
}

QString ConsultaEstadoCuenta::CadenaSQLReporteCuentas(const clsSQLSyntaxEngine& sx, const QString& cuenta,
                                                      const QString& columnaActor, const QString& idActor,
                                                      const QString& idCompania, const QString& idSede, Opciones& o,
                                                      Actor& actor) {
  // The result is not looked at: for a column other than the three known ones, actor keeps what
  // the caller passed in, and the query is built from that.
  CamposActor(columnaActor, actor);
  // Lets a caller write one extra condition or column for all parties: ##descripcionactor##
  // becomes TA.Descripcion for customers and suppliers but TA.Nombre for staff. Columns must be
  // resolved before they are joined to the SELECT, and the condition before the WHERE.
  auto sustituir = [&actor](QString& texto) {
    texto.replace(QStringLiteral("##descripcionactor##"), actor.descripcion);
    texto.replace(QStringLiteral("##telefonoactor##"), actor.telefono);
    texto.replace(QStringLiteral("##tablaactor##"), actor.tabla);
  };
  QString donde = o.agregarWhere;
  QString columnas = o.agregarSelect;
  if (!donde.isEmpty()) sustituir(donde);
  if (!columnas.isEmpty()) sustituir(columnas);

  if (o.preguntarIncluirAdelantos)
    o.incluirAdelantos = ServicioMensajes::MsgBox(QStringLiteral("¿Desea incluir los adelantos realizados?"),
                                                  vb::YesNo | vb::Question, Seguridad::NombreProducto()) == vb::Yes;
  // This return comes after the advances question on purpose of order: a caller with another tipo
  // gets no SQL but still finds the answer in o.incluirAdelantos.
  if (o.tipo != 0) return {};

  // When the user may not be asked, the value the caller set in todasLasCompanias stands.
  if (o.habilitarVariasCompanias) o.todasLasCompanias = Servicio<ServiciosCompania>()->IncluirTodasLasCompanias();
  const bool unaCompania = !o.todasLasCompanias;

  // cpoDESCRIPCIONGENERAL joins concept and documents as "Concepto: Documentos"; the CASE gives
  // the concept alone when Documentos is NULL, so no separator is left dangling. The caller's
  // extra columns follow cpoSoloUnaCompania directly, hence the comma they must bring.
  QString sql = QStringLiteral("SELECT MC.idCompania cpoCompania, ") +
                sx.Concat({sx.Strg(QStringLiteral("Compañía: ")), QStringLiteral("MC.idCompania")}) +
                QStringLiteral(" cpoEtiquetaCompania, MC.idMovimientoCuenta cpoCODIGOMOVIMIENTO, "
                               "MC.idOrigenMovimientoCuenta cpoORIGEN, 1 cpoCONTADOR, MC.Concepto cpoDESCRIPCION, "
                               "MC.Documentos cpoDOCUMENTOSCUENTA, CASE WHEN MC.Documentos IS NULL THEN MC.Concepto "
                               "ELSE ") +
                sx.Concat({QStringLiteral("MC.Concepto"), sx.Strg(QStringLiteral(": ")), QStringLiteral("MC.Documentos")}) +
                QStringLiteral(" END cpoDESCRIPCIONGENERAL, MC.Vencimiento cpoVENCE, MC.Debe cpoDEBE, MC.Haber "
                               "cpoHABER, (MC.Debe - MC.Haber) cpoSALDO, ") +
                actor.clave + QStringLiteral(" cpoIDACTOR, ") + actor.descripcion + QStringLiteral(" cpoNOMBREACTOR, ") +
                sx.Concat({sx.Strg(QStringLiteral("Teléfonos: ")), actor.telefono}) +
                QStringLiteral(" cpoTELEFONOACTOR, ") + sx.Logico(unaCompania) + QStringLiteral(" cpoSoloUnaCompania ") +
                columnas;
  // Runs while the text still ends in the column list; its counterpart SQLUnirDocumentosCuenta
  // runs once the FROM clause is there and before the WHERE. Moving either call would put its text
  // in the wrong clause.
  SQLDocumentosCuenta::SQLColumnasDocumentosCuenta(sx, sql, false, false);
  sql += QStringLiteral(" FROM (") + actor.tabla + QStringLiteral(" TA INNER JOIN MovimientoCuenta MC ON ") +
         actor.clave + QStringLiteral(" = MC.") + columnaActor +
         QStringLiteral(") LEFT JOIN Personal ON MC.Cobrador = Personal.idPersonal");
  SQLDocumentosCuenta::SQLUnirDocumentosCuenta(sx, sql, o.agregarCamposSedes);

  sql += QStringLiteral(" WHERE MC.idCuenta=") + sx.Strg(cuenta) + u' ';
  if (unaCompania) {
    sql += QStringLiteral(" AND MC.idCompania = ") + sx.Strg(idCompania) + QStringLiteral(" AND MC.idSedeCompania = ") +
           sx.Strg(idSede) + u' ';
  } else {
    // A user with no rows in CompaniasUsuarios meets the NOT EXISTS and sees every branch. A user
    // with rows sees just the movements whose company and branch both match one of them: given
    // A/1, a movement of A/2 stays out.
    const QString u = sx.Strg(o.usuario, false);
    sql += QStringLiteral(" AND (NOT EXISTS (SELECT 1 FROM CompaniasUsuarios CUT WHERE CUT.idUsuario = ") + u +
           QStringLiteral(") OR EXISTS (SELECT 1 FROM CompaniasUsuarios CUM WHERE CUM.idUsuario = ") + u +
           QStringLiteral(" AND CUM.idCompania = MC.idCompania AND CUM.idSedeCompania = MC.idSedeCompania)) ");
  }
  if (!o.todos) sql += QStringLiteral(" AND ") + actor.clave + u'=' + sx.Strg(idActor);
  // The ledger's own columns: the joined tables have columns of the same
  // names.
  sql += QStringLiteral(" AND MC.Valido = ") + sx.sTrue() + QStringLiteral(" AND (MC.Monto + MC.Cancelado) <> 0 ");
  // The credit-note filter applies to receivables alone; for the other accounts the option has no
  // effect.
  if (o.soloMostrarVencimientos && cuenta == QStringLiteral("CXCOBRAR"))
    sql += QStringLiteral(" AND MC.idOrigenMovimientoCuenta <> ") + sx.Strg(QStringLiteral("NCREDITO")) + u' ';
  if (!o.incluirAdelantos)
    sql += QStringLiteral(" AND MC.idOrigenMovimientoCuenta <> ") + sx.Strg(QStringLiteral("ADELANTO")) + u' ';
  // The parentheses keep an OR inside the caller's condition from escaping the filters before it:
  // without them, "a OR b" would let rows through on b alone, whatever their account or company.
  if (!donde.isEmpty()) sql += QStringLiteral(" AND (") + donde + QStringLiteral(") ");
  if (o.sustituirOrden.isEmpty())
    sql += QStringLiteral(" ORDER BY ") + actor.clave + QStringLiteral(" ASC, MC.idCompania ASC, MC.Vencimiento ASC");
  else
    sql += o.sustituirOrden;
  return sql;
}

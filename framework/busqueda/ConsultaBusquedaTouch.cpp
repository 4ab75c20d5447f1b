/*
 * Builds what the touch search needs for a mode: the window title, the instruction, the SQL for
 * the typed text and the position of the row's second value. The functions keep no state, and each
 * switches on the mode by itself, so a new mode needs a case in each of them. Sql leans on the
 * helpers above it for the text filter, the tax id column and the service query. The positions
 * given by ColumnaSecundaria count through the SELECT lists in Sql, so the two must change
 * together. Sql does not apply ModoEfectivo: the caller passes the mode already resolved.
 */
#include "busqueda/ConsultaBusquedaTouch.h"

#include <QStringList>

#include "busqueda/IVentanaBusquedaTouch.h"
#include "companias/TextosPais.h"

namespace {
using M = IVentanaBusquedaTouch;

// "(a LIKE p OR b LIKE p ...)" finding the text literally in any column.
QString cualquiera(const clsSQLSyntaxEngine& s, const QStringList& columnas, const QString& texto) {
  QStringList partes;
  for (const QString& c : columnas) partes << s.CondicionLike(c, texto);
  // The parentheses keep the OR group whole behind an earlier AND. Without them "Oculto = false
  // AND a OR b" would also list hidden rows that match b.
  return QStringLiteral(" (") + partes.join(QStringLiteral(" OR ")) + QStringLiteral(") ");
}

// An empty text adds no condition, so the query lists all its rows. `enlace` is " AND" where the
// query already has a WHERE and " WHERE" where it has none; it needs no trailing space because the
// group begins with one.
QString donde(const clsSQLSyntaxEngine& s, const QString& enlace, const QStringList& columnas, const QString& texto) {
  if (texto.isEmpty()) return {};
  return enlace + cualquiera(s, columnas, texto);
}

// A tax id's column, headed with the country's name for it ("RFC", "NIT"):
// the grid names its columns after the query's.
QString columnaRIF(const clsSQLSyntaxEngine& s, const QString& alias) {
  const QString nombre = TextosPais::NombreIdentificacion();
  // With alias "C" and the name "NIT" this gives C.RIF followed by NIT as passed through nC. With
  // no name the column is left without an alias, since an empty one would break the SELECT.
  return alias + QStringLiteral(".RIF") + (nombre.isEmpty() ? QString() : u' ' + s.nC(nombre));
}

QString detallesServicio(const QString& texto, const ConsultaBusquedaTouch::Entorno& e) {
  const clsSQLSyntaxEngine& s = e.sintaxis;
  // The validity test sits in the join condition, which for an inner join filters as a WHERE would
  // and leaves the WHERE free for the text.
  QString sql = QStringLiteral(
      "SELECT O.idOrden, O.idOrden Codigo, O.FechaCreacion Creado, O.idCliente Cliente, "
      "C.Descripcion Nombre");
  // Added last, so the positions of the columns before it are the same with or without it.
  if (e.srvAplicaActor) sql += QStringLiteral(", O.idPaciente ") + s.nC(e.actor);
  sql += QStringLiteral(
             " FROM OrdenServicios O INNER JOIN OrdenServiciosDetalle OD ON (OD.idOrden = O.idOrden AND "
             "O.Valido = ") +
         s.sTrue() + QStringLiteral(") INNER JOIN Clientes C ON O.idCliente = C.idCliente ");
  // Listed once per matching line: an order with two such lines shows twice.
  const QString rango = (!texto.isEmpty() && e.rangoDetalles) ? e.rangoDetalles(texto) : QString();
  // Here the join itself is the filter: lines missing from the ranked table drop out. The best
  // rank comes first and the order number settles ties. An empty text, no function or an empty
  // answer from it all lead to the LIKE query below.
  if (!rango.isEmpty())
    return sql + QStringLiteral("INNER JOIN ") + rango +
           QStringLiteral(" Q ON (OD.idOrdenServicioDetalle = Q.ClaveFTS) ORDER BY Q.RangoFTS DESC, O.idOrden");
  // Always a condition: an empty text lists every line that has a text.
  return sql + QStringLiteral("WHERE ") + s.CondicionLike(QStringLiteral("OD.Descripcion"), texto) +
         QStringLiteral(" ORDER BY O.idOrden");
}
}  // namespace

qint16 ConsultaBusquedaTouch::ModoEfectivo(qint16 modo, bool capHistoria) {
  // Only the plain customer mode is replaced; any other mode comes back unchanged.
  return (modo == M::kClientes && capHistoria) ? qint16(M::kClientesConServicio) : modo;
}

int ConsultaBusquedaTouch::ColumnaSecundaria(qint16 modo) {
  switch (modo) {
    case M::kClientesConServicio:
    case M::kClientesConServicio2:
      // Counted from 0 in Sql: idCliente, Codigo, Cliente, then the patient at 3. Both customer
      // and patient modes share these first four columns.
      return 3;  // the patient
    case M::kClientes:
    case M::kEmpleados:
      return 2;  // the name
    case M::kClientesYSucursales:
      // The tax id takes position 3 here, which moves idSede to 4; the branch's description
      // follows at 5.
      return 4;  // the branch
    default:
      // Position 0 is the key itself, so it is free to mean that there is no second value, as for
      // items, suppliers and services.
      return 0;
  }
}

QString ConsultaBusquedaTouch::Caption(qint16 modo, const QString& actor) {
  switch (modo) {
    case M::kItems:
    case M::kItems2:
      return QStringLiteral("Búsqueda de Articulos");
    case M::kClientesConServicio:
    case M::kClientesConServicio2:
      return QStringLiteral("Búsqueda de Cliente y/o ") + actor;
    case M::kClientes:
      return QStringLiteral("Búsqueda de Cliente");
    case M::kProveedores:
      return QStringLiteral("Búsqueda de Proveedor");
    case M::kClientesYSucursales:
      return QStringLiteral("Búsqueda de Cliente y Sede");
    case M::kServiciosPorDetalle:
      return QStringLiteral("Búsqueda de Servicios por detalle");
    case M::kEmpleados:
      return QStringLiteral("Búsqueda de Empleado");
    default:
      return {};
  }
}

QString ConsultaBusquedaTouch::Instrucciones(qint16 modo, const QString& actor) {
  QString t;
  switch (modo) {
    case M::kItems:
    case M::kItems2:
      t = QStringLiteral("Introduzca un texto para buscar por código de artículo, descripción, marca o departamento");
      break;
    case M::kClientesConServicio:
      t = QStringLiteral(
          "Introduzca un texto para buscar por nombre de cliente, nombre de paciente o número de historia");
      break;
    case M::kClientes:
    case M::kClientesYSucursales:
      t = QStringLiteral("Introduzca un texto para buscar por nombre o código de cliente");
      break;
    case M::kProveedores:
      // Only the wording follows the country; the column searched is P.RIF in every case.
      t = QStringLiteral("Introduzca un texto para buscar por código, nombre o ") + TextosPais::NombreIdentificacion() +
          QStringLiteral(" de proveedor");
      break;
    case M::kClientesConServicio2:
      t = QStringLiteral("Introduzca un texto para buscar por nombre de cliente, o ") + actor;
      break;
    case M::kServiciosPorDetalle:
      t = QStringLiteral("Introduzca un texto para buscar en detalles de servicios, tales como seriales, fallas, etc.");
      break;
    case M::kEmpleados:
      t = QStringLiteral("Introduzca un texto para buscar por nombre o código de empleado");
      break;
    default:
      break;
  }
  return t + kSufijoInstrucciones;
}

QString ConsultaBusquedaTouch::Sql(qint16 modo, const QString& texto, const Entorno& e) {
  const clsSQLSyntaxEngine& s = e.sintaxis;
  const QString& t = texto;
  switch (modo) {
    case M::kItems:
    case M::kItems2: {
      // The code is selected twice, once as the key in column 0 and once as the column headed
      // Codigo. The other modes do the same.
      QString sql = QStringLiteral(
                        "SELECT idItem, idItem Codigo, Descripcion, idMarca Marca, idDepartamento Departamento "
                        "FROM Items WHERE Activo = ") +
                    s.sTrue() + QStringLiteral(" AND Oculto = ") + s.sFalse();
      // Items of type 0 without serial numbers.
      if (modo == M::kItems2) sql += QStringLiteral(" AND TipoItem = 0 AND RequiereSeriales = ") + s.sFalse();
      return sql +
             donde(s, QStringLiteral(" AND"),
                   {QStringLiteral("idItem"), QStringLiteral("Descripcion"), QStringLiteral("idMarca"),
                    QStringLiteral("idDepartamento")},
                   t) +
             QStringLiteral(" ORDER BY idItem");
    }
    case M::kClientesConServicio:
      // Left joins keep customers who have no patient or history. The Habilitada and Activa tests
      // must stay in the ON clause: in the WHERE they would reject the null history columns and
      // drop those customers. A customer with two patients gives two rows.
      return QStringLiteral(
                 "SELECT DISTINCT C.idCliente, C.idCliente Codigo, C.Descripcion Cliente, CP.idPaciente Paciente, "
                 "H.idHistoria Historia FROM Clientes C LEFT JOIN ClientesPacientes CP ON C.idCliente = "
                 "CP.idCliente LEFT JOIN ServiciosHistorias H ON (CP.idCliente = H.idCliente AND CP.idPaciente = "
                 "H.idPaciente AND H.Habilitada = ") +
             s.sTrue() + QStringLiteral(" AND H.Activa = ") + s.sTrue() + QStringLiteral(")") +
             donde(s, QStringLiteral(" WHERE"),
                   {QStringLiteral("C.idCliente"), QStringLiteral("C.Descripcion"), QStringLiteral("CP.idPaciente"),
                    QStringLiteral("H.idHistoria")},
                   t) +
             QStringLiteral(" ORDER BY C.idCliente, CP.idPaciente, H.idHistoria");
    case M::kClientes:
      // Representante is shown but not searched; the text is matched against code, name and tax id
      // only.
      return QStringLiteral("SELECT C.idCliente, C.idCliente Codigo, C.Descripcion Cliente, ") +
             columnaRIF(s, QStringLiteral("C")) + QStringLiteral(", C.Representante FROM Clientes C ") +
             donde(s, QStringLiteral(" WHERE"),
                   {QStringLiteral("C.idCliente"), QStringLiteral("C.Descripcion"), QStringLiteral("C.RIF")}, t) +
             QStringLiteral(" ORDER BY C.idCliente");
    case M::kProveedores:
      return QStringLiteral("SELECT P.idProveedor, P.idProveedor Codigo, P.Descripcion Proveedor, ") +
             columnaRIF(s, QStringLiteral("P")) + QStringLiteral(", P.Representante FROM Proveedores P ") +
             donde(s, QStringLiteral(" WHERE"),
                   {QStringLiteral("P.idProveedor"), QStringLiteral("P.Descripcion"), QStringLiteral("P.RIF")}, t) +
             QStringLiteral(" ORDER BY P.idProveedor");
    case M::kClientesYSucursales:
      // The inner join leaves out customers without a branch, and one with three branches gives
      // three rows. The text is not matched against the branch.
      return QStringLiteral("SELECT DISTINCT C.idCliente, C.idCliente Codigo, C.Descripcion Cliente, ") +
             columnaRIF(s, QStringLiteral("C")) +
             QStringLiteral(
                 ", CS.idSede, CS.Descripcion DescSede FROM Clientes C INNER JOIN ClientesSedes CS ON "
                 "C.idCliente = CS.idCliente ") +
             donde(s, QStringLiteral(" WHERE"),
                   {QStringLiteral("C.idCliente"), QStringLiteral("C.Descripcion"), QStringLiteral("C.RIF")}, t) +
             QStringLiteral(" ORDER BY C.idCliente, CS.idSede");
    case M::kClientesConServicio2:
      return QStringLiteral("SELECT DISTINCT C.idCliente, C.idCliente Codigo, C.Descripcion Cliente, CP.idPaciente ") +
             s.nC(QStringLiteral("Nombre ") + e.actor) +
             QStringLiteral(" FROM Clientes C LEFT JOIN ClientesPacientes CP ON C.idCliente = CP.idCliente ") +
             donde(s, QStringLiteral(" WHERE"),
                   {QStringLiteral("C.idCliente"), QStringLiteral("C.Descripcion"), QStringLiteral("CP.idPaciente")},
                   t) +
             QStringLiteral(" ORDER BY C.idCliente, CP.idPaciente");
    case M::kServiciosPorDetalle:
      return detallesServicio(t, e);
    case M::kEmpleados:
      // The WHERE is always present, so the text filter is linked with AND.
      return QStringLiteral("SELECT idPersonal, idPersonal Codigo, Nombre FROM Personal WHERE Oculto = ") + s.sFalse() +
             donde(s, QStringLiteral(" AND"), {QStringLiteral("idPersonal"), QStringLiteral("Nombre")}, t) +
             QStringLiteral(" ORDER BY idPersonal");
    default:
      return {};
  }
}

/*
 * Builds the list of company branches a user can choose from and keeps track of the chosen one.
 * Llenar finds out whether the user is restricted, runs the query ConsultaEntradas builds and
 * turns the usable rows into entries; FijarCompania and Seleccionar then move the choice, and
 * CompaniaSeleccionada reads it. The choice is an index into entradas_, with -1 for none, so it
 * means something only for the list as last filled.
 */
#include "companias/ListaSeleccionCompania.h"

#include "companias/TextosCompania.h"
#include "clsDB.h"
#include "clsRecordset.h"

namespace {
// Footer and header lines are printed as stored, without blanks around.
QString linea(const clsRecordset& rs, const QString& campo) { return rs.Texto(campo).trimmed(); }

// Reads the columns by the aliases ConsultaEntradas gives them, such as CodigoSede, DireccionSede
// and NombreSucursal; a column renamed or dropped there has to change here too. `nombre` is the
// description Llenar has already read and found not blank.
typeDatosCompania entradaDe(const clsRecordset& rs, const QString& nombre) {
  typeDatosCompania d;
  d.idCompania = rs.Texto(QStringLiteral("idCompania"));
  d.idCompaniaSede = rs.Texto(QStringLiteral("CodigoSede"));
  d.Inv = rs.Texto(QStringLiteral("Inv"));
  d.Activo = rs.Logico(QStringLiteral("Activo"));
  d.AplicaVelmoraWeb = rs.Logico(QStringLiteral("AplicaVelmoraWeb"));
  d.Descripcion = nombre;
  d.NombreComercial = TextosCompania::Leer(rs.Valor(QStringLiteral("NombreComercial")));
  d.RIF = TextosCompania::Leer(rs.Valor(QStringLiteral("RIF")));
  d.Direccion = TextosCompania::Leer(rs.Valor(QStringLiteral("Direccion")));
  d.Telefonos = TextosCompania::Leer(rs.Valor(QStringLiteral("Telefonos")));
  d.SedeDireccion = TextosCompania::Leer(rs.Valor(QStringLiteral("DireccionSede")));
  d.SedeTelefonos = TextosCompania::Leer(rs.Valor(QStringLiteral("TelefonoSede")));
  const bool retiene = rs.Logico(QStringLiteral("RetieneIVAAProveedores"));
  // The company stores a single flag, and all four fields take its value.
  d.RetieneIVA1 = d.RetieneIVA2 = d.RetieneIVA3 = d.RetieneIVA4 = retiene;
  d.idPais = rs.Texto(QStringLiteral("idPais"));
  d.idMoneda = rs.Texto(QStringLiteral("idMoneda"));
  d.SedeDescripcion = TextosCompania::Leer(rs.Valor(QStringLiteral("NombreSucursal")));
  d.EncabezadoDoc = {linea(rs, QStringLiteral("EncDoc1")), linea(rs, QStringLiteral("EncDoc2")),
                     linea(rs, QStringLiteral("EncDoc3"))};
  // Without a first footer line the branch address takes its place alone.
  if (linea(rs, QStringLiteral("PieDoc1")).isEmpty())
    d.PieDoc = {d.SedeDireccion, QString(), QString()};
  else
    d.PieDoc = {linea(rs, QStringLiteral("PieDoc1")), linea(rs, QStringLiteral("PieDoc2")),
                linea(rs, QStringLiteral("PieDoc3"))};
  return d;
}
}  // namespace

QString ListaSeleccionCompania::ConsultaEntradas(clsDB& db, const QString& usuario, const QString& filtroCompania,
                                                 const QString& filtroInventario, bool restringido) {
  const clsSQLSyntaxEngine& sql = db.Sintaxis();
  QString s = QStringLiteral(
      "SELECT CS.idCompaniaSede CodigoSede, C.Activo, C.Descripcion, C.idCompania, C.Direccion, CS.Direccion "
      "DireccionSede, C.Telefonos, CS.Telefonos TelefonoSede, C.NombreComercial, C.RIF, C.RetieneIVAAProveedores, "
      "C.idPais, C.idMoneda, CS.Descripcion NombreSucursal, CS.PieDoc1, CS.PieDoc2, CS.PieDoc3, CS.EncDoc1, "
      "CS.EncDoc2, CS.EncDoc3, CS.AplicaVelmoraWeb, C.Activo, CS.Inv FROM Companias C INNER JOIN CompaniasSede CS "
      "ON (C.idCompania = CS.idCompania ");
  // Both filters go inside the parenthesis the ON clause opened, which is closed just after them.
  // In an inner join they narrow the rows as a WHERE would, and an empty filter adds no condition.
  if (!filtroCompania.isEmpty()) s += QStringLiteral(" AND C.idCompania = ") + sql.Strg(filtroCompania);
  if (!filtroInventario.isEmpty()) s += QStringLiteral(" AND CS.Inv = ") + sql.Strg(filtroInventario);
  s += QStringLiteral(") ");
  // The inner join keeps only the branches assigned to the user in CompaniasUsuarios, matched by
  // company and branch together, since the branch code alone does not identify a branch here.
  if (restringido)
    s += QStringLiteral(" INNER JOIN CompaniasUsuarios CU ON CU.idCompania = CS.idCompania AND CU.idSedeCompania = "
                        "CS.idCompaniaSede AND CU.idUsuario = ") +
         sql.Strg(usuario, false) + QStringLiteral(" ");
  // Web-exchange branches first; then always the same order, so a batch
  // run that takes the first entry takes the same one every time.
  s += QStringLiteral(" ORDER BY CS.AplicaVelmoraWeb DESC, C.idCompania, CS.idCompaniaSede");
  return s;
}

bool ListaSeleccionCompania::Llenar(clsDB& db, const QString& usuario, const QString& filtroCompania,
                                    const QString& filtroInventario) {
  // Reset before the check for an open database, so that a failed call leaves an empty list with
  // no choice instead of the branches of an earlier one.
  entradas_.clear();
  seleccion_ = -1;
  restriccion_ = false;
  if (!db.EstaAbierta()) return false;

  // A check that cannot run restricts: nobody sees branches by mistake.
  bool exito = false;
  // A single row for the user, whatever its branch, is enough to restrict the list. A user with no
  // rows gets every branch the filters let through.
  const bool tieneFilas = db.HayRegistrosSQL(
      QStringLiteral("SELECT 1 FROM CompaniasUsuarios WHERE idUsuario = ") + db.Sintaxis().Strg(usuario, false),
      &exito);
  restriccion_ = tieneFilas || !exito;

  clsRecordset rs;
  if (db.AbrirRs(rs, ConsultaEntradas(db, usuario, filtroCompania, filtroInventario, restriccion_))) {
    for (; !rs.Eof(); rs.MoveNext()) {
      // Activo is the company's column, so an inactive company drops out with all its branches.
      if (!rs.Logico(QStringLiteral("Activo"))) continue;
      const QString nombre = TextosCompania::Leer(rs.Valor(QStringLiteral("Descripcion")));
      if (nombre.trimmed().isEmpty()) continue;
      entradas_.append(entradaDe(rs, nombre));
    }
    rs.Close();
  }
  // The first entry starts as the choice. Given the query's order, that is a web-exchange branch
  // when the list has one, and otherwise the lowest company and branch code.
  if (!entradas_.isEmpty()) seleccion_ = 0;
  return true;
}

// A company "Tienda" with a branch "Centro" reads "Tienda (Centro)"; without a branch description
// the company's name stands alone.
QString ListaSeleccionCompania::Linea(const typeDatosCompania& d) {
  if (d.SedeDescripcion.isEmpty()) return d.Descripcion;
  return d.Descripcion + QStringLiteral(" (") + d.SedeDescripcion + QStringLiteral(")");
}

// Keeps the order of entradas_, so a line's position is the index Seleccionar expects.
QStringList ListaSeleccionCompania::Lineas() const {
  QStringList r;
  for (const typeDatosCompania& d : entradas_) r << Linea(d);
  return r;
}

// Both codes must match, in any case. When no entry does, the earlier choice stays as it was and
// the result is false.
bool ListaSeleccionCompania::FijarCompania(const QString& codigo, const QString& sede) {
  for (int i = 0; i < entradas_.size(); ++i) {
    const typeDatosCompania& d = entradas_[i];
    if (d.idCompania.compare(codigo, Qt::CaseInsensitive) == 0 &&
        d.idCompaniaSede.compare(sede, Qt::CaseInsensitive) == 0) {
      seleccion_ = i;
      return true;
    }
  }
  return false;
}

// Unlike FijarCompania, a value out of range clears the choice: with three entries, 0 to 2 are
// kept and 3 becomes -1.
void ListaSeleccionCompania::Seleccionar(int indice) {
  seleccion_ = (indice >= 0 && indice < entradas_.size()) ? indice : -1;
}

typeDatosCompania ListaSeleccionCompania::CompaniaSeleccionada() const {
  // With nothing chosen the caller gets a default entry, so an empty list can be read without a
  // check beforehand.
  if (seleccion_ < 0 || seleccion_ >= entradas_.size()) return {};
  return entradas_[seleccion_];
}

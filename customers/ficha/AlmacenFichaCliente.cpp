/*
 * Loads, saves and deletes customers for the card by handing the row to AlmacenClientes, and
 * answers the card's smaller questions with queries of its own. A save normalizes and checks the
 * data, opens a transaction, writes the row, makes sure of the main branch and commits; a failure
 * after the opening rolls back. Guardar and Eliminar clear error_ on entry, so Error() speaks of
 * the latest of those two calls. The queries run here silence their warnings and signal failure
 * through an empty result, false or -1.
 */
#include "ficha/AlmacenFichaCliente.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "sedes/SedesCliente.h"

namespace {

// The text columns the card binds to its boxes.
const char* const kColumnasTexto[] = {"Descripcion", "RIF",            "Representante",    "PersonaContacto",
                                      "Direccion",   "Telefonos",      "Fax",              "Observaciones",
                                      "email",       "p3NumeroCuenta", "p3PersonaContacto"};

}  // namespace

LecturaFicha AlmacenFichaCliente::Leer(const QString& codigo, bool agregar, DatosCliente& d) {
  AlmacenClientes clientes(db_);
  if (agregar) {
    d = clientes.Nuevo(codigo.trimmed().toUpper());
    return LecturaFicha::Leido;
  }
  // Clears whatever the caller's d held, so a field the read does not fill shows its default and
  // not another customer's value.
  d = DatosCliente{};
  return clientes.Leer(codigo.trimmed().toUpper(), d);
}

qint64 AlmacenFichaCliente::Cantidad() {
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT COUNT(*) AS n FROM Clientes"), {.avisarError = false}) || rs.Eof())
    return -1;
  return rs.Valor(QStringLiteral("n")).toLongLong();
}

QHash<QString, int> AlmacenFichaCliente::Longitudes() {
  QHash<QString, int> r;
  clsRecordset rs;
  // One row at most, read only for the columns' definitions.
  if (!db_.AbrirRs(rs, db_.Sintaxis().LimitarRegistrosSQL(1, QStringLiteral("SELECT * FROM Clientes")),
                   {.avisarError = false}))
    return r;
  for (const char* c : kColumnasTexto) {
    const QString nombre = QString::fromLatin1(c);
    const int n = rs.DefinedSize(nombre);
    // A column without a positive size is left out, and the card then falls back to its own limit.
    if (n > 0) r.insert(nombre, n);
  }
  return r;
}

AlmacenFichaCliente::Resultado AlmacenFichaCliente::Guardar(DatosCliente& d, bool nuevo, bool capZL) {
  error_.clear();
  d.idCliente = d.idCliente.trimmed().toUpper();
  d.Descripcion = d.Descripcion.trimmed().toUpper();
  AlmacenClientes clientes(db_);
  if (d.idCliente.isEmpty() || d.Descripcion.isEmpty()) {
    error_ = AlmacenClientes::Texto(Resultado::Invalido);
    return Resultado::Invalido;
  }
  // A new customer stores the invoicing flag only where it may be set.
  if (nuevo && !capZL) d.FacturarPuertoLibre = false;
  // Kept because the write may move d.RWVS before the commit has made the new stamp real.
  const qint32 sello = d.RWVS;
  if (!db_.vBeginTrans()) {
    error_ = AlmacenClientes::Texto(Resultado::Error);
    return Resultado::Error;
  }
  Resultado r = nuevo ? clientes.Insertar(d) : clientes.Actualizar(d, capZL);
  // The main branch, without re-activating a customer saved inactive.
  if (r == Resultado::Hecho && !SedesCliente(db_).AsegurarSedePrincipalCliente(d.idCliente, false, false))
    r = Resultado::Error;
  if (r == Resultado::Hecho && db_.vCommitTrans(false)) {
    // The stamp of an inserted row is read back only after the commit. If that read fails, the
    // save still counts as done.
    if (nuevo) {
      DatosCliente leido;
      if (clientes.Leer(d.idCliente, leido) == LecturaFicha::Leido) d.RWVS = leido.RWVS;
    }
    return Resultado::Hecho;
  }
  // Hecho at this point means that the write succeeded and the commit did not.
  if (r == Resultado::Hecho) r = Resultado::Error;
  if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
  // Rolled back: the stamp is the one the card read.
  d.RWVS = sello;
  error_ = AlmacenClientes::Texto(r);
  return r;
}

AlmacenFichaCliente::Resultado AlmacenFichaCliente::Eliminar(const QString& codigo) {
  error_.clear();
  AlmacenClientes clientes(db_);
  const Resultado r = clientes.Eliminar(codigo);
  if (r != Resultado::Hecho) error_ = AlmacenClientes::Texto(r);
  return r;
}

bool AlmacenFichaCliente::Existe(const QString& codigo) {
  clsRecordset rs;
  // A failed query also answers false, so false alone does not prove that the code is free.
  return db_.AbrirRs(rs,
                     QStringLiteral("SELECT idCliente FROM Clientes WHERE idCliente = ") +
                         db_.Sintaxis().Strg(codigo.trimmed(), false),
                     {.avisarError = false}) &&
         !rs.Eof();
}

QStringList AlmacenFichaCliente::Zonas() { return columna(QStringLiteral("SELECT idZona FROM Zonas ORDER BY idZona")); }
QStringList AlmacenFichaCliente::Vendedores() {
  return columna(QStringLiteral("SELECT idPersonal FROM Personal ORDER BY idPersonal"));
}
QStringList AlmacenFichaCliente::EsquemasRetencion() {
  return columna(QStringLiteral("SELECT idEsquema FROM EsquemaRetencionesImpuestos ORDER BY idEsquema"));
}
QStringList AlmacenFichaCliente::GruposClientes() {
  return columna(QStringLiteral("SELECT idGrupo FROM GruposClientes ORDER BY idGrupo"));
}
QStringList AlmacenFichaCliente::ListasPrecios() {
  // A list whose Virtual column is NULL counts as not virtual.
  return columna(QStringLiteral("SELECT idLista FROM ListaDePrecios WHERE Virtual IS NULL OR Virtual = ") +
                 db_.Sintaxis().sFalse() + QStringLiteral(" ORDER BY idLista"));
}

QStringList AlmacenFichaCliente::columna(const QString& sql) {
  QStringList r;
  clsRecordset rs;
  if (!db_.AbrirRs(rs, sql, {.soloAvance = true, .avisarError = false})) return r;
  // The recordset is forward-only: one pass that takes the first column of each row.
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Valor(0).toString();
  return r;
}

/*
 * Moves service parameters between ParametrosServicio and twelve columns that ItemServicios and
 * Departamentos hold under the same names, so one column list and one row reader serve both
 * tables. Reads run a parameterised SELECT and pass the row through deFila; writes go through
 * Guardar, which checks the values, converts them to their stored form and then runs the statement
 * in a transaction. ConversionServicio does the conversion in both directions, so what is shown
 * and what is stored can differ. The object keeps no parameters between calls, only the database
 * reference and the hook run before the commit.
 */
#include "catalogo/AlmacenParametrosServicio.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "departamentos/AlmacenDepartamentos.h"
#include "departamentos/ConversionServicio.h"

namespace {

const QString kTabla = QStringLiteral("ItemServicios");

// The twelve parameter columns, in the order they are read and written.
const QStringList& columnas() {
  // Guardar pairs its values with these names by position, so a column added or moved here must be
  // added or moved there too. deFila reads by name and doesn't depend on the order, but a new
  // column needs its own line in it.
  static const QStringList c{QStringLiteral("ServicioModo"),
                             QStringLiteral("ServicioMonto"),
                             QStringLiteral("ServicioMaximoServidores"),
                             QStringLiteral("ServicioRequiereFechaInicio"),
                             QStringLiteral("ServicioRequiereFechaFin"),
                             QStringLiteral("ServicioMascara"),
                             QStringLiteral("ServicioDeducirTDC"),
                             QStringLiteral("ServicioRequiereInsumos"),
                             QStringLiteral("ServicioServidorPredeterminado"),
                             QStringLiteral("ServicioRolPredeterminado"),
                             QStringLiteral("ServicioRequiereFinanciamiento"),
                             QStringLiteral("ServicioEsCambioDeItems")};
  return c;
}

// The prefix goes before each name: "D." gives "D.ServicioModo, D.ServicioMonto, ...", which the
// join in Efectivos uses to take the columns from Departamentos; an empty prefix gives the bare
// names.
QString lista(const QString& prefijo) {
  QStringList r;
  for (const QString& c : columnas()) r << prefijo + c;
  return r.join(QStringLiteral(", "));
}

QVariant logico(bool b) { return QVariant(b ? 1 : 0); }

}  // namespace

// Modo has to be read first, because the conversion of the amount depends on it.
ParametrosServicio AlmacenParametrosServicio::deFila(const clsRecordset& rs) {
  ParametrosServicio p;
  p.Modo = rs.Entero(QStringLiteral("ServicioModo"));
  p.MontoModo = ConversionServicio::MontoMostrado(p.Modo, rs.Valor(QStringLiteral("ServicioMonto")));
  p.DeducirTDC = ConversionServicio::PorcentajeMostrado(rs.Valor(QStringLiteral("ServicioDeducirTDC")));
  p.MaximoServidores = rs.Entero(QStringLiteral("ServicioMaximoServidores"));
  p.RequiereFechaInicio = rs.Logico(QStringLiteral("ServicioRequiereFechaInicio"));
  p.RequiereFechaFin = rs.Logico(QStringLiteral("ServicioRequiereFechaFin"));
  p.RequiereInsumos = rs.Logico(QStringLiteral("ServicioRequiereInsumos"));
  p.RequiereFinanciamiento = rs.Logico(QStringLiteral("ServicioRequiereFinanciamiento"));
  p.EsCambioDeItems = rs.Logico(QStringLiteral("ServicioEsCambioDeItems"));
  p.Mascara = rs.Texto(QStringLiteral("ServicioMascara"));
  // Server and role count only as a pair: if either column is null, both fields keep the values a
  // new ParametrosServicio has.
  if (!rs.EsNulo(QStringLiteral("ServicioServidorPredeterminado")) &&
      !rs.EsNulo(QStringLiteral("ServicioRolPredeterminado"))) {
    p.Servidor = rs.Texto(QStringLiteral("ServicioServidorPredeterminado"));
    p.Rol = rs.Texto(QStringLiteral("ServicioRolPredeterminado"));
  }
  return p;
}

// The statement must select all the columns of columnas() and hold exactly one placeholder, for
// the key. p is assigned only when a row was found; on Error and NoExiste the caller's values stay
// as they were.
AlmacenParametrosServicio::Lectura AlmacenParametrosServicio::leer(const QString& sql, const QString& clave,
                                                                   ParametrosServicio& p) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, {db_.Sintaxis().ValorStrg(clave.trimmed(), false)})) return Lectura::Error;
  if (rs.Eof()) return Lectura::NoExiste;
  p = deFila(rs);
  return Lectura::Leido;
}

AlmacenParametrosServicio::Lectura AlmacenParametrosServicio::LeerItem(const QString& idItem,
                                                                       ParametrosServicio& p) {
  return leer(QStringLiteral("SELECT ") + lista(QString()) + QStringLiteral(" FROM ItemServicios WHERE idItem = ?"),
              idItem, p);
}

AlmacenParametrosServicio::Lectura AlmacenParametrosServicio::LeerDepartamento(const QString& idDepartamento,
                                                                               ParametrosServicio& p) {
  return leer(QStringLiteral("SELECT ") + lista(QString()) +
                  QStringLiteral(" FROM Departamentos WHERE idDepartamento = ?"),
              idDepartamento, p);
}

AlmacenParametrosServicio::Lectura AlmacenParametrosServicio::Efectivos(const QString& idItem,
                                                                        ParametrosServicio& p, bool& propios) {
  propios = false;
  const Lectura l = LeerItem(idItem, p);
  // Only a missing row leads on to the department. An Error is returned as it is, so a failed read
  // is never taken for an item without parameters of its own.
  if (l != Lectura::NoExiste) {
    propios = l == Lectura::Leido;
    return l;
  }
  clsRecordset rs;
  // NoExiste here covers several cases alike: an unknown item, one whose department has no row,
  // and one whose department is not marked as a service.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT ") + lista(QStringLiteral("D.")) +
                            QStringLiteral(" FROM Departamentos D INNER JOIN Items I ON (I.idDepartamento = "
                                           "D.idDepartamento) WHERE I.idItem = ? AND D.EsServicio = ?"),
                        {db_.Sintaxis().ValorStrg(idItem.trimmed(), false), logico(true)}))
    return Lectura::Error;
  if (rs.Eof()) return Lectura::NoExiste;
  p = deFila(rs);
  return Lectura::Leido;
}

// Looks at the mode, the amount, the percentage and the maximum of servers only; mask, server and
// role are not checked.
QString AlmacenParametrosServicio::Rechazo(const ParametrosServicio& p) {
  return ConversionServicio::Rechazo(p.Modo, p.MontoModo, p.DeducirTDC, p.MaximoServidores);
}

bool AlmacenParametrosServicio::Guardar(const QString& idItem, const ParametrosServicio* propios, QString& razon) {
  razon.clear();
  const QString item = idItem.trimmed();
  if (item.isEmpty()) {
    razon = QStringLiteral("El Item no tiene código.");
    return false;
  }
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QString sql;
  QVariantList valores;
  // Refused values return here, before any transaction is opened.
  if (propios) {
    razon = Rechazo(*propios);
    if (!razon.isEmpty()) return false;
    const ParametrosServicio& p = *propios;
    // In this mode the stored maximum is 1, whatever p.MaximoServidores says.
    const bool unServidor = p.Modo == ConversionServicio::kModoEmpresaServidor;
    // Keeps the pair rule deFila reads by: a server with a blank role is stored as null in both
    // columns.
    const bool conServidor = !p.Servidor.trimmed().isEmpty() && !p.Rol.trimmed().isEmpty();
    const QVariant nulo{QMetaType(QMetaType::QString)};
    // The item code comes first, then the twelve values in the order of columnas(). The fallback
    // below relies on that first place when it reorders them.
    valores = {s.ValorStrg(item, false),
               p.Modo,
               ConversionServicio::MontoGuardado(p.Modo, p.MontoModo),
               unServidor ? 1 : p.MaximoServidores,
               logico(p.RequiereFechaInicio),
               logico(p.RequiereFechaFin),
               s.ValorStrg(p.Mascara.trimmed()),
               ConversionServicio::FraccionGuardada(p.DeducirTDC),
               logico(p.RequiereInsumos),
               conServidor ? s.ValorStrg(p.Servidor.trimmed()) : nulo,
               conServidor ? s.ValorStrg(p.Rol.trimmed()) : nulo,
               logico(p.RequiereFinanciamiento),
               logico(p.EsCambioDeItems)};
    using CV = clsSQLSyntaxEngine::ColumnaValor;
    const QString ligado = QStringLiteral("?");
    QList<CV> cols;
    for (const QString& c : columnas()) cols << CV{c, ligado};
    sql = s.SentenciaUpsert(kTabla, {CV{QStringLiteral("idItem"), ligado}}, cols);
  } else {
    sql = QStringLiteral("DELETE FROM ItemServicios WHERE idItem = ?");
    valores = {s.ValorStrg(item, false)};
  }

  // Nothing is shown while the transaction is open: the failure is told
  // once it is undone.
  OpcionesSQL silencio;
  silencio.avisarError = false;
  QString errorDB;
  // Copies the error text at the moment of failure, before the transaction is ended, and returns
  // false so that a failing step can simply return it.
  auto fallo = [&] {
    errorDB = db_.UltimoError().text().trimmed();
    return false;
  };
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    errorDB.clear();
    // A removal always has its statement, so the other branch is reached only when saving values.
    if (!sql.isEmpty()) {
      if (!db_.EjecutarSQLParam(sql, nullptr, valores, silencio)) return fallo();
    } else {
      // A dialect without an upsert: the row is written over, else added.
      QStringList asignaciones;
      for (const QString& c : columnas()) asignaciones << c + QStringLiteral(" = ?");
      // The UPDATE has its key last, so the thirteen values turn from {item, v1 ... v12} into {v1
      // ... v12, item}.
      QVariantList cambio = valores.mid(1);
      cambio << valores.first();
      qint32 afectadas = 0;
      if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE ItemServicios SET ") + asignaciones.join(QStringLiteral(", ")) +
                                    QStringLiteral(" WHERE idItem = ?"),
                                &afectadas, cambio, silencio))
        return fallo();
      // No row touched means the item had none yet. The INSERT takes the values in their first
      // order: one "?" for the item plus twelve repeated make thirteen.
      if (afectadas == 0 &&
          !db_.EjecutarSQLParam(QStringLiteral("INSERT INTO ItemServicios (idItem, ") + lista(QString()) +
                                    QStringLiteral(") VALUES (?") + QStringLiteral(", ?").repeated(columnas().size()) +
                                    u')',
                                nullptr, valores, silencio))
        return fallo();
    }
    // An unset hook counts as consent. When it returns false, errorDB is still empty, as no
    // statement failed.
    return !AntesDeConfirmar || AntesDeConfirmar();
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return true;
  razon = QStringLiteral("No se pudieron guardar los parámetros de servicio del Item; quedan como estaban.");
  // If the commit itself fails, no step has recorded an error, so the text is fetched here.
  if (fin == clsDB::FinTransaccion::NoConfirmada && errorDB.isEmpty()) errorDB = db_.UltimoError().text().trimmed();
  if (!errorDB.isEmpty()) razon += QStringLiteral("\n\n") + errorDB;
  return false;
}

QStringList AlmacenParametrosServicio::Servidores(const QString& personalUsuario) {
  // A bound user gets a list of one, without reading the database.
  if (!personalUsuario.trimmed().isEmpty()) return {personalUsuario.trimmed()};
  return AlmacenDepartamentos(db_).Servidores();
}

QStringList AlmacenParametrosServicio::Roles() { return AlmacenDepartamentos(db_).RolesActivos(); }

QStringList AlmacenParametrosServicio::Mascaras() { return AlmacenDepartamentos(db_).Mascaras(); }

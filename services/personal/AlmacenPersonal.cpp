/*
 * Reads, saves, deletes and hides the rows of Personal, and supplies the lists and column widths
 * used to edit them. Codes pass through NormalizarCodigo before they reach a query, so reads and
 * writes look for the same key. Guardar normalises the data and checks the required fields before
 * it opens the transaction in which guardarEnTransaccion writes the route, the number and the row.
 * Leer also refreshes the widths that Longitud answers from, so it has to run first. Guardar,
 * Eliminar and Ocultar clear error_ on entry and fill it when a statement fails, so a refusal with
 * an empty error_ means that a rule, a missing row or the commit stopped the operation.
 */
#include "personal/AlmacenPersonal.h"

#include <QRegularExpression>
#include <QVariant>

#include "campos/ReglasCampos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "division/RutasVenta.h"
#include "seguridad/BioHuellas.h"

// Serves as the route and services' commission table of a new person, and is also the person code
// that Eliminar and Ocultar refuse to touch.
const QString AlmacenPersonal::kPredeterminado = QStringLiteral("DEF");

namespace {

// Stores an empty text as a NULL that still carries the string type, so the column holds NULL
// rather than an empty string.
QVariant textoONulo(const QString& t) {
  return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
}

// A missing number becomes a NULL of integer type; a 0 is a real value and is stored as 0.
QVariant numeroONulo(const std::optional<qint32>& n) {
  return n ? QVariant(*n) : QVariant(QMetaType(QMetaType::Int));
}

// Keeps states within 0 to 3 and turns the rest into 0, so 7 and -1 both become 0. It is applied
// on reading and on saving, so an out-of-range value in the table does not reach the card.
qint32 estado(qint32 e) { return e >= 0 && e <= 3 ? e : 0; }

}  // namespace

QString AlmacenPersonal::NormalizarCodigo(const QString& codigo) {
  return ReglasCampos::acomodarCodigo(codigo, kLongitudCodigo);
}

// The return value says whether the text is acceptable, not whether it holds a number: a blank
// text gives true with no value. " 42 " gives 42 and "-5" gives -5, while "+5", "4.2" and a text
// of nine digits give false.
bool AlmacenPersonal::LeerNumero(const QString& texto, std::optional<qint32>& numero) {
  numero.reset();
  const QString t = texto.trimmed();
  if (t.isEmpty()) return true;
  // Eight digits reach at most 99999999, well inside a qint32, so the conversion below cannot
  // overflow. Being static, the expression is built once.
  static const QRegularExpression entero(QStringLiteral("^-?[0-9]{1,8}$"));
  if (!entero.match(t).hasMatch()) return false;
  bool ok = false;
  const qint32 n = t.toInt(&ok);
  if (!ok) return false;
  numero = n;
  return true;
}

// Starts from a full copy, so fields not named here, such as Direccion, Numero,
// TablaComisionServicio and CodigoHuella, pass through unchanged. The name is stored in upper case
// and the email in lower case.
DatosPersonal AlmacenPersonal::Normalizado(const DatosPersonal& d) {
  DatosPersonal n = d;
  n.idPersonal = NormalizarCodigo(d.idPersonal);
  n.Nombre = d.Nombre.trimmed().toUpper();
  n.Telefonos = d.Telefonos.trimmed().toUpper();
  n.Cedula = d.Cedula.trimmed().toUpper();
  n.Cargo = d.Cargo.trimmed();
  n.email = d.email.trimmed().toLower();
  // A blank route stays empty, which Guardar refuses; it is not replaced by the default one.
  n.RutaAsignada = d.RutaAsignada.trimmed().isEmpty() ? QString() : NormalizarCodigo(d.RutaAsignada);
  n.TablaComisionVenta = d.TablaComisionVenta.trimmed();
  n.EstadoVenta = estado(d.EstadoVenta);
  n.EstadoServicio = estado(d.EstadoServicio);
  return n;
}

// People marked as hidden are left out. A false return means the query failed, while an empty list
// with true means that nobody is visible.
bool AlmacenPersonal::Codigos(QStringList& codigos) {
  codigos.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idPersonal FROM Personal WHERE Oculto = ") + db_.Sintaxis().sFalse()))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) codigos << rs.Texto(QStringLiteral("idPersonal"));
  return true;
}

bool AlmacenPersonal::TablasComision(QStringList& tablas) {
  tablas.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idTablaComision FROM TablaComisiones"))) return false;
  for (; !rs.Eof(); rs.MoveNext()) tablas << rs.Texto(QStringLiteral("idTablaComision"));
  return true;
}

bool AlmacenPersonal::Rutas(QStringList& rutas) {
  rutas.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idRuta FROM RutasVenta"))) return false;
  for (; !rs.Eof(); rs.MoveNext()) rutas << rs.Texto(QStringLiteral("idRuta"));
  return true;
}

// d is reset first, so after Error or NoExiste it holds an empty person and not the previous one.
// With nuevo no person is looked up: the query is limited to one row and serves only to learn the
// column widths, and d gets the code plus the defaults.
LecturaFicha AlmacenPersonal::Leer(const QString& codigo, bool nuevo, DatosPersonal& d) {
  d = DatosPersonal();
  const QString c = NormalizarCodigo(codigo);
  const QString select = QStringLiteral(
      "SELECT idPersonal, Nombre, Direccion, Telefonos, Cargo, email, Cedula, Numero, Estado_Venta, "
      "Estado_Servicio, TablaComision_Venta, TablaComision_Servicio, RutaAsignada, BioHuella, Oculto FROM Personal");
  clsRecordset rs;
  const bool ok = nuevo ? db_.AbrirRs(rs, db_.Sintaxis().LimitarRegistrosSQL(1, select))
                        : db_.AbrirRsParam(rs, select + QStringLiteral(" WHERE idPersonal = ?"), {c});
  if (!ok) return LecturaFicha::Error;
  // Taken before the check for an empty result, so the widths are known even when the person does
  // not exist. When the query fails, those of the previous reading remain.
  longNombre_ = rs.DefinedSize(QStringLiteral("Nombre"));
  longTelefonos_ = rs.DefinedSize(QStringLiteral("Telefonos"));
  longCargo_ = rs.DefinedSize(QStringLiteral("Cargo"));
  longEmail_ = rs.DefinedSize(QStringLiteral("email"));
  longCedula_ = rs.DefinedSize(QStringLiteral("Cedula"));
  if (nuevo) {
    d.idPersonal = c;
    d.RutaAsignada = kPredeterminado;
    d.TablaComisionServicio = kPredeterminado;
    return LecturaFicha::Leido;
  }
  if (rs.Eof()) return LecturaFicha::NoExiste;
  d.idPersonal = rs.Texto(QStringLiteral("idPersonal"));
  d.Nombre = rs.Texto(QStringLiteral("Nombre"));
  d.Direccion = rs.Texto(QStringLiteral("Direccion"));
  d.Telefonos = rs.Texto(QStringLiteral("Telefonos"));
  d.Cargo = rs.Texto(QStringLiteral("Cargo"));
  d.email = rs.Texto(QStringLiteral("email"));
  d.Cedula = rs.Texto(QStringLiteral("Cedula"));
  // A NULL number leaves d.Numero without a value, which numeroONulo writes back as NULL; reading
  // it as 0 would store a real 0 on the next save.
  if (!rs.EsNulo(QStringLiteral("Numero"))) d.Numero = rs.Entero(QStringLiteral("Numero"));
  d.EstadoVenta = estado(rs.Entero(QStringLiteral("Estado_Venta")));
  d.EstadoServicio = estado(rs.Entero(QStringLiteral("Estado_Servicio")));
  d.TablaComisionVenta = rs.Texto(QStringLiteral("TablaComision_Venta"));
  d.TablaComisionServicio = rs.Texto(QStringLiteral("TablaComision_Servicio"));
  d.RutaAsignada = rs.Texto(QStringLiteral("RutaAsignada"));
  // The fingerprint code is deciphered with the person's code, so idPersonal has to be set before
  // this line. Saving ciphers it with the code as well, so a value copied to a row with another
  // code would not be read with the key it was written with.
  d.CodigoHuella = BioHuellas::DescifrarHuella(d.idPersonal, rs.Texto(QStringLiteral("BioHuella")));
  d.Oculto = rs.Logico(QStringLiteral("Oculto"));
  return LecturaFicha::Leido;
}

// Answers from what the last successful Leer found, without a query. Columns whose width is not
// kept give 0, which says nothing about their real size.
int AlmacenPersonal::Longitud(const QString& columna) const {
  if (columna == QLatin1String("Nombre")) return longNombre_;
  if (columna == QLatin1String("Telefonos")) return longTelefonos_;
  if (columna == QLatin1String("Cargo")) return longCargo_;
  if (columna == QLatin1String("email")) return longEmail_;
  if (columna == QLatin1String("Cedula")) return longCedula_;
  return 0;
}

// The answer is in tiene; the return value only says whether the query ran. A caller that ignores
// it would take a failed query for a person without a user.
bool AlmacenPersonal::TieneCuentaAsignada(const QString& codigo, bool& tiene) {
  tiene = false;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idUsuario FROM Usuarios WHERE AsignarVendedor = ?"),
                        {NormalizarCodigo(codigo)}))
    return false;
  tiene = !rs.Eof();
  return true;
}

// An unknown user gives true with an empty description, the same as a user whose description is
// blank.
bool AlmacenPersonal::DescripcionUsuario(const QString& codigo, QString& descripcion) {
  descripcion.clear();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Descripcion FROM Usuarios WHERE idUsuario = ?"),
                        {NormalizarCodigo(codigo)}))
    return false;
  if (!rs.Eof()) descripcion = rs.Texto(QStringLiteral("Descripcion")).trimmed();
  return true;
}

// Returns false without touching the database, and with error_ empty, when the code, name or route
// is blank once normalised. Otherwise it succeeds only if the transaction is confirmed.
bool AlmacenPersonal::Guardar(const DatosPersonal& d, bool nuevo) {
  error_.clear();
  const DatosPersonal p = Normalizado(d);
  if (p.idPersonal.isEmpty() || p.Nombre.isEmpty() || p.RutaAsignada.isEmpty()) return false;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] { return guardarEnTransaccion(p, nuevo); });
  return fin == clsDB::FinTransaccion::Confirmada;
}

// The route is added first, so it exists by the time the person's row names it. Then the number is
// taken from whoever else holds it: saving one person with number 12 leaves the previous holder of
// 12 with none. Both changes are undone if the row itself cannot be stored.
bool AlmacenPersonal::guardarEnTransaccion(const DatosPersonal& p, bool nuevo) {
  if (!RutasVenta::AgregarRutaVenta(db_, p.RutaAsignada)) {
    error_ = db_.UltimoError().text();
    return false;
  }
  // The number goes first: the unique key lets only one person hold it.
  if (p.Numero &&
      !db_.EjecutarSQLParam(QStringLiteral("UPDATE Personal SET Numero = NULL WHERE idPersonal <> ? AND Numero = ?"),
                            nullptr, {p.idPersonal, *p.Numero})) {
    error_ = db_.UltimoError().text();
    return false;
  }
  const QString huella = BioHuellas::CifrarHuella(p.idPersonal, p.CodigoHuella);
  qint32 filas = 0;
  bool ok = false;
  // A new row takes the default services' commission table when none is given. An update also sets
  // Oculto to false, so saving a hidden person makes them visible again, with the states given on
  // the card.
  if (nuevo) {
    ok = db_.EjecutarSQLParam(
        QStringLiteral("INSERT INTO Personal (idPersonal, Nombre, Direccion, Telefonos, Cargo, email, "
                       "Estado_Servicio, TablaComision_Servicio, Estado_Venta, TablaComision_Venta, Cedula, Numero, "
                       "BioHuella, RutaAsignada) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        &filas,
        {p.idPersonal, p.Nombre, textoONulo(p.Direccion), textoONulo(p.Telefonos), textoONulo(p.Cargo),
         textoONulo(p.email), p.EstadoServicio,
         textoONulo(p.TablaComisionServicio.isEmpty() ? kPredeterminado : p.TablaComisionServicio), p.EstadoVenta,
         textoONulo(p.TablaComisionVenta), textoONulo(p.Cedula), numeroONulo(p.Numero), textoONulo(huella),
         p.RutaAsignada},
        {.codigoExplicacionError = 15002});
  } else {
    // The address and the services' commission table are not on the card:
    // whatever they hold stays.
    ok = db_.EjecutarSQLParam(
        QStringLiteral("UPDATE Personal SET Oculto = ") + db_.Sintaxis().sFalse() +
            QStringLiteral(", Nombre = ?, Telefonos = ?, Cargo = ?, email = ?, BioHuella = ?, Estado_Servicio = ?, "
                           "Estado_Venta = ?, Cedula = ?, Numero = ?, RutaAsignada = ?, TablaComision_Venta = ? "
                           "WHERE idPersonal = ?"),
        &filas,
        {p.Nombre, textoONulo(p.Telefonos), textoONulo(p.Cargo), textoONulo(p.email), textoONulo(huella),
         p.EstadoServicio, p.EstadoVenta, textoONulo(p.Cedula), numeroONulo(p.Numero), p.RutaAsignada,
         textoONulo(p.TablaComisionVenta), p.idPersonal},
        {.codigoExplicacionError = 15003});
  }
  if (!ok) {
    error_ = db_.UltimoError().text();
    return false;
  }
  // An update of a row another station deleted meanwhile stores nothing.
  return filas == 1;
}

// The default person is refused in upper or lower case before any statement runs. A DELETE that
// matches no row is not an error: it gives NoExiste with error_ empty, whereas Fallido comes with
// the database's text.
AlmacenPersonal::Eliminacion AlmacenPersonal::Eliminar(const QString& codigo) {
  error_.clear();
  const QString c = NormalizarCodigo(codigo);
  if (c.compare(kPredeterminado, Qt::CaseInsensitive) == 0) return Eliminacion::Predeterminado;
  if (c.isEmpty()) return Eliminacion::NoExiste;
  qint32 filas = 0;
  // Refused by the database while documents name the person: the card then
  // offers to hide it. The error is the card's to explain.
  if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM Personal WHERE idPersonal = ?"), &filas, {c},
                            {.codigoExplicacionError = 15001})) {
    error_ = db_.UltimoError().text();
    return Eliminacion::Fallido;
  }
  return filas == 1 ? Eliminacion::Eliminado : Eliminacion::NoExiste;
}

// Keeps the row, so documents that name the person remain valid, and sets both states to 2 in the
// same statement. It returns false with error_ empty for a blank code, for the default person and
// when no row matches.
bool AlmacenPersonal::Ocultar(const QString& codigo, const QString& ocultoPor, const QString& estacion) {
  error_.clear();
  const QString c = NormalizarCodigo(codigo);
  if (c.isEmpty() || c.compare(kPredeterminado, Qt::CaseInsensitive) == 0) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  qint32 filas = 0;
  // The date is the server's clock, written into the statement itself, so only three values are
  // bound: who hid the person, the station and the code.
  const bool ok = db_.EjecutarSQLParam(
      QStringLiteral("UPDATE Personal SET Oculto = ") + s.sTrue() +
          QStringLiteral(", Estado_Venta = 2, Estado_Servicio = 2, OcultoPor = ?, OcultoFecha = ") +
          s.AhoraServidor() + QStringLiteral(", OcultoDesde = ? WHERE idPersonal = ?"),
      &filas, {textoONulo(ocultoPor.trimmed()), textoONulo(estacion.trimmed()), c});
  if (!ok) error_ = db_.UltimoError().text();
  return ok && filas == 1;
}

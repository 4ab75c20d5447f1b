/*
 * Reads, normalises, inserts, updates and deletes supplier cards in the Proveedores table. Leer
 * hands out a card with its row stamp (RWVS) in Sello; Guardar, and Eliminar when given a stamp,
 * match on it, so a card whose stamp has changed since it was read is reported as a conflict and
 * not overwritten. Each write shares one transaction with its entry in the change tracking. Leer
 * also collects the column sizes that Longitud answers from, so it has to run first.
 */
#include "proveedores/AlmacenProveedores.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/TraqueoCambios.h"
#include "clsDB.h"
#include "clsRecordset.h"

const QString AlmacenProveedores::kPredeterminado = QStringLiteral("DEF");
// The first entry is the one Leer falls back to, so the order matters.
const QStringList AlmacenProveedores::kClasificaciones{QStringLiteral("S.R."), QStringLiteral("N.R."),
                                                       QStringLiteral("N.D.")};

namespace {

// The text columns whose defined sizes Leer collects. Each name must exist in Proveedores, and its
// position here is the position of its size in longitudes_.
const QStringList kTextos{QStringLiteral("Descripcion"), QStringLiteral("RIF"),      QStringLiteral("Representante"),
                          QStringLiteral("Direccion"),   QStringLiteral("Telefonos"), QStringLiteral("Fax"),
                          QStringLiteral("email"),       QStringLiteral("WebSite"),
                          QStringLiteral("LicoresProcedencia")};

// A blank text is no text.
QVariant textoONulo(const QString& t) {
  // The typed but empty QVariant is bound as NULL. Other text goes in as it is, outer blanks
  // included: "  " becomes NULL, " a " stays " a ".
  return t.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
}

// Blanks and case are ignored, so " def " is the default supplier too.
bool esPredeterminado(const QString& c) {
  return c.trimmed().compare(AlmacenProveedores::kPredeterminado, Qt::CaseInsensitive) == 0;
}

}  // namespace

// The list is emptied before the query, so a failure leaves no codes from an earlier call.
bool AlmacenProveedores::Codigos(QStringList& codigos) {
  codigos.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idProveedor FROM Proveedores"))) return false;
  for (; !rs.Eof(); rs.MoveNext()) codigos << rs.Texto(QStringLiteral("idProveedor"));
  return true;
}

bool AlmacenProveedores::Esquemas(QStringList& esquemas) {
  esquemas.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idEsquema FROM EsquemaRetencionesImpuestos ORDER BY idEsquema")))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) esquemas << rs.Texto(QStringLiteral("idEsquema"));
  return true;
}

// Gives 0 for a column that is not in the list and for any column before the first Leer, so a
// caller must not take 0 as a real length limit.
int AlmacenProveedores::Longitud(const QString& columna) const {
  const qsizetype i = columnas_.indexOf(columna);
  return i < 0 ? 0 : longitudes_.value(i);
}

// For a new card one existing row is requested merely to learn the column sizes; none of its
// values are copied, and the card keeps its defaults plus the code. The card is reset first, so an
// error or a missing supplier does not leave the previous one's data in it.
LecturaFicha AlmacenProveedores::Leer(const QString& codigo, bool nuevo, DatosProveedor& p) {
  p = DatosProveedor();
  clsRecordset rs;
  const QString select = QStringLiteral("SELECT * FROM Proveedores");
  const bool ok = nuevo ? db_.AbrirRs(rs, db_.Sintaxis().LimitarRegistrosSQL(1, select))
                        : db_.AbrirRsParam(rs, select + QStringLiteral(" WHERE idProveedor = ?"), {codigo.trimmed()});
  if (!ok) return LecturaFicha::Error;
  // Names and sizes are replaced together to stay matched by position. This comes before the
  // end-of-rows test, so the sizes are known even when the supplier does not exist.
  columnas_ = kTextos;
  longitudes_.clear();
  for (const QString& c : kTextos) longitudes_ << rs.DefinedSize(c);
  if (nuevo) {
    p.idProveedor = codigo.trimmed();
    return LecturaFicha::Leido;
  }
  if (rs.Eof()) return LecturaFicha::NoExiste;
  p.idProveedor = rs.Texto(QStringLiteral("idProveedor"));
  p.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  p.RIF = rs.Texto(QStringLiteral("RIF"));
  p.Representante = rs.Texto(QStringLiteral("Representante"));
  p.Direccion = rs.Texto(QStringLiteral("Direccion"));
  p.Telefonos = rs.Texto(QStringLiteral("Telefonos"));
  p.Fax = rs.Texto(QStringLiteral("Fax"));
  p.DiasCredito = rs.Entero(QStringLiteral("DiasCredito"));
  p.email = rs.Texto(QStringLiteral("email"));
  p.WebSite = rs.Texto(QStringLiteral("WebSite"));
  p.ProveedorOcasional = rs.Entero(QStringLiteral("ProveedorOcasional")) == 1;
  p.EsquemaRetencion = rs.Texto(QStringLiteral("EsquemaRetencion"));
  // An empty or unknown classification reads as the first one.
  const QString clase = rs.Texto(QStringLiteral("TipoFiscalProveedor"));
  // A card read without a classification and saved unchanged is therefore stored with "S.R.".
  p.TipoFiscalProveedor = kClasificaciones.contains(clase) ? clase : kClasificaciones.first();
  // A missing or unknown index keeps the new supplier's one.
  const auto indice = [&](const char* c, qint16 defecto) -> qint16 {
    const QString n = QString::fromLatin1(c);
    if (rs.EsNulo(n)) return defecto;
    const qint32 v = rs.Entero(n);
    // A stored 2 reads as 1 for PersoneriaProveedor and as 0 for DomicilioProveedor.
    return v == 0 || v == 1 ? static_cast<qint16>(v) : defecto;
  };
  p.PersoneriaProveedor = indice("PersoneriaProveedor", 1);
  p.DomicilioProveedor = indice("DomicilioProveedor", 0);
  p.EsAgenteAduanal = rs.Entero(QStringLiteral("EsAgenteAduanal")) == 1;
  p.AsignarCuentaContable = rs.Logico(QStringLiteral("AsignarCuentaContable"));
  p.LicoresProcedencia = rs.Texto(QStringLiteral("LicoresProcedencia"));
  // The stamp has to travel unchanged from here to Guardar or Eliminar, which compare it with the
  // row.
  p.Sello = rs.Entero(QStringLiteral("RWVS"));
  return LecturaFicha::Leido;
}

// Capitalises a letter at the start or right after white space and lowers the rest. Other signs do
// not begin a word: "ANA O'NEIL-PAZ" becomes "Ana O'neil-paz", and "(ana)" stays in lower case.
QString AlmacenProveedores::NombrePropio(const QString& t) {
  QString r = t.trimmed().toLower();
  bool inicio = true;
  for (QChar& c : r) {
    if (c.isLetter()) {
      if (inicio) c = c.toUpper();
      inicio = false;
    } else {
      inicio = c.isSpace();
    }
  }
  return r;
}

// Works on a copy, so the caller's card keeps what was typed. RIF, telephones, fax, web site and
// withholding scheme pass through unchanged.
DatosProveedor AlmacenProveedores::Normalizado(const DatosProveedor& p) {
  DatosProveedor n = p;
  n.idProveedor = p.idProveedor.trimmed().toUpper();
  n.Descripcion = p.Descripcion.trimmed().toUpper();
  n.Representante = NombrePropio(p.Representante);
  n.Direccion = p.Direccion.trimmed().toUpper();
  n.email = p.email.trimmed().toLower();
  n.LicoresProcedencia = p.LicoresProcedencia.trimmed().toUpper();
  if (n.DiasCredito < 0) n.DiasCredito = 0;
  // The two tests are deliberately not alike: an out-of-range value becomes 1 here and 0 for the
  // domicile, the same defaults Leer uses.
  if (n.PersoneriaProveedor != 0) n.PersoneriaProveedor = 1;
  if (n.DomicilioProveedor != 1) n.DomicilioProveedor = 0;
  // Unlike in Leer, an unknown value is not replaced by the first one; it is emptied, and Guardar
  // then stores NULL.
  if (!kClasificaciones.contains(n.TipoFiscalProveedor)) n.TipoFiscalProveedor.clear();
  // Tested on the normalised code, so "def" typed in lower case cannot be marked occasional
  // either.
  if (esPredeterminado(n.idProveedor)) n.ProveedorOcasional = false;
  return n;
}

bool AlmacenProveedores::PuedeEditar() {
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoEdicion, usuario_, QString(), false, false);
}

// Code, name and permission are checked before the transaction opens, so a refusal touches no
// supplier row. The code and name are tested after normalising, which makes blanks count as empty.
// A card without a code answers NoExiste.
AlmacenProveedores::Resultado AlmacenProveedores::Guardar(const DatosProveedor& datos, bool nuevo) {
  error_.clear();
  const DatosProveedor p = Normalizado(datos);
  if (p.idProveedor.isEmpty()) return Resultado::NoExiste;
  if (p.Descripcion.isEmpty()) return Resultado::FaltaNombre;
  if (!PuedeEditar()) return Resultado::SinPermiso;
  // The eighteen columns after the code, in the card's order; the domicile
  // goes into TipoProveedor as well.
  const QVariantList valores{p.Descripcion,
                             textoONulo(p.RIF),
                             textoONulo(p.Representante),
                             textoONulo(p.Direccion),
                             textoONulo(p.Telefonos),
                             textoONulo(p.Fax),
                             p.DiasCredito,
                             textoONulo(p.email),
                             textoONulo(p.WebSite),
                             p.ProveedorOcasional ? 1 : 0,
                             textoONulo(p.EsquemaRetencion),
                             qint32(p.DomicilioProveedor),
                             textoONulo(p.TipoFiscalProveedor),
                             qint32(p.PersoneriaProveedor),
                             p.EsAgenteAduanal ? 1 : 0,
                             qint32(p.DomicilioProveedor),
                             p.AsignarCuentaContable ? 1 : 0,
                             textoONulo(p.LicoresProcedencia)};
  bool conflicto = false;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // Reset inside the body, so the result belongs to the latest run should the transaction call
    // it more than once.
    conflicto = false;
    qint32 filas = 0;
    // Values are bound by position, so columns and values must be changed together. The insert
    // puts the code before the eighteen values, 19 in all; the update puts code and stamp after
    // them for its WHERE clause, 20 in all. The domicile appears twice, as the 12th value for
    // TipoProveedor and the 16th for its own column.
    const bool ok =
        nuevo ? db_.EjecutarSQLParam(
                    QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion, RIF, Representante, Direccion, "
                                   "Telefonos, Fax, DiasCredito, email, WebSite, ProveedorOcasional, "
                                   "EsquemaRetencion, TipoProveedor, TipoFiscalProveedor, PersoneriaProveedor, "
                                   "EsAgenteAduanal, DomicilioProveedor, AsignarCuentaContable, LicoresProcedencia) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    &filas, QVariantList{p.idProveedor} + valores, {.avisarError = false})
              : db_.EjecutarSQLParam(
                    QStringLiteral("UPDATE Proveedores SET Descripcion = ?, RIF = ?, Representante = ?, Direccion = ?, "
                                   "Telefonos = ?, Fax = ?, DiasCredito = ?, email = ?, WebSite = ?, "
                                   "ProveedorOcasional = ?, EsquemaRetencion = ?, TipoProveedor = ?, "
                                   "TipoFiscalProveedor = ?, PersoneriaProveedor = ?, EsAgenteAduanal = ?, "
                                   "DomicilioProveedor = ?, AsignarCuentaContable = ?, LicoresProcedencia = ? "
                                   "WHERE idProveedor = ? AND RWVS = ?"),
                    &filas, valores + QVariantList{p.idProveedor, p.Sello}, {.avisarError = false});
    // The error text is copied at once, before another statement can replace it.
    if (!ok) {
      error_ = db_.UltimoError().text();
      return false;
    }
    // The update ran but matched nothing: the stamp differs or the row is gone. Both count as a
    // conflict; Guardar does not tell them apart as Eliminar does.
    if (filas != 1) {
      conflicto = true;
      return false;
    }
    // Its result decides the transaction, so a change that can't be tracked is not reported as
    // saved.
    return TraqueoCambios::RegistrarCambioRegistro(db_, QStringLiteral("Proveedores"), nuevo, p.idProveedor);
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return Resultado::Hecho;
  return conflicto ? Resultado::Conflicto : Resultado::Fallido;
}

// The default supplier is refused before anything else, permission included. A negative stamp
// means delete whatever the row's stamp is; zero or more must match it.
AlmacenProveedores::Resultado AlmacenProveedores::Eliminar(const QString& codigo, qint32 sello) {
  error_.clear();
  const QString c = codigo.trimmed();
  if (esPredeterminado(c)) return Resultado::Predeterminado;
  if (c.isEmpty()) return Resultado::NoExiste;
  if (!PuedeEditar()) return Resultado::SinPermiso;
  Resultado r = Resultado::Fallido;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // Covers the ways out that set no other result: a failed statement or a failed tracking entry.
    r = Resultado::Fallido;
    qint32 filas = 0;
    const bool ok = sello >= 0
                        ? db_.EjecutarSQLParam(QStringLiteral("DELETE FROM Proveedores WHERE idProveedor = ? AND RWVS = ?"),
                                               &filas, {c, sello}, {.avisarError = false})
                        : db_.EjecutarSQLParam(QStringLiteral("DELETE FROM Proveedores WHERE idProveedor = ?"), &filas,
                                               {c}, {.avisarError = false});
    if (!ok) {
      error_ = db_.UltimoError().text();
      return false;
    }
    // No row deleted has two causes, told apart by looking the code up without the stamp: still
    // there means the stamp differs, a conflict; not found means it was already gone.
    if (filas != 1) {
      clsRecordset rs;
      const bool esta = db_.AbrirRsParam(rs, QStringLiteral("SELECT idProveedor FROM Proveedores WHERE idProveedor = ?"),
                                         {c}, {.avisarError = false}) &&
                        !rs.Eof();
      r = esta ? Resultado::Conflicto : Resultado::NoExiste;
      return false;
    }
    return TraqueoCambios::RegistrarCambio(db_, QStringLiteral("Proveedores"), TraqueoCambios::opEliminado, false, c,
                                           QString(), QString(), 0, 0, 0);
  });
  // What the body left in r counts only when the transaction was not confirmed.
  return fin == clsDB::FinTransaccion::Confirmada ? Resultado::Hecho : r;
}

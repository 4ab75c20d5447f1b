/*
 * Seals a user's fingerprint reference under the user's code, opens it again, and prepares the
 * reader object. CifrarHuella puts code, separator and reference into one sealed text; both
 * DescifrarHuella overloads open such a text and hand it to codigoDe, which releases the reference
 * when the code in front matches. GuardarHuella seals first and writes afterwards.
 */
#include "seguridad/BioHuellas.h"

#include "cifrado/SecretosInstalacion.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "seguridad/Seguridad.h"
#include "LectorHuellas.h"
#include "ServiciosCompania.h"
#include "ServiciosIdentificacion.h"

const QString BioHuellas::kModuloUsuario = QStringLiteral("USUARIO");

namespace {
// Between the code and the reference: a code never holds it, so the code
// read back is exactly the one sealed.
constexpr char16_t kSeparador = 0x1F;

QString codigoNormalizado(const QString& usuario) { return usuario.trimmed().toUpper(); }

// The reference an opened value holds for the user; empty when it was
// sealed for someone else.
QString codigoDe(const QString& usuario, const std::optional<QString>& abierto) {
  if (!abierto) return QString();
  // With user " ana " the prefix is "ANA" plus the separator, so an opened "ANA", 0x1F, "77" gives
  // "77". User "AN" gets nothing from it, because the separator must follow the whole code.
  const QString prefijo = codigoNormalizado(usuario) + QChar(kSeparador);
  if (!abierto->startsWith(prefijo, Qt::CaseInsensitive)) return QString();
  return abierto->mid(prefijo.size());
}
}  // namespace

bool BioHuellas::CrearLectorHuellas(clsDB& db, std::unique_ptr<LectorHuellas>& lector) {
  lector = Servicio<ServiciosIdentificacion>()->CrearLectorHuellas();
  if (!lector) return false;
  lector->DatosCompania(Servicio<ServiciosCompania>()->DatosCompania().Descripcion, Seguridad::NombreProducto());
  return lector->EstablecerConexion(db, false);
}

QString BioHuellas::CifrarHuella(const QString& usuario, const QString& codigoHuella) {
  const QString codigo = codigoNormalizado(usuario);
  if (codigo.isEmpty() || codigoHuella.isEmpty()) return QString();
  return SecretosInstalacion::sellar(codigo + QChar(kSeparador) + codigoHuella);
}

QString BioHuellas::DescifrarHuella(const QString& usuario, const QString& guardado) {
  if (guardado.trimmed().isEmpty()) return QString();
  return codigoDe(usuario, SecretosInstalacion::abrir(guardado.trimmed()));
}

QString BioHuellas::DescifrarHuella(const QString& usuario, const QString& guardado,
                                    const SecretosInstalacion::Lote& lote) {
  if (guardado.trimmed().isEmpty()) return QString();
  return codigoDe(usuario, lote.abrir(guardado.trimmed()));
}

bool BioHuellas::GuardarHuella(clsDB& db, const QString& usuario, const QString& codigoHuella) {
  const QString sellado = CifrarHuella(usuario, codigoHuella);
  // A blank user, an empty reference or a failed sealing stops here, so the value already stored
  // stays untouched.
  if (sellado.isEmpty()) return false;
  // The UPDATE can succeed without matching a user; the row count tells that case from a stored
  // reference.
  qint32 filas = 0;
  return db.EjecutarSQLParam(QStringLiteral("UPDATE Usuarios SET BioHuella = ? WHERE idUsuario = ") +
                                 db.Sintaxis().Strg(codigoNormalizado(usuario), false),
                             &filas, {sellado}) &&
         filas > 0;
}

/*
 * Settles which customer branch a sale's goods go to and answers small look-ups about customers
 * and document kinds. The delivery step first has the main branch ensured through SedesCliente,
 * then keeps the branch the sale names or asks through a replaceable chooser. The choice is
 * written into the caller's header only; storing the sale is left to the caller.
 */
#include "clientes/ClientesVenta.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "nucleo/Core.h"
#include "sedes/SedesCliente.h"
#include "texto/TablaCadenas.h"
#include "encabezado/EncabezadoVenta.h"

namespace {

QString Cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

}  // namespace

ClientesVenta::ClientesVenta(clsDB& db) : db_(db) {
  elegir_ = [this](const QString& sql, QString& clave) {
    // The list cannot be cancelled: a sale's goods always go somewhere.
    return Core::PedirElementoLista(sql, clave, Cadena(90355), SedesCliente::Principal(), true, Cadena(90354), &db_);
  };
}

bool ClientesVenta::AsegurarSedePrincipalCliente(const QString& idCliente) {
  // Never re-activates: whether the customer is active is the card's
  // choice alone.
  return SedesCliente(db_).AsegurarSedePrincipalCliente(idCliente, false, true);
}

bool ClientesVenta::AsegurarSedeEntregaVenta(EncabezadoVenta& encabezado) {
  // A failure here was shown; the branch may still be there to choose.
  AsegurarSedePrincipalCliente(encabezado.idCliente);
  if (!encabezado.idSede.isEmpty()) return true;
  QString clave;
  // The chooser takes finished SQL text without parameters, so the customer code has to be quoted
  // by the connection's own syntax engine.
  const QString sql = QStringLiteral("SELECT idSede, Descripcion FROM ClientesSedes WHERE idCliente = ") +
                      db_.Sintaxis().Strg(encabezado.idCliente, false) + QStringLiteral(" ORDER BY idSede");
  // An accepted list with an empty code counts as no choice, and the header keeps its empty
  // branch.
  if (!elegir_ || !elegir_(sql, clave) || clave.isEmpty()) return false;
  encabezado.idSede = clave;
  return true;
}

QString ClientesVenta::NombreTipoDocumentoCompra(qint32 tipo) {
  switch (tipo) {
    case 0:
      return Cadena(90356);
    case 1:
      return Cadena(90357);
    case 2:
      return Cadena(90358);
    case 6:
    case 8:
      return Cadena(90359);
    default:
      return Cadena(90360);
  }
}

QString ClientesVenta::TelefonosCliente(const QString& idCliente) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Telefonos FROM Clientes WHERE idCliente = ?"), {idCliente},
                        {.avisarError = false}) ||
      rs.Eof())
    return {};
  QString t = rs.Texto(QStringLiteral("Telefonos")).trimmed();
  // "0414-555.12.34" becomes "04145551234", 11 digits, and is returned; "(0414) 5551234" keeps its
  // brackets and space, is 14 long and gives "".
  t.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
  if (t.size() != 11) return {};
  // Compared with '0' to '9' rather than by a Unicode digit test, which would also accept the
  // digits of other scripts.
  for (const QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return {};
  return t;
}

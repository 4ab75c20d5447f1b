/*
 * Decides whether a sale document may be issued by turning its kind, or the total of a stored
 * sale, into a right number that the security service checks. PermisoEmitirFactura relies on
 * PermisoEmitirDocumentoVenta and adds the message for a refusal.
 */
#include "comunes/PermisosDocumentoVenta.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "mensajes/ServicioMensajes.h"
#include "numeros/Monto.h"
#include "seguridad/Seguridad.h"
#include "texto/TablaCadenas.h"

namespace {
QString Cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }
constexpr qint32 kPermisoFactura = 174;
constexpr qint32 kPermisoNotaCredito = 409;
}  // namespace

QString PermisosDocumentoVenta::NombreTipoDocumento(qint32 tipo) {
  switch (tipo) {
    case 0:
      return QStringLiteral("Factura");
    case 1:
      return Cadena(35419);
    case 2:
      return Cadena(35411);
    case 4:
      return Cadena(35546);
    case 6:
      return QStringLiteral("Nota de Crédito");
    default:
      return {};
  }
}

qint32 PermisosDocumentoVenta::PermisoImpresion(qint32 tipo) {
  switch (tipo) {
    case 1:
      return 281;
    case 2:
      return 282;
    case 4:
      return 283;
    default:
      return 0;
  }
}

bool PermisosDocumentoVenta::Permiso(qint32 permiso) {
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, QString(), QString(), false, false);
}

bool PermisosDocumentoVenta::PermisoEmitirDocumentoVenta(qint32 tipo, qint32 idVenta) {
  if (idVenta >= 1) {
    clsRecordset rs;
    // A failed query and a missing row both refuse, since without the sale its kind cannot be
    // known.
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT GranTotal FROM Ventas WHERE idVenta = ?"), {idVenta}) ||
        rs.Eof())
      return false;
    const auto total = Monto::desdeVariant(rs.Valor(QStringLiteral("GranTotal")));
    // The stored total overrides the kind passed in: -50 gives kind 6 and right 409, while 0 or an
    // unreadable total gives kind 0 and right 174.
    tipo = total && *total < Monto(0) ? 6 : 0;
  }
  // A debit note is how a note's invoice is issued: the invoice's right.
  const qint32 permiso = tipo == 0 || tipo == 5 ? kPermisoFactura : tipo == 6 ? kPermisoNotaCredito : 0;
  return Permiso(permiso);
}

bool PermisosDocumentoVenta::PermisoEmitirFactura(qint32 tipo, qint32 idVenta) {
  // idVenta is left at its default of 0 here, so the caller's kind picks the right and the stored
  // total is not read.
  if (PermisoEmitirDocumentoVenta(tipo)) return true;
  // This query runs after the refusal and chooses its text; it cannot change the answer.
  const bool esDEF = db_.HayRegistrosSQL(QStringLiteral("SELECT idVenta FROM Ventas WHERE idVenta = ") +
                                         QString::number(idVenta) + QStringLiteral(" AND idCliente = ") +
                                         db_.Sintaxis().Strg(QStringLiteral("DEF")));
  ServicioMensajes::MsgBox(Cadena(esDEF ? 36995 : 37136), vb::Exclamation, Seguridad::NombreProducto());
  return false;
}

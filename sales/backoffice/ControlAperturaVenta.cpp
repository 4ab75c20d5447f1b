/*
 * Decides whether a window may show a stored sale, and gives its lists their matching SQL
 * conditions. Verificar reads the sale's row afresh on each call and returns the first refusal it
 * meets, which Mensaje turns into the user's text. The company, branch and window are fixed at
 * construction, while the restricted mode can change later and affects both Verificar and the list
 * permissions.
 */
#include "backoffice/ControlAperturaVenta.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "nucleo/Core.h"

// The connection is kept by reference and must outlive this object. `permiso` may be empty: the
// right then counts as refused.
ControlAperturaVenta::ControlAperturaVenta(clsDB& db, QString idCompania, QString idSedeCompania, Ventana ventana,
                                           std::function<bool(qint32)> permiso)
    : db_(db),
      idCompania_(std::move(idCompania)),
      idSedeCompania_(std::move(idSedeCompania)),
      ventana_(ventana),
      permiso_(std::move(permiso)) {}

ControlAperturaVenta::Resultado ControlAperturaVenta::Verificar(qint32 idVenta, bool trasGuardar) const {
  // Tested before the database is touched. Restricted to sale 77, a request for 77 goes on to the
  // other checks and 78 is refused; with unica_ at 0, only a sale just saved gets past.
  if (restringida_ && !trasGuardar && !(unica_ > 0 && idVenta == unica_)) return Resultado::Restringida;
  if (idVenta <= 0) return Resultado::NoEncontrada;
  clsRecordset rs;
  // A fiscal note of the accounts (a debit or credit note that changes an
  // invoice) is a note with its concept line: its document is issued in
  // the sales window, as a sale's. A document by totals has no line.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT V.idCompania, V.idSedeCompania, V.PuntoDeVenta, V.EsNota, V.Borrador, "
                                       "(SELECT COUNT(*) FROM MovimientoInventario_A L WHERE L.idVenta = V.idVenta) "
                                       "AS Renglones FROM Ventas V WHERE V.idVenta = ?"),
                        {idVenta}, {.avisarError = false}))
    return Resultado::Error;
  // A failed read has already returned Error, so an empty result here really means that no such
  // sale exists.
  if (rs.Eof()) return Resultado::NoEncontrada;
  // Codes are compared as stored: the lists compare them the same way.
  if (rs.Texto(QStringLiteral("idCompania")) != idCompania_ ||
      rs.Texto(QStringLiteral("idSedeCompania")) != idSedeCompania_)
    return Resultado::FueraDeAlcance;
  if (rs.Logico(QStringLiteral("PuntoDeVenta"))) return Resultado::PuntoDeVenta;
  // A note with one line gives false and belongs to the sales window; the same note with no lines
  // gives true.
  const bool porTotales = rs.Logico(QStringLiteral("EsNota")) && rs.Entero(QStringLiteral("Renglones")) == 0;
  // Refuses in both directions: a document by totals in the sales window, and an item sale in the
  // document window.
  if (porTotales != (ventana_ == Ventana::DocumentoPorTotales)) return Resultado::OtraVentana;
  // A sale on hold opens without the right. The right is asked last, only once every other check
  // has passed and the answer decides the result.
  if (ventana_ == Ventana::Venta && !trasGuardar && !rs.Logico(QStringLiteral("Borrador")) &&
      !(permiso_ && permiso_(kPermisoRevisar)))
    return Resultado::SinPermiso;
  return Resultado::Permitida;
}

// The restricted mode wins over any right, and the document window needs no right for its lists.
bool ControlAperturaVenta::PuedeListarRealizadas() const {
  if (restringida_) return false;
  if (ventana_ != Ventana::Venta) return true;
  return permiso_ && permiso_(kPermisoRevisar);
}

// An empty alias gives bare column names. The NULL tests are wrapped in parentheses because
// callers append " AND ..." and AND binds tighter than OR: without them, a row with a NULL mark
// would skip the later conditions.
QString ControlAperturaVenta::FiltroLista(const clsSQLSyntaxEngine& s, const QString& alias) const {
  const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
  // A NULL mark counts as not set, as the columns' default says.
  const QString nota = ventana_ == Ventana::DocumentoPorTotales
                           ? a + QStringLiteral("EsNota = ") + s.sTrue()
                           : QStringLiteral("(") + a + QStringLiteral("EsNota IS NULL OR ") + a +
                                 QStringLiteral("EsNota = ") + s.sFalse() + QStringLiteral(")");
  return QStringLiteral(" WHERE (") + a + QStringLiteral("idCompania = ") + s.Strg(idCompania_, false) +
         QStringLiteral(") AND (") + a + QStringLiteral("idSedeCompania = ") + s.Strg(idSedeCompania_, false) +
         QStringLiteral(") AND (") + a + QStringLiteral("PuntoDeVenta IS NULL OR ") + a +
         QStringLiteral("PuntoDeVenta = ") + s.sFalse() + QStringLiteral(") AND ") + nota;
}

// Error leaves the switch and takes the general text at the end, as would any value without a
// case.
QString ControlAperturaVenta::Mensaje(Resultado r) {
  switch (r) {
    case Resultado::Permitida:
      return {};
    case Resultado::NoEncontrada:
      return Core::CargarTextoRecurso(64500);
    case Resultado::FueraDeAlcance:
      return Core::CargarTextoRecurso(64501);
    case Resultado::PuntoDeVenta:
      return Core::CargarTextoRecurso(64502);
    case Resultado::OtraVentana:
      return Core::CargarTextoRecurso(64503);
    case Resultado::SinPermiso:
      return Core::CargarTextoRecurso(64504);
    case Resultado::Restringida:
      return Core::CargarTextoRecurso(64505);
    case Resultado::Error:
      break;
  }
  return Core::CargarTextoRecurso(64506);
}

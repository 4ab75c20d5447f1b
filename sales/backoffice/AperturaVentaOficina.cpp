/*
 * Turns an opening mode into the number of a sale that may be opened, or 0. Elegir sorts the mode
 * into a class, checks the listing rights, asks through the installed dialogs and runs the search;
 * a number obtained by any path goes through Verificada before it is returned. Both keep the last
 * outcome in ultimo_, which tells a refusal from a plain cancel when the result is 0.
 */
#include "backoffice/AperturaVentaOficina.h"

#include <limits>

#include "clsDB.h"
#include "nucleo/Core.h"

AperturaVentaOficina::AperturaVentaOficina(clsDB& db, const ControlAperturaVenta& control, Dialogos dialogos,
                                           Opciones opciones)
    : db_(db), control_(control), dialogos_(std::move(dialogos)), opciones_(opciones) {}

void AperturaVentaOficina::Avisar(const QString& texto, const QString& titulo) {
  if (dialogos_.avisar && !texto.isEmpty()) dialogos_.avisar(texto, titulo);
}

// Each call asks control_ afresh and replaces ultimo_; a refusal is shown here, so callers need
// not show it again.
qint32 AperturaVentaOficina::Verificada(qint32 idVenta, bool trasGuardar, bool porCodigoBarras) {
  using R = ControlAperturaVenta::Resultado;
  ultimo_ = control_.Verificar(idVenta, trasGuardar);
  if (ultimo_ == R::Permitida) return idVenta;
  // A scanned number that names no sale of this branch gets the words the
  // counter staff know.
  if (porCodigoBarras && (ultimo_ == R::NoEncontrada || ultimo_ == R::FueraDeAlcance))
    Avisar(MensajeCodigoBarras(), TituloCodigoBarras());
  else
    Avisar(ControlAperturaVenta::Mensaje(ultimo_));
  return 0;
}

qint32 AperturaVentaOficina::Elegir(qint32 modo, qint32 idVenta, bool trasGuardar) {
  using C = ConsultasAperturaVenta;
  using R = ControlAperturaVenta::Resultado;
  // Cleared first, so a cancelled dialog returns 0 with ultimo_ at Permitida and not with the
  // refusal of an earlier call.
  ultimo_ = R::Permitida;
  const C::Clase clase = C::ClaseDe(modo);
  if (clase == C::Clase::Ninguna) return 0;
  // Here -1 stands for no sale and ends quietly, without a check or a message.
  if (clase == C::Clase::Directo) return idVenta == -1 ? 0 : Verificada(idVenta, trasGuardar, false);
  // A window shown for one sale opens no other, whatever the path.
  if (!control_.PuedeListar()) {
    ultimo_ = R::Restringida;
    Avisar(ControlAperturaVenta::Mensaje(ultimo_));
    return 0;
  }
  if (clase == C::Clase::CodigoBarras) {
    const qint64 leido = dialogos_.leerCodigoBarras ? dialogos_.leerCodigoBarras() : 0;
    if (leido < 1) return 0;
    // Tested before the cast: a 13-digit code such as 7501234567890 is beyond 2147483647, and
    // narrowing it would give the number of some unrelated sale.
    if (leido > std::numeric_limits<qint32>::max()) {
      ultimo_ = R::NoEncontrada;
      Avisar(MensajeCodigoBarras(), TituloCodigoBarras());
      return 0;
    }
    return Verificada(static_cast<qint32>(leido), false, true);
  }
  // Every list but the sales on hold shows sales that only the review right
  // may open: it is refused before the list, not row by row after it.
  if (modo != C::kEnEspera && !control_.PuedeListarRealizadas()) {
    ultimo_ = R::SinPermiso;
    Avisar(ControlAperturaVenta::Mensaje(ultimo_));
    return 0;
  }
  C::Parametros p;
  p.servidorVWeb = opciones_.servidorVWeb;
  p.conLotes = opciones_.conLotes;
  QString titulo;
  qint32 limite = C::kMaximoFilas;
  switch (modo) {
    case C::kEnEspera:
      // Runs before the list is built, so that the list reads the corrected flags. Zero corrected
      // rows is a normal result; only -1, a failed statement, ends the opening.
      if (CorregirBorradoresRealizados() < 0) return 0;
      titulo = Core::CargarTextoRecurso(35550);
      break;
    case C::kPorCliente:
      // A cancelled customer search lists every customer's sales.
      if (dialogos_.buscarCliente) p.idCliente = dialogos_.buscarCliente();
      break;
    case C::kPorOrdenCompra: {
      qint64 n = 0;
      // A cancelled prompt lists nothing.
      if (!dialogos_.pedirNumero ||
          !dialogos_.pedirNumero(QStringLiteral("Introduzca un número de Orden de Compra o Pedido B2B a buscar"), 0,
                                 n))
        return 0;
      p.numero = n;
      break;
    }
    default:
      break;
  }
  if (clase == C::Clase::PorNumero) {
    qint64 n = 0;
    if (!dialogos_.pedirNumero || !dialogos_.pedirNumero(Core::CargarTextoRecurso(35414), 0, n)) return 0;
    p.numero = n;
    limite = 0;
  }
  const QString sql = C::Sql(db_.Sintaxis(), control_, modo, p);
  if (sql.isEmpty() || !dialogos_.buscar) return 0;
  bool ok = false;
  const qint32 id = dialogos_.buscar(sql, titulo, C::AnchosColumnas(modo), limite).trimmed().toInt(&ok);
  // An empty answer, as from a closed search, fails toInt and ends here like zero or a negative
  // number.
  if (!ok || id <= 0) return 0;
  // The picked row is checked again, because the sale may have changed while the list was open.
  return Verificada(id, false, false);
}

qint32 AperturaVentaOficina::CorregirBorradoresRealizados() {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  qint32 n = 0;
  // Limited to the company and branch of control_, so drafts of other branches stay untouched.
  // RWVS goes up in the same statement as the flag, so neither changes without the other.
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET Borrador = ") + s.sFalse() +
                                QStringLiteral(", RWVS = RWVS + 1 WHERE Borrador = ") + s.sTrue() +
                                QStringLiteral(" AND VentaRealizada = ") + s.sTrue() +
                                QStringLiteral(" AND idCompania = ? AND idSedeCompania = ?"),
                            &n, {control_.Compania(), control_.Sede()}))
    return -1;
  return n;
}

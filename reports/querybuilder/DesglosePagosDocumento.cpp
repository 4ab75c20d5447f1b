#include "DesglosePagosDocumento.h"

#include "SaldoAFavorUsadoVenta.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"

namespace {

// The built-in forms a sale document names with captions of its own.
QString descripcionPropia(const DesglosePagosDocumento::Pago& p, const QString& clave) {
  if (clave == QLatin1String("CHQ")) return QStringLiteral("Cheque No. ") + p.documento + u' ' + p.idBanco;
  if (clave == QLatin1String("TDEBITO")) return QStringLiteral("Tarjeta Débito");
  if (clave == QLatin1String("TCREDITO")) return QStringLiteral("Tarjeta Crédito");
  if (clave == QLatin1String("TICKETS")) return QStringLiteral("Tickets Consumo");
  if (clave == QLatin1String("DEPOSITOB")) return QStringLiteral("Depósito Bancario No.") + p.documento;
  return {};
}

}  // namespace

std::optional<std::vector<DesglosePagosDocumento::Espacio>> DesglosePagosDocumento::DeLaVenta(clsDB& db,
                                                                                              qint64 idVenta) {
  clsRecordset rs;
  if (!db.SentenciaReutilizable(QStringLiteral("SELECT MovimientoCaja.idFormaDePago, FormasDePago.Descripcion, "
                                               "MovimientoCaja.Monto, MovimientoCaja.idBanco, MovimientoCaja.Documento "
                                               "FROM MovimientoCaja LEFT JOIN FormasDePago ON "
                                               "FormasDePago.idFormaDePago = MovimientoCaja.idFormaDePago WHERE "
                                               "MovimientoCaja.idVenta = ? ORDER BY MovimientoCaja.idMovimiento"))
           .Abrir(rs, {idVenta}))
    return std::nullopt;
  DesglosePagosDocumento desglose;
  for (; !rs.Eof(); rs.MoveNext())
    desglose.Agregar({rs.Texto(QStringLiteral("idFormaDePago")), rs.Texto(QStringLiteral("Descripcion")),
                      rs.MontoCampo(QStringLiteral("Monto")), rs.Texto(QStringLiteral("idBanco")),
                      rs.Texto(QStringLiteral("Documento"))});
  // The customer's credit balance pays a cash sale through the sale's own
  // receivable movements, settled by it when the sale is posted; the
  // drawer took only the rest. A credit sale's receivable is what it owes,
  // no payment of it.
  clsRecordset saldo;
  if (!db.SentenciaReutilizable(SaldoAFavorUsadoVenta::Sentencia(db.Sintaxis())).Abrir(saldo, {idVenta}))
    return std::nullopt;
  const Monto usado = SaldoAFavorUsadoVenta::Sumar(saldo);
  if (!usado.esCero()) desglose.otros_.push_back({TextoSaldoAFavor(), usado});
  return desglose.Espacios();
}

void DesglosePagosDocumento::Agregar(const Pago& p) {
  const QString clave = p.idFormaDePago.trimmed().toUpper();
  // The change handed back comes out of the drawer's cash.
  if (clave == QLatin1String("EFECTIVO") || clave == QLatin1String("VUE")) {
    efectivo_ += p.monto;
    return;
  }
  QString descripcion = descripcionPropia(p, clave);
  if (descripcion.isEmpty()) descripcion = p.descripcionForma.trimmed();
  if (descripcion.isEmpty()) descripcion = p.idFormaDePago.trimmed();
  otros_.push_back({descripcion, p.monto});
}

std::vector<DesglosePagosDocumento::Espacio> DesglosePagosDocumento::Espacios() const {
  std::vector<Espacio> r(kEspacios);
  // A sale paid with no cash at all prints no empty cash line above its
  // payments: they start at the first slot.
  const size_t primero = efectivo_.esCero() && !otros_.empty() ? 0 : 1;
  if (primero == 1) r[0] = {QStringLiteral("Efectivo"), efectivo_};
  const size_t libres = kEspacios - primero;
  for (size_t i = 0; i < otros_.size() && i < libres; ++i) r[primero + i] = otros_[i];
  if (otros_.size() > libres) {
    Monto resto;
    for (size_t i = libres - 1; i < otros_.size(); ++i) resto += otros_[i].monto;
    r[kEspacios - 1] = {TextoOtras(), resto};
  }
  return r;
}

#include "pos/CambioFormaDePago.h"

#include <QVariant>

#include "ServiciosSeguridad.h"
#include "caja/CajaVentas.h"
#include "campos/ReglasCampos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "comunes/ConsultasDocumento.h"

namespace {
constexpr qint32 kTipoEventoCambio = 62;

QVariant textoONulo(const QString& t) { return t.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); }

QStringList columna(clsDB& db, const QString& sql, bool* ok = nullptr) {
  QStringList r;
  clsRecordset rs;
  const bool abierta = db.AbrirRs(rs, sql);
  if (ok) *ok = abierta;
  if (!abierta) return r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(rs.NombreCampo(0));
  return r;
}
}  // namespace

void CambioFormaDePago::Eleccion::GuardarPuntoOCuenta(const QString& texto) {
  if (RequiereBanco)
    cuenta = texto;
  else
    punto = texto;
}

CambioFormaDePago::CambioFormaDePago(clsDB& db, SesionCaja sesion) : db_(db), sesion_(std::move(sesion)) {}

std::optional<QStringList> CambioFormaDePago::FormasOfrecidas(const QString& idCaja, bool modoAvance) {
  bool ok = false;
  QStringList formas = columna(db_, ConsultasDocumento::SQLFormasDePagoCaja(db_, idCaja, modoAvance), &ok);
  if (!ok) return std::nullopt;
  return formas;
}

int CambioFormaDePago::FormaInicial(const QStringList& formas, bool modoAvance) {
  if (formas.isEmpty()) return -1;
  if (modoAvance) return 0;
  const int efectivo = formas.indexOf(CajaVentas::FormaDePagoEfectivo());
  return efectivo >= 0 ? efectivo : 0;
}

CambioFormaDePago::Carga CambioFormaDePago::CargarFormaDePago(const QString& codigo, Eleccion& e) {
  const QString c = ReglasCampos::acomodarCodigo(codigo, 12);
  if (c.isEmpty()) return Carga::Vacia;
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT * FROM FormasDePago WHERE idFormaDePago = ") +
                           db_.Sintaxis().Strg(c, false)))
    return Carga::ErrorTabla;
  if (rs.Eof()) return Carga::NoExiste;
  Eleccion nueva;
  nueva.codigo = rs.Texto(QStringLiteral("idFormaDePago"));
  nueva.RequiereBanco = rs.Logico(QStringLiteral("RequiereBanco"));
  nueva.RequiereTarjeta = rs.Logico(QStringLiteral("RequiereTarjeta"));
  nueva.RequiereNumero = rs.Logico(QStringLiteral("RequiereNumero"));
  nueva.UtilizaPunto = rs.Logico(QStringLiteral("UtilizaPunto"));
  e = nueva;
  return Carga::Cargada;
}

QStringList CambioFormaDePago::PuntosDePago(const QString& idCaja, const Eleccion& e) {
  if (!e.UtilizaPunto) return {};
  return columna(db_, ConsultasDocumento::SQLPuntosDePagoCaja(db_, idCaja, sesion_.idCompania, e.codigo,
                                                              e.RequiereTarjeta));
}

bool CambioFormaDePago::CuentasDestino(IListaSeleccion& lista) {
  CajaVentas caja(db_, sesion_);
  return caja.LlenarCuentasBancarias(lista, true, true, true, true, true, true);
}

CambioFormaDePago::Rechazo CambioFormaDePago::Verificar(const QString& textoForma, const Eleccion& e,
                                                          bool modoAvance, const QString& textoMonto, Monto* monto) {
  if (textoForma.trimmed().toUpper() == CajaVentas::FormaDePagoCheque() && e.numero.trimmed().isEmpty())
    return Rechazo::FaltaNumeroCheque;
  if (modoAvance) {
    const std::optional<Monto> m = ReglasCampos::leerMonto(textoMonto.trimmed());
    if (!m || *m <= Monto()) return Rechazo::MontoAvanceInvalido;
    if (monto) *monto = *m;
  }
  return Rechazo::Ninguno;
}

bool CambioFormaDePago::AplicarCorreccion(qint32 idMovimiento, const Eleccion& e) {
  if (e.codigo.isEmpty()) return false;
  if (!db_.vBeginTrans()) return false;
  qint32 n = 0;
  const bool ok = db_.EjecutarSQLParam(
      QStringLiteral("UPDATE MovimientoCaja SET idFormaDePago = ?, idPuntoVenta = ?, CBDestino = ?, Documento = ? "
                     "WHERE idMovimiento = ? AND idJornada IS NULL"),
      &n, {e.codigo, textoONulo(e.NuevoPunto()), textoONulo(e.NuevaCuenta()), textoONulo(e.numero), idMovimiento});
  if (!ok || n != 1) {
    db_.vRollBackTrans();
    return false;
  }
  Servicio<ServiciosSeguridad>()->RegistrarEvento(
      kTipoEventoCambio, QStringLiteral("CFPC"),
      QStringLiteral("Cambio de forma de pago del movimiento de caja ") + QString::number(idMovimiento) +
          QStringLiteral(" a ") + e.codigo,
      idMovimiento, e.codigo, 0, &db_);
  return db_.vCommitTrans(false);
}

/*
 * Keeps the customer, the credit days and the concept consistent for a sale charged to an account.
 * The right to charge another customer is asked once, in the constructor, and the stored answer
 * caps whatever the caller allows later. The final customer is either the sale's own or the other
 * one picked, and setting a new default or withdrawing the permission returns it to the sale's
 * own.
 */
#include "cuentas/PosteoPagoCredito.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"

PosteoPagoCredito::PosteoPagoCredito(Permiso permiso) {
  if (!permiso)
    permiso = [](qint32 p) {
      return Servicio<ServiciosSeguridad>()->VerificarPermiso(p, UsuarioActual::nombre(), QString(), false, false);
    };
  permiso275_ = permiso(kPermisoOtroCliente);
  permitirDiferente_ = permiso275_;
  LimpiarOtroCliente();
}

void PosteoPagoCredito::ClientePredeterminado(const QString& idCliente) {
  predeterminado_ = idCliente;
  LimpiarOtroCliente();
}

void PosteoPagoCredito::PermitirClienteDiferente(bool permitir) {
  permitirDiferente_ = permitir && permiso275_;
  if (!permitirDiferente_) LimpiarOtroCliente();
}

bool PosteoPagoCredito::ElegirOtroCliente(const QString& idCliente) {
  // The comparison ignores case: picking "c01" when the sale belongs to "C01" is refused as the
  // same customer.
  if (!permitirDiferente_ || idCliente.isEmpty() || idCliente.compare(predeterminado_, Qt::CaseInsensitive) == 0)
    return false;
  otro_ = idCliente;
  definitivo_ = idCliente;
  return true;
}

void PosteoPagoCredito::LimpiarOtroCliente() {
  otro_.clear();
  definitivo_ = predeterminado_;
}

QString PosteoPagoCredito::TextoEsteCliente() const { return QStringLiteral("Este cliente: ") + predeterminado_; }

QString PosteoPagoCredito::TextoOtroCliente() const {
  return otro_.isEmpty() ? QStringLiteral("Otro cliente") : QStringLiteral("Otro cliente: ") + otro_;
}

QString PosteoPagoCredito::TextoDiasPropuestos(qint32 dias) {
  // 0 gives an empty text, 30 gives "30" and 5000 gives "3650".
  if (dias < kDiasMinimo) return {};
  return QString::number(Limitar(dias));
}

qint32 PosteoPagoCredito::Limitar(qint32 dias) {
  if (dias < kDiasMinimo) return kDiasMinimo;
  if (dias > kDiasMaximo) return kDiasMaximo;
  return dias;
}

std::optional<qint32> PosteoPagoCredito::LeerDias(const QString& texto) {
  bool ok = false;
  // Parsed in 64 bits so that 3000000000 still reads as a number and is limited to 3650, where a
  // 32-bit parse would fail and give no value.
  const qlonglong n = texto.trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  if (n < kDiasMinimo) return kDiasMinimo;
  if (n > kDiasMaximo) return kDiasMaximo;
  return static_cast<qint32>(n);
}

QString PosteoPagoCredito::NormalizarConcepto(const QString& concepto) { return concepto.trimmed().toUpper(); }

QString PosteoPagoCredito::ConsultaOtrosClientes(const clsSQLSyntaxEngine& s) const {
  return QStringLiteral("SELECT idCliente FROM Clientes WHERE idCliente <> ") + s.Strg(predeterminado_, false);
}

bool PosteoPagoCredito::FacturarAlFinalPredeterminado(clsDB& db) {
  qint32 tipo = 1;
  QString texto;
  qint32 largo = 0;
  return db.Get_Variable(QStringLiteral("CREFACP"), tipo, texto, largo) && largo == 1;
}

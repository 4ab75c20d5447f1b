#include "identity/ui/frmCOConsultaNIT.h"

frmCOConsultaNIT::frmCOConsultaNIT(QWidget* parent)
    : frmConsultaEnLinea(QStringLiteral("Consulta de NIT Colombia"), parent) {
  setObjectName(QStringLiteral("frmCOConsultaNIT"));
  connect(&consulta_, &ConsultaNITColombia::PasoCambiado, this, &frmConsultaEnLinea::MostrarPaso);
}

void frmCOConsultaNIT::setNumeroConsulta(const QString& numero) {
  const QString t = numero.trimmed();
  bool digitos = !t.isEmpty();
  for (const QChar c : t) digitos = digitos && c >= QLatin1Char('0') && c <= QLatin1Char('9');
  if (!digitos) return;
  qsizetype i = 0;
  while (i + 1 < t.size() && t.at(i) == QLatin1Char('0')) ++i;
  numero_ = t.mid(i);
}

int frmCOConsultaNIT::Ejecutar() {
  razonSocial_.clear();
  nit_.clear();
  digito_.clear();
  const int fin = consulta_.Consultar(numero_);
  if (fin == ConsultaNITColombia::kRespuestaOK) {
    razonSocial_ = consulta_.RazonSocial();
    nit_ = consulta_.Nit();
    digito_ = consulta_.DigitoVerificador();
  }
  return fin;
}

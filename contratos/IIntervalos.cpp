#include "IIntervalos.h"

#include <QDebug>

#include "ObservadorRespaldos.h"

IIntervalos::~IIntervalos() = default;

namespace {
bool declinar(const char* miembro) {
  qInfo().noquote() << "intervalos:" << miembro << "no está disponible; no se elige nada";
  ObservadorRespaldos::anotar(QStringLiteral("IIntervalos::") + QLatin1String(miembro));
  return false;
}
}  // namespace

bool IIntervalos::form_qryCliente(const QString&, QString&, QString&, QList<qint16>& Checks) {
  Checks = {0, 0};
  return declinar("form_qryCliente");
}

bool IIntervalos::formQryItems(bool&, QString&, QList<bool>&, QStringList&, QList<bool>&, QList<bool>&, bool, bool,
                               bool*) {
  return declinar("formQryItems");
}

bool IIntervalos::fQryListadoVentas(qint32&, qint32&, bool&, bool&, bool, bool, bool, QString&) {
  return declinar("fQryListadoVentas");
}

QString IIntervalos::CadenaRestriccionItems(bool, const QVariantList&) {
  declinar("CadenaRestriccionItems");
  return {};
}

bool IIntervalos::FormQueryServicios(QString&, QString&, const QDateTime&, const QDateTime&, CamposServicios&) {
  return declinar("FormQueryServicios");
}

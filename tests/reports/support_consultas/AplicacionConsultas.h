#pragma once
// The program as the report queries ask it: the record prompt, the current
// tax and the user's salesperson are the test's.
#include <QString>
#include <QStringList>

#include <optional>

#include "AplicacionReportesDePrueba.h"
#include "numeros/TasaImpuesto.h"

namespace consultas_prueba {

class AplicacionConsultas : public AplicacionReportesDePrueba {
 public:
  using AplicacionReportesDePrueba::AplicacionReportesDePrueba;
  // nullopt: the prompt is cancelled; an empty code: every record.
  std::optional<QString> elemento = QString();
  QStringList pedidosElemento;
  std::optional<TasaImpuesto> tasa = TasaImpuesto::desdeCienMillonesimas(16000000);
  QString usuario = QStringLiteral("PRUEBA");
  QString vendedor;

  bool Ficha_FormPedirElemento(QString& codigo, const QString& campoClave, const QString& llenado,
                               const QString& titulo, bool, const QString&, bool, bool) override {
    pedidosElemento << campoClave + u'|' + llenado + u'|' + titulo;
    if (!elemento) return false;
    codigo = *elemento;
    return true;
  }
  bool ImpuestoActual(QString& id, QString& siglas, TasaImpuesto& alicuota, bool& predeterminado, bool, qint32& clase,
                      TasaImpuesto&, QString&) override {
    if (!tasa) return false;
    id = QStringLiteral("IVA");
    siglas = QStringLiteral("IVA");
    alicuota = *tasa;
    predeterminado = true;
    clase = 0;
    return true;
  }
  void DatosUsuario(QString& u, QString& grupo, QString& v) const override {
    u = usuario;
    grupo.clear();
    v = vendedor;
  }
};

}  // namespace consultas_prueba

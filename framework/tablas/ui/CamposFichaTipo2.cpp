#include "tablas/ui/CamposFichaTipo2.h"

#include "tablas/PorcentajeFraccion.h"

#include <QString>
#include <QVariant>

#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "ui/BalonesEdicion.h"
#include "ui/CamposFormulario.h"

bool CamposFichaTipo2::Requerido(QWidget* caja, const QString& etiqueta) {
  if (!CamposFormulario::textoDe(caja).isEmpty()) return true;
  QString texto = QString::fromUtf8(kSeRequiereDatos);
  QString c = etiqueta;
  c.remove(QLatin1Char(':'));
  if (!c.trimmed().isEmpty()) texto += QStringLiteral(": ") + c.trimmed();
  BalonesEdicion::XP_MessageBoxBalon(caja, texto, QString::fromUtf8(kTituloValidacion), 48);
  return false;
}

void CamposFichaTipo2::EnlazarMonto(QWidget* caja, const clsRecordset& rs, const QString& campo, bool nuevo,
                                    const Monto& porDefecto, bool porcentaje) {
  CamposFormulario::FormatoCampoMoneda(caja, 2);
  Monto valor = porDefecto;
  const QVariant v = nuevo ? QVariant() : rs.Valor(campo);
  if (!nuevo && v.isValid() && !v.isNull()) {
    if (porcentaje) {
      valor = PorcentajeFraccion::PorcentajeDeFraccion(v);
    } else if (const auto m = Monto::desdeVariant(v)) {
      valor = *m;
    }
  }
  CamposFormulario::Valor_CampoMoneda(caja, valor);
}



QString CamposFichaTipo2::LiteralMonto(const clsSQLSyntaxEngine& sql, QWidget* caja, bool porcentaje) {
  const QString texto = CamposFormulario::textoDe(caja);
  if (!porcentaje) return sql.CampoMoneda(texto);
  const Monto m = Monto::leer(texto).value_or(Monto());
  return PorcentajeFraccion::FraccionDePorcentaje(m);
}

#include "opciones/ui/PaginaAlicuotaIVA.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "IFichasOpciones.h"
#include "companias/ImpuestosPais.h"
#include "companias/TextosPais.h"

const QString PaginaAlicuotaIVA::kClaveAlicuotas = QStringLiteral("123");

PaginaAlicuotaIVA::PaginaAlicuotaIVA(QWidget* parent) : PaginaOpcionesComun(parent) {
  // The company country's tax and tax authority.
  const QString pais = TextosPais::PaisCompania();
  bIVA = new QPushButton(QStringLiteral("Ajustar Tasas de ") + ImpuestosPais::Siglas(pais), this);
  bIVA->setObjectName(QStringLiteral("bIVA"));
  cuerpo()->addWidget(bIVA);
  texto(QStringLiteral("Utilice este botón para cambiar las alícuotas de Impuesto al valor agregado a partir del "
                       "momento en que ") +
        TextosPais::EnteTributario(pais) + QStringLiteral(" lo requiera."));
  connect(bIVA, &QPushButton::clicked, this, [this] {
    Servicio<IFichasOpciones>()->AbrirFichaPorNumero(IFichasOpciones::kFichaAlicuotasIVA, kClaveAlicuotas, window());
  });
}

#include "opciones/ui/PaginaAlicuotaIVA.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "IFichasOpciones.h"

const QString PaginaAlicuotaIVA::kClaveAlicuotas = QStringLiteral("123");

PaginaAlicuotaIVA::PaginaAlicuotaIVA(QWidget* parent) : PaginaOpcionesComun(parent) {
  bIVA = new QPushButton(QStringLiteral("Ajustar Tasas de I.V.A."), this);
  bIVA->setObjectName(QStringLiteral("bIVA"));
  cuerpo()->addWidget(bIVA);
  texto(QStringLiteral("Utilice este botón para cambiar las alícuotas de Impuesto al valor agregado a partir del "
                       "momento en que el SENIAT lo requiera."));
  connect(bIVA, &QPushButton::clicked, this, [this] {
    Servicio<IFichasOpciones>()->AbrirFichaPorNumero(IFichasOpciones::kFichaAlicuotasIVA, kClaveAlicuotas, window());
  });
}

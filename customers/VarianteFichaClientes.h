#pragma once
#include <QString>
#include <QtGlobal>

// Card 0 (customers) comes in three windows; the opener's ModoLite and the
// company's country pick one. The selling windows pass 2 (the quick capture
// where the tax id is the customer's code, that is in Venezuela), the short
// card is 1, anything else the full card.
class VarianteFichaClientes {
 public:
  enum class Variante { Completa, Corta, CapturaRIF };

  static Variante Elegir(qint32 ModoLite, const QString& paisCompania);
  static bool EsVenezuela(const QString& paisCompania) {
    return paisCompania.compare(QStringLiteral("ve"), Qt::CaseInsensitive) == 0;
  }
};

#include "companias/ImpuestosPais.h"

#include "IInfoFiscalCliente.h"
#include "companias/TextosPais.h"
#include "numeros/CodigoTasaImpuesto.h"

namespace {

using Clase = ImpuestosPais::Clase;

TasaImpuesto porcentaje(qint64 p) { return TasaImpuesto::desdeCienMillonesimas(p * (TasaImpuesto::kEscala / 100)); }

QString codigo(const QString& pais) { return pais.trimmed().toLower(); }

}  // namespace

std::array<Clase, ImpuestosPais::kClases> ImpuestosPais::Clases(const QString& pais) {
  const QString c = codigo(pais);
  if (c == u"do")
    return {Clase{QStringLiteral("Tasa General"), porcentaje(18)}, Clase{QStringLiteral("Tasa Reducida"), porcentaje(16)},
            Clase{QStringLiteral("Tasa Adicional"), std::nullopt}};
  if (c == u"mx")
    // A shop of the border region charges its own rate on everything: it
    // types it as the general one, or sells at the border class.
    return {Clase{QStringLiteral("Tasa General"), porcentaje(16)},
            Clase{QStringLiteral("Tasa Región Fronteriza"), porcentaje(8)},
            Clase{QStringLiteral("Tasa 0 %"), porcentaje(0), true}};
  if (c == u"co")
    return {Clase{QStringLiteral("Tarifa General"), porcentaje(19)},
            Clase{QStringLiteral("Tarifa Diferencial"), porcentaje(5)},
            Clase{QStringLiteral("Tarifa Adicional"), std::nullopt}};
  if (c == u"pa")
    return {Clase{QStringLiteral("Tarifa General"), porcentaje(7)},
            Clase{QStringLiteral("Tarifa Licores y Hospedaje"), porcentaje(10)},
            Clase{QStringLiteral("Tarifa Tabaco"), porcentaje(15)}};
  return {Clase{QStringLiteral("Alícuota General"), porcentaje(16)},
          Clase{QStringLiteral("Alícuota Reducida"), porcentaje(8)},
          Clase{QStringLiteral("Alícuota General + Adicional"), std::nullopt}};
}

QString ImpuestosPais::Siglas(const QString& pais) {
  const std::unique_ptr<IInfoFiscalCliente> identidad = TextosPais::Identidad(pais);
  const QString siglas = identidad ? identidad->SiglasPredeterminadasIVA().trimmed() : QString();
  return siglas.isEmpty() ? QStringLiteral("I.V.A.") : siglas;
}

QString ImpuestosPais::SiglasFilas(const QString& pais) { return CodigoTasaImpuesto::SiglasSinPuntos(Siglas(pais)); }

QString ImpuestosPais::NombreClaseFila(qint32 clase) {
  switch (clase) {
    case 0: return QStringLiteral("ALICUOTA GENERAL");
    case 1: return QStringLiteral("ALICUOTA REDUCIDA");
    case 2: return QStringLiteral("ALICUOTA GENERAL MAS ADICIONAL");
    default: return {};
  }
}

bool ImpuestosPais::TerceraClaseDesglosada(const QString& pais) {
  const QString c = codigo(pais);
  return c != u"do" && c != u"mx" && c != u"co" && c != u"pa";
}

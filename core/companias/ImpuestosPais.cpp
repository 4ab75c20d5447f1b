/*
 * Answers each country's value-added tax questions from two sources: a fixed table of three
 * classes per country, and the country's tax identity object, which gives the abbreviations.
 * Outside Venezuela the printed names and the SQL that prints them come from that table, and the
 * caption word comes from it everywhere, so a name changed there changes in all of them. A code
 * other than do, mx, co or pa gets the Venezuelan answers from the table.
 */
#include "companias/ImpuestosPais.h"

#include "IInfoFiscalCliente.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/TextosPais.h"
#include "numeros/CodigoTasaImpuesto.h"

namespace {

using Clase = ImpuestosPais::Clase;

// A whole percentage as a share of kEscala, in integer arithmetic: 16 becomes sixteen hundredths
// of the scale, with no floating-point rounding.
TasaImpuesto porcentaje(qint64 p) { return TasaImpuesto::desdeCienMillonesimas(p * (TasaImpuesto::kEscala / 100)); }

QString codigo(const QString& pais) { return pais.trimmed().toLower(); }

// An empty code is the current company's country.
QString deLaCompania(const QString& pais) { return pais.trimmed().isEmpty() ? TextosPais::PaisCompania() : pais; }

}  // namespace

// The position in the array is the class index the rate rows keep in IndiceClase, so the order of
// the entries must not change.
std::array<Clase, ImpuestosPais::kClases> ImpuestosPais::Clases(const QString& pais) {
  // Only blanks and case are evened out here: " DO " matches "do", but an empty code falls through
  // to the Venezuelan classes. Callers that mean the current company's country pass the code
  // through deLaCompania first.
  const QString c = codigo(pais);
  if (c == u"do")
    return {Clase{QStringLiteral("Tasa General"), porcentaje(18)}, Clase{QStringLiteral("Tasa Reducida"), porcentaje(16)},
            Clase{QStringLiteral("Tasa Adicional"), std::nullopt}};
  if (c == u"mx")
    // A shop of the border region charges its own rate on everything: it
    // types it as the general one, or sells at the border class.
    return {Clase{QStringLiteral("Tasa General"), porcentaje(16)},
            Clase{QStringLiteral("Tasa Región Fronteriza"), porcentaje(8)},
            Clase{QStringLiteral("Tasa Cero"), porcentaje(0), true}};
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

QString ImpuestosPais::NombreClaseImpresa(qint32 clase, const QString& paisPedido) {
  // Checked before the array is indexed below, which has no bounds check of its own.
  if (clase < 0 || clase >= kClases) return {};
  const QString pais = deLaCompania(paisPedido);
  if (TerceraClaseDesglosada(pais)) return NombreClaseFila(clase);
  return Clases(pais)[static_cast<size_t>(clase)].nombre.toUpper();
}

QString ImpuestosPais::NombreClaseSQL(const clsSQLSyntaxEngine& s, const QString& paisPedido, const QString& alias) {
  const QString pais = deLaCompania(paisPedido);
  const QString fila = alias + QStringLiteral(".Clase");
  if (TerceraClaseDesglosada(pais)) return fila;
  // For Panama and the alias I, the first branch tests I.IndiceClase = 0 and gives TARIFA GENERAL.
  // The ELSE also takes a NULL index, which equals none of the three.
  QString r = QStringLiteral("CASE");
  for (qint32 i = 0; i < kClases; ++i)
    r += QStringLiteral(" WHEN ") + alias + QStringLiteral(".IndiceClase = ") + QString::number(i) +
         QStringLiteral(" THEN ") + s.Strg(NombreClaseImpresa(i, pais), false);
  return r + QStringLiteral(" ELSE ") + fila + QStringLiteral(" END");
}

QString ImpuestosPais::PalabraTasa(const QString& pais) {
  const QString general = Clases(deLaCompania(pais))[0].nombre;
  // Everything before the first space: "Tarifa General" gives "Tarifa". The general class's name
  // must therefore begin with the word the captions use.
  return general.section(u' ', 0, 0);
}

bool ImpuestosPais::PalabrasVenezolanas(const QString& pais) {
  // An unknown code is Venezuela, as the company's country list takes it.
  return TerceraClaseDesglosada(deLaCompania(pais));
}

QString ImpuestosPais::SiglasRentaConPuntos(const QString& pais) {
  const std::unique_ptr<IInfoFiscalCliente> identidad = TextosPais::Identidad(pais);
  const QString siglas = identidad ? identidad->SiglasPredeterminadasISLR().trimmed() : QString();
  return siglas.isEmpty() ? QStringLiteral("I.S.L.R.") : siglas;
}

QString ImpuestosPais::SiglasRenta(const QString& pais) {
  return CodigoTasaImpuesto::SiglasSinPuntos(SiglasRentaConPuntos(pais));
}

bool ImpuestosPais::TerceraClaseDesglosada(const QString& pais) {
  const QString c = codigo(pais);
  // These codes must match the ones Clases tests for. A country added there but not here would
  // still print the stored Venezuelan names and be taken for one with a luxury tax.
  return c != u"do" && c != u"mx" && c != u"co" && c != u"pa";
}

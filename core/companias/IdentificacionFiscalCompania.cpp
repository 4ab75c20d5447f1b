/*
 * Turns a typed company tax id into the form to store, or refuses it, and words the refusal from
 * the country's caption.
 */
#include "companias/IdentificacionFiscalCompania.h"

#include "IInfoFiscalCliente.h"

std::optional<QString> IdentificacionFiscalCompania::Normalizar(IInfoFiscalCliente& identidad, const QString& pais,
                                                                const QString& rif) {
  // The checks below read what this call leaves in `identidad`, so it has to come first.
  identidad.ReconocerRif(rif);
  const bool cedulaDominicana = pais.compare(QLatin1String("DO"), Qt::CaseInsensitive) == 0 && identidad.EsCedula();
  if (!identidad.EsRIF() && !cedulaDominicana) return std::nullopt;
  // A stray character typed makes it no id in a customer's box either.
  const QString forma = identidad.FormaEnCaja(rif);
  if (forma.isEmpty()) return std::nullopt;
  return forma;
}

QString IdentificacionFiscalCompania::SinDosPuntos(const QString& etiqueta) {
  // Takes off one colon at most: "RIF:" gives "RIF", and a caption without one comes back
  // unchanged.
  return etiqueta.endsWith(QLatin1Char(':')) ? etiqueta.chopped(1) : etiqueta;
}

QString IdentificacionFiscalCompania::TextoNoReconocido(const QString& etiqueta) {
  const QString nombre = SinDosPuntos(etiqueta);
  return QStringLiteral("Este valor no se reconoce como un ") + nombre + QStringLiteral(" válido. Favor ingrese un ") +
         nombre + QStringLiteral(" Válido");
}

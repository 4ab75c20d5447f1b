/*
 * Prepares and normalises the company data confirmed for printing; the tax id passes through the
 * fiscal identity service with its country in lower case.
 */
#include "companias/ConfirmacionDatosCompania.h"

#include "ServiciosIdentidadFiscal.h"

std::array<QString, 4> ConfirmacionDatosCompania::ValoresIniciales(const typeDatosCompania& d) {
  return {d.Descripcion, Servicio<ServiciosIdentidadFiscal>()->FormatoImpreso(d.idPais.toLower(), d.RIF), d.Direccion,
          QString()};
}

QString ConfirmacionDatosCompania::AlSalir(int indice, const QString& texto, const QString& pais) {
  const QString t = texto.toUpper().trimmed();
  // Upper case and trimming come first, so the service receives the tax id already normalised.
  if (indice != kRIF) return t;
  return Servicio<ServiciosIdentidadFiscal>()->FormatoImpreso(pais.toLower(), t);
}

QString ConfirmacionDatosCompania::NombreAlConfirmar(const QString& texto, const typeDatosCompania& d) {
  return texto.isEmpty() ? d.Descripcion : texto;
}

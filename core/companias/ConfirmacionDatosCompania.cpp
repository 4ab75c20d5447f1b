#include "companias/ConfirmacionDatosCompania.h"

#include "ServiciosIdentidadFiscal.h"

std::array<QString, 4> ConfirmacionDatosCompania::ValoresIniciales(const typeDatosCompania& d) {
  return {d.Descripcion, ServiciosIdentidadFiscal::actual().FormatoImpreso(d.idPais.toLower(), d.RIF), d.Direccion,
          QString()};
}

QString ConfirmacionDatosCompania::AlSalir(int indice, const QString& texto, const QString& pais) {
  const QString t = texto.toUpper().trimmed();
  if (indice != kRIF) return t;
  return ServiciosIdentidadFiscal::actual().FormatoImpreso(pais.toLower(), t);
}

QString ConfirmacionDatosCompania::NombreAlConfirmar(const QString& texto, const typeDatosCompania& d) {
  return texto.isEmpty() ? d.Descripcion : texto;
}

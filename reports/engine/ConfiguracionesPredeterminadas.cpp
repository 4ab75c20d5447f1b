#include "ConfiguracionesPredeterminadas.h"

#include <stdexcept>

void ConfiguracionesPredeterminadas::Llenar(const QString& pais, const QString& ruta) {
  for (int n = 0; n < NumeroReportes; ++n) entradas_[static_cast<size_t>(n)] = Incorporada(n, pais, ruta);
  llena_ = true;
}

const typeConfiguracionReporte& ConfiguracionesPredeterminadas::Entrada(qint32 numero) const {
  if (numero < 0 || numero >= NumeroReportes) throw std::out_of_range("número de reporte fuera de rango");
  return entradas_[static_cast<size_t>(numero)];
}

typeConfiguracionReporte ConfiguracionesPredeterminadas::Incorporada(qint32 numero, const QString&, const QString&) {
  if (numero < 0 || numero >= NumeroReportes) throw std::out_of_range("número de reporte fuera de rango");
  typeConfiguracionReporte t;
  ValoresIniciales(t);
  t.Clave = ClaveReporte(numero);
  return t;
}

void ConfiguracionesPredeterminadas::ValoresIniciales(typeConfiguracionReporte&) {}

QString ConfiguracionesPredeterminadas::ClaveReporte(qint32 numero) {
  return QStringLiteral("REPORTES_") + QString::number(numero);
}

QString ConfiguracionesPredeterminadas::CarpetaPlantillasTexto(const QString& ruta) { return ruta; }

#pragma once
#include "ServiciosBusquedaFichas.h"

// The pickers the application object publishes, on the framework's own
// search window, element prompt, bound combos and card registry.
class ServiciosBusquedaFramework : public ServiciosBusquedaFichas {
 public:
  bool MostrarVentanaBusqueda(const PeticionBusqueda& peticion, QString& resultado, qint32* numeroRegistros) override;
  bool FormPedirElemento(const PeticionElemento& peticion, QString& codigo) override;
  void AbrirFichaCombo(const PeticionFichaCombo& peticion) override;
  QString CadenaBusquedaFicha(qint32 ficha, const QString& clave, bool soloActivos, const QString& textoFiltro,
                              const QVariant& extra1, const QVariant& extra2, const QVariant& extra3,
                              const QVariant& extra4) override;

  // Makes this the program's pickers for the application object.
  static void Instalar();
  static void Desinstalar();
};

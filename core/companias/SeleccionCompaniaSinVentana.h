#pragma once
#include "companias/IVentanaSeleccionarCompania.h"
#include "companias/ListaSeleccionCompania.h"

// The company selection where no window can be shown: the list is filled
// and fixed as the window would, and showing it asks nobody, so the caller
// takes the highlighted entry when no cancel was offered.
class SeleccionCompaniaSinVentana : public IVentanaSeleccionarCompania {
 public:
  bool Local_LlenarForm(clsDB& db, const QString& filtroCompania, const QString& filtroInventario) override;
  qint32 NumeroCompanias() const override { return lista_.NumeroCompanias(); }
  bool RestriccionCompaniaActivada() const override { return lista_.RestriccionCompaniaActivada(); }
  bool FijarCompania(const QString& codigo, const QString& sede) override { return lista_.FijarCompania(codigo, sede); }
  void HabilitarCancelar(bool) override {}
  bool MostrarModal() override { return false; }
  typeDatosCompania CompaniaSeleccionada() const override { return lista_.CompaniaSeleccionada(); }

 protected:
  ListaSeleccionCompania& lista() { return lista_; }

 private:
  ListaSeleccionCompania lista_;
};

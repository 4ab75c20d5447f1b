#pragma once
#include "actualizacion/VersionPrograma.h"
#include "aplicacion/IActualizacionArranque.h"

#include "clsZelVuzazir.h"

// The program update engine as the start-up uses it.
class ActualizacionArranque : public IActualizacionArranque {
 public:
  explicit ActualizacionArranque(const VersionPrograma& version) : version_(version) {}

  void ObtenerCredencialesAdministrador(clsDB& db) override;
  bool VerificarVersion(clsDB& db, bool& instalar) override;
  // The check already handed the package to the updater when the user
  // accepted it; nothing is left to install here.
  void InstalarActualizacion(clsDB& db) override {}
  bool AvisarSinAccesoServidor(const QString& cadenaConexion) override;

 private:
  clsZelVuzazir zel_;
  VersionPrograma version_;
};

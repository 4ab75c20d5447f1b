#pragma once
// A test's company of one of the countries the program serves: the country
// identities the program installs and a current company of that country,
// both lent for the object's life. The country may change between cases.
#include <QString>

#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "ServiciosIdentidadFiscal.h"
#include "identity/FabricaIdentidadFiscal.h"

class PaisDePrueba : public ServiciosCompania {
 public:
  explicit PaisDePrueba(const QString& codigo = QStringLiteral("VE")) : pais(codigo) {
    PrestarServicio<ServiciosIdentidadFiscal>(&identidades_);
    PrestarServicio<ServiciosCompania>(this);
  }
  ~PaisDePrueba() override {
    RegistroServicios::Retirar<ServiciosCompania>();
    RegistroServicios::Retirar<ServiciosIdentidadFiscal>();
  }
  PaisDePrueba(const PaisDePrueba&) = delete;
  PaisDePrueba& operator=(const PaisDePrueba&) = delete;

  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
    d.idPais = pais;
    return d;
  }

  QString pais;

 private:
  FabricaIdentidadFiscal identidades_;
};

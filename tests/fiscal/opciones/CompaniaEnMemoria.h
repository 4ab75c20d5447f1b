#pragma once
#include <QMap>
#include <QString>

#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "cifrado/SecretosInstalacion.h"
#include "companias/Compania.h"

// The current company's names and branch values, kept in memory for the
// life of the test. A secret value is kept sealed and handed back in the
// clear, as the company module keeps it; one sealed elsewhere is missing.
class CompaniaEnMemoria : public ServiciosCompania {
 public:
  struct Valor {
    qint32 tipo;
    QString texto;
    QString archivo;
  };
  QMap<QString, Valor> valores;
  typeDatosCompania datos;

  CompaniaEnMemoria() {
    datos.Descripcion = QStringLiteral("Comercial Ñandú, C.A.");
    datos.NombreComercial = QStringLiteral("Ñandú");
    PrestarServicio<ServiciosCompania>(this);
  }
  ~CompaniaEnMemoria() override { RegistroServicios::Retirar<ServiciosCompania>(); }
  typeDatosCompania DatosCompania() const override { return datos; }
  bool EstablecerValorSede(const QString& id, qint32 tipo, const QString& texto, qint32, const QString& ruta, QString&,
                           QString&) override {
    valores[id] = {tipo, Compania::EsValorSecreto(id) && !texto.isEmpty() ? SecretosInstalacion::sellar(texto) : texto,
                   ruta};
    return true;
  }
  bool ValorSede(const QString& id, qint32& tipo, QString& texto, qint32&, QString&, QString, QString) override {
    if (!valores.contains(id)) return false;
    tipo = valores[id].tipo;
    texto = valores[id].texto;
    if (Compania::EsValorSecreto(id) && SecretosInstalacion::esSellado(texto)) {
      const auto abierto = SecretosInstalacion::abrir(texto);
      if (!abierto) return false;
      texto = *abierto;
    }
    return true;
  }
};

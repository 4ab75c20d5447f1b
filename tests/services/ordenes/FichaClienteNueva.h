#pragma once
// The customer card as a desk uses it to add the customer it was opened
// for: each opening is remembered, and unless the test says the card was
// left without saving, the customer of the code proposed is stored (named
// "CLIENTE <code>") and its code handed back.
#include <functional>
#include <vector>

#include "ServiciosFichas.h"

class FichaClienteNueva : public ServiciosFichas {
 public:
  explicit FichaClienteNueva(std::function<void(const QString&)> insertar) : insertar_(std::move(insertar)) {}
  bool AbrirFichaPorNumero(const PeticionFicha& p, QString* devuelta) override {
    peticiones.push_back(p);
    if (devuelta) devuelta->clear();
    if (!guardar || p.claveAgregar.isEmpty()) return true;
    insertar_(p.claveAgregar);
    if (devuelta) *devuelta = p.claveAgregar;
    return true;
  }
  static QString insercion(const QString& codigo) {
    return QStringLiteral(
               "INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, LimiteCredito, "
               "TipoCliente, PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, idZona, idGrupoCliente, "
               "FacturarPuertoLibre) VALUES ('%1', 1, 'CLIENTE %1', 0, 0, 0, 0, 0, 'DEF', 'DEF', 'DEF', 'DEF', 0)")
        .arg(codigo);
  }

  std::vector<PeticionFicha> peticiones;
  bool guardar = true;

 private:
  std::function<void(const QString&)> insertar_;
};

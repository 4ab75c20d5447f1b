#pragma once

// The look-up of the charts of accounts card (65): the plans by code and
// name.
class ConsultasBusquedaPlanCuentas {
 public:
  static void Registrar();
};

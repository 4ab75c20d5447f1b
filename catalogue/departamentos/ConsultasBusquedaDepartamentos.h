#pragma once

// The look-up queries of the departments (7), their classes (66) and the
// categories of transactions (45) and of lines (51). Registered by the
// catalogue's start-up.
class ConsultasBusquedaDepartamentos {
 public:
  static void Registrar();
};
